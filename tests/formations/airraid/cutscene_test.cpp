// The cut-scene player's tracks (keys, blending, shown and hidden, held by a pause) and the life
// of the bomber's wreck: it plays its fall with its sound and removes itself once the cut-scene
// has stopped.
#include "airraid_fixture.h"
#include "bricks/bomberdestroyed.h"
#include "platform/core/cutscene.h"

namespace smash::test {
namespace {

using Channel = CutscenePlayer::Channel;

// Only the wreck's test needs this fixture's game scene; the player's own tests use plain TEST and
// build a bare World.
class CutsceneTest : public AirRaidTest {};

TEST(CutscenePlayerTest, TracksKeyTheirObjectsOnGameTime) {
  World w;  // an engine world of its own: no game scene
  GameObject* root = w.create("director");
  GameObject* piece = w.create("piece");
  piece->setParent(root, false);
  GameObject* flash = w.create("flash");
  flash->setParent(root, false);
  flash->setActive(false);
  auto& player = root->addComponent<CutscenePlayer>();
  player.duration = 1.0f;
  // Positions blend linearly between keys: at 0.2 s the piece is 0.2 / 0.5 = 0.4 of the way to {1,
  // 2, 0}, so x is 0.4 and y is 0.8.
  player.addTrack(piece, Channel::LocalPosition, {{0.0f, {0, 0, 0}}, {0.5f, {1, 2, 0}}, {1.0f, {1, 2, 4}}});
  player.addTrack(piece, Channel::LocalScale, {{0.5f, {1, 1, 1}}, {1.0f, {3, 3, 3}}});
  // For an Active track the x of each key is the switch, 1 for shown and 0 for hidden.
  player.addTrack(flash, Channel::Active, {{0.0f, {0, 0, 0}}, {0.3f, {1, 0, 0}}, {0.6f, {0, 0, 0}}});
  EXPECT_STREQ(player.state(), "Playing");  // plays on awake

  w.runFrames(6);  // 0.2 s: on the way to the second key
  EXPECT_NEAR(piece->localPosition().x, 0.4f, 1e-4f);
  EXPECT_NEAR(piece->localPosition().y, 0.8f, 1e-4f);
  EXPECT_NEAR(piece->localScale().x, 1.0f, 1e-6f) << "the first key's value before it";
  EXPECT_FALSE(flash->activeSelf());
  w.runFrames(3);  // 0.3 s
  EXPECT_TRUE(flash->activeSelf()) << "shown from its key on, without blending";
  w.setTimeScale(0);
  const Vec3 held = piece->localPosition();
  // 30 frames are a full second, as long as the whole cut-scene, so a player running on real time
  // would have finished here.
  w.runFrames(30);
  EXPECT_TRUE(piece->localPosition() == held) << "a paused game holds the cut-scene";
  EXPECT_STREQ(player.state(), "Playing");
  w.setTimeScale(1);
  w.runFrames(9);  // 0.6 s
  EXPECT_FALSE(flash->activeSelf());
  w.runFrames(12);  // 1.0 s
  EXPECT_STREQ(player.state(), "Paused");
  EXPECT_NEAR(piece->localPosition().z, 4.0f, 1e-4f) << "the last key's value at the end";
  EXPECT_NEAR(piece->localScale().x, 3.0f, 1e-4f);
  w.runFrames(10);
  EXPECT_NEAR(piece->localPosition().z, 4.0f, 1e-4f) << "and after it";
}

TEST(CutscenePlayerTest, ACutsceneNeverPlayedMovesNothing) {
  World w;
  GameObject* root = w.create("director");
  GameObject* piece = w.create("piece");
  piece->setPosition({5, 5, 5});
  // The root is inactive while the player is added, so playOnAwake can be cleared before the
  // player wakes.
  root->setActive(false);
  auto& player = root->addComponent<CutscenePlayer>();
  player.playOnAwake = false;
  root->setActive(true);
  // This key would pull the piece to the origin as soon as it was applied, so staying at {5, 5, 5}
  // shows the track never ran.
  player.addTrack(piece, Channel::LocalPosition, {{0.0f, {0, 0, 0}}});
  w.runFrames(3);
  EXPECT_STREQ(player.state(), "Paused");
  EXPECT_TRUE(piece->localPosition() == (Vec3{5, 5, 5}));
  w.destroy(piece);
  w.runFrames(1);
  player.play();
  w.runFrames(2);  // a track whose object is gone is skipped
  EXPECT_STREQ(player.state(), "Playing");
}

TEST_F(CutsceneTest, TheWreckPlaysItsFallWithItsSoundThenGoes) {
  load(21);
  P::pp_volume = 0.35f;
  world->takeSoundsStarted();
  auto& wreck = spawn<Bomberdestroyed>("Bomberdestroyed", {1, 3, 0});
  EXPECT_EQ(wreck.gameObject().tag(), "Untagged") << "never counted as a bomber";
  EXPECT_EQ(soundsNamed("bomberdown"), 1);
  ASSERT_TRUE(wreck.playabledirector);
  const float length = wreck.playabledirector->duration;
  EXPECT_GE(length, 1.0f);
  EXPECT_LE(length, 3.0f);
  GameObject* fall = wreck.gameObject().findChild("fall");
  ASSERT_NE(fall, nullptr);
  // The id outlives the object, so it can still be asked for after the wreck has removed itself,
  // when the reference would dangle.
  const ObjectId id = wreck.gameObject().id();
  frames(1);
  EXPECT_NEAR(wreck.audiosource->volume, 0.35f, 1e-6f) << "the music volume, not the effects volume";
  // At 30 frames a second, length * 15 frames is half the cut-scene: 30 frames for one of 2 s.
  frames(int(length * 15));
  EXPECT_LT(fall->localScale().x, 0.9f) << "the wreck falls away from the camera";
  EXPECT_NE(world->resolve(id), nullptr);
  world->setTimeScale(0);
  // 90 frames are 3 s, the longest length allowed above, so without the pause the wreck would be
  // gone.
  frames(90);
  EXPECT_NE(world->resolve(id), nullptr) << "a paused game holds the cut-scene";
  world->setTimeScale(1);
  // The second half, plus two frames that, with the single frame run earlier, outweigh what int()
  // cuts from both halves.
  frames(int(length * 15) + 2);
  EXPECT_EQ(world->resolve(id), nullptr) << "gone once its cut-scene has stopped";
}

}  // namespace
}  // namespace smash::test
