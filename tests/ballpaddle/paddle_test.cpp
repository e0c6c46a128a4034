// The paddle carrier (steering, autopilot, hits, destruction and the swap run), the shape-shifting
// body, the sliding panels, and the ball cover with its warning light.
#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle_mix.h"
#include "ballpaddle/slider_movement.h"
#include "ballpaddle/slider_movement_sides.h"
#include "fixture.h"

namespace smash::test {
namespace {

// The accessors look their object up at each call instead of keeping a reference, because a test
// may call load() a second time and go on with the new scene.
class PaddleTest : public ArenaTest {
 protected:
  Paddle& paddle() { return the<Paddle>(); }
  float paddleX() { return paddle().gameObject().position().x; }
  Slider& slider() { return widget<Slider>("playermover"); }
  /// A collider on a fresh object with this tag, for contacts.
  Collider& tagged(const char* tag, bool trigger = false) {
    // The probe is parked at y = 20, far above the play area. Tests hand its collider straight to
    // the onTriggerEnter and onTriggerExit handlers, so no physics contact is needed.
    GameObject* o = world->create(std::string("probe") + tag);
    o->setTag(tag);
    o->setPosition({0, 20, 0});
    return Collider::box(*o, {0.1f, 0.1f, 0.1f}, trigger);
  }
};

TEST_F(PaddleTest, SliderSteersOnTheSameFrameAndTheAutopilotLeadsTheBall) {
  load();
  slider().drag(1.68f);
  frames(1);
  EXPECT_FLOAT_EQ(paddleX(), 1.68f);
  // With autopilotx at 2.0 the carrier is expected at 2.2, a lead of 0.2. The slider keeps its
  // 1.68 meanwhile, which is why switching the autopilot off brings the carrier back there within
  // one frame.
  Paddle::autopilotonoff = 1;
  Paddle::autopilotx = 2.0f;
  frames(1);
  // Not held to the slider's range.
  EXPECT_FLOAT_EQ(paddleX(), 2.2f);
  Paddle::autopilotonoff = 0;
  frames(1);
  EXPECT_FLOAT_EQ(paddleX(), 1.68f);
}

TEST_F(PaddleTest, HitsCountEveryTaggedContactButBallsUntaggedAndItsOwnParts) {
  load();
  Paddle& p = paddle();
  struct Case {
    const char* tag;
    bool trigger;
    int counted;
  };
  // The tag must match "Ball" exactly to be ignored: "Ball2" is a hit. The "Ball3" row is the one
  // whose collider is a trigger, and it expects no hit.
  const Case cases[] = {{"Ball", false, 0}, {"Untagged", false, 0}, {"Ball2", false, 1},
                        {"Wall", false, 1}, {"Ball3", true, 0},     {"Bomb", false, 1}};
  for (const Case& c : cases) {
    // paddlehits is static and keeps growing from row to row, so each row compares the difference,
    // not the total.
    int before = Paddle::paddlehits;
    p.onTriggerEnter(tagged(c.tag, c.trigger));
    EXPECT_EQ(Paddle::paddlehits - before, c.counted) << c.tag;
  }
  int before = Paddle::paddlehits;
  GameObject* face = world->find("centre")->findChild("face");
  p.onTriggerEnter(*face->getComponent<Collider>());
  EXPECT_EQ(Paddle::paddlehits, before);
  // The scene itself starts with no hits although the paddle's parts sit in its volume.
  load();
  frames(5);
  EXPECT_EQ(Paddle::paddlehits, 0);
}

TEST_F(PaddleTest, TheHitAbove500CostsOneLifeAndTheSameBodyComesBackNew) {
  load(1, 0, 3);
  // 500 is the last count that is tolerated, even over three frames; 501 starts the swap run on
  // the next frame. The life is taken at that start, from 3 to 2, in both the static and the
  // store.
  Paddle::paddlehits = 500;
  frames(3);
  EXPECT_FALSE(Paddle::paddleswapper);
  EXPECT_EQ(P::pp_lives, 3);
  Paddle::paddlehits = 501;
  frames(1);
  EXPECT_TRUE(Paddle::paddleswapper);
  EXPECT_EQ(P::pp_lives, 2);
  EXPECT_EQ(store.getInt("Master_Lives"), 2);
  float minX = 0;
  bool sawRight = false;
  // The lambda runs after each frame, so it can record the path: out past -3.5 on the left, then
  // in from beyond 3.0 on the right. framesUntil returns -1 on a timeout, hence the check for a
  // count above 0.
  int done = framesUntil([&] {
    minX = std::min(minX, paddleX());
    sawRight = sawRight || paddleX() > 3.0f;
    EXPECT_FALSE(slider().interactable);
    return !Paddle::paddleswapper;
  });
  ASSERT_GT(done, 0);
  EXPECT_LE(minX, -3.5f);
  EXPECT_TRUE(sawRight);
  // The carrier moves in from the right until it has reached or just passed the centre, so it
  // rests at zero or slightly to the left of it.
  EXPECT_LE(paddleX(), 0.0f);
  EXPECT_EQ(P::pp_lives, 2);  // one life for the whole run
  EXPECT_EQ(Paddle::paddlehits, 0);
  EXPECT_EQ(Paddle::activepaddle, 0);
  EXPECT_FLOAT_EQ(slider().value(), 0);
  // The slider is still locked on the frame that ends the run, as the lambda above checks, and is
  // released one frame later.
  frames(1);
  EXPECT_TRUE(slider().interactable);
  EXPECT_TRUE(paddle().paddlemixplayer->activeSelf());
}

TEST_F(PaddleTest, SwapRunBringsTheGunInOnlyWithRounds) {
  load();
  // The first argument is the paddle wanted, the second the gun rounds. Asking for the gun with 0
  // rounds turns the target back to paddle 0, yet the run still takes place and has to be waited
  // for before the next request.
  paddle().PaddleSwap(1, 0);
  EXPECT_EQ(paddle().tobepaddle, 0);
  ASSERT_GT(framesUntil([] { return !Paddle::paddleswapper; }), 0);
  EXPECT_EQ(Paddle::activepaddle, 0);
  EXPECT_EQ(Paddle::guninplace, 0);

  paddle().PaddleSwap(1, 25);
  EXPECT_EQ(P::pp_aagunrounds, 25);
  ASSERT_GT(framesUntil([] { return !Paddle::paddleswapper; }), 0);
  EXPECT_EQ(Paddle::activepaddle, 1);
  EXPECT_EQ(Paddle::guninplace, 1);
  EXPECT_FALSE(paddle().paddlemixplayer->activeSelf());
  EXPECT_TRUE(paddle().aagun->activeSelf());
  EXPECT_TRUE(paddle().balldummy->activeSelf());
  // The stand-still ball counts as a ball for the ball manager's watch.
  EXPECT_EQ(world->find("Ball"), paddle().balldummy);
}

TEST_F(PaddleTest, TheStandStillBallShowsOnlyWhileAServeIsPending) {
  load();
  frames(1);
  EXPECT_FALSE(paddle().balldummy->activeSelf());
  // One frame is enough in either direction, and the normal paddle is in place here: a pending
  // serve shows the ball without the gun.
  BallSliderMovement::ballwarning = true;
  frames(1);
  EXPECT_TRUE(paddle().balldummy->activeSelf());
  BallSliderMovement::ballwarning = false;
  frames(1);
  EXPECT_FALSE(paddle().balldummy->activeSelf());
}

TEST_F(PaddleTest, ShapeTableEasingAndWear) {
  load();
  PaddleMix& mix = the<PaddleMix>();
  mix.PaddleShapeChange(6);
  // The nine target heights are copied because the next PaddleShapeChange overwrites the same
  // fields. Shapes 6 and 3 must give identical targets.
  float shape6[9] = {mix.cy, mix.r1y, mix.r2y, mix.r3y, mix.r4y, mix.l1y, mix.l2y, mix.l3y, mix.l4y};
  mix.PaddleShapeChange(3);
  float shape3[9] = {mix.cy, mix.r1y, mix.r2y, mix.r3y, mix.r4y, mix.l1y, mix.l2y, mix.l3y, mix.l4y};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(shape6[i], shape3[i]);
  // Shape 9 falls back to default heights and logs it, but paddleshape keeps the requested 9. Code
  // that reads paddleshape can therefore see a number that does not describe the heights in use.
  mix.PaddleShapeChange(9);
  EXPECT_TRUE(Log::contains("Problem Here, reverted to a default"));
  EXPECT_EQ(PaddleMix::paddleshape, 9);
  EXPECT_FLOAT_EQ(mix.l4y, 0.18f);
  // Within 0.01 of the target: snapped on the next frame; between 0.01 and 0.02: two frames.
  mix.actualcy = 0.175f;
  frames(1);
  EXPECT_FLOAT_EQ(mix.actualcy, 0.18f);
  // 0.165 is 0.015 short of the target 0.18: the first frame adds a step of 0.01 to give 0.175,
  // and the second finds 0.005 left and snaps.
  mix.actualcy = 0.165f;
  frames(1);
  EXPECT_NEAR(mix.actualcy, 0.175f, 1e-6f);
  frames(1);
  EXPECT_FLOAT_EQ(mix.actualcy, 0.18f);
  // Wear bands.
  struct Band {
    int hits;
    const MaterialRef* look;
  };
  // The looks change at round hundreds: 99 still has the first, 100 the second. Negative counts
  // stay on the first look, and 500, the last count before a swap run, stays on the fifth.
  const Band bands[] = {{-5, &mix.one}, {99, &mix.one}, {100, &mix.two}, {250, &mix.three}, {399, &mix.four}, {499, &mix.five}, {500, &mix.five}};
  for (const Band& b : bands) {
    Paddle::paddlehits = b.hits;
    mix.PaddleHits();
    EXPECT_EQ(mix.materialswapper[0]->getComponent<MeshRenderer>()->material, *b.look) << b.hits;
  }
  Paddle::paddlehits = 0;
}

TEST_F(PaddleTest, SlidingPanelsFollowTheFirstLeaverAndCloseWhenNoLevelRuns) {
  load();
  auto& panel = *world->find("Ceiling")->getComponent<SliderMovement>();
  auto& side = *world->find("sidepanelleft")->getComponent<SliderMovementSides>();
  GameObject* a = world->create("brickA");
  a->setTag("Brick");
  Collider& ca = Collider::box(*a, {0.1f, 0.1f, 0.1f});
  GameObject* b = world->create("brickB");
  b->setTag("Brick");
  Collider& cb = Collider::box(*b, {0.1f, 0.1f, 0.1f});
  // This has to be set before the contacts, since panels go back to the front while no level runs.
  LevelCycle::levelisactive = true;
  panel.onTriggerEnter(ca);
  panel.onTriggerEnter(cb);
  frames(20);
  EXPECT_NEAR(panel.gameObject().localPosition().z, -0.76f, 0.021f);
  // movement is a single flag and not a count of the bodies inside, so the first exit clears it.
  panel.onTriggerExit(ca);  // b is still inside, yet the panel comes forward
  EXPECT_FALSE(panel.movement);
  frames(20);
  EXPECT_FLOAT_EQ(panel.gameObject().localPosition().z, panel.z);
  EXPECT_NEAR(panel.z, -0.5f, 0.021f);
  // Side panels react to the paddle only; with no level running everything returns forward.
  side.onTriggerEnter(ca);
  EXPECT_FALSE(side.movement);
  side.onTriggerEnter(*world->find("centre")->findChild("face")->getComponent<Collider>());
  EXPECT_TRUE(side.movement);
  // The panel is set moving again and no exit follows, so that both panels have to come forward
  // because of levelisactive alone.
  panel.onTriggerEnter(cb);
  LevelCycle::levelisactive = false;
  frames(20);
  EXPECT_GE(side.gameObject().localPosition().z, -0.5f - 1e-4f);
  EXPECT_GE(panel.gameObject().localPosition().z, -0.5f - 1e-4f);
}

TEST_F(PaddleTest, BallCoverOpensForAServeAndTheWarningLightPulses) {
  load();
  auto& cover = the<BallSliderMovement>();
  frames(2);
  EXPECT_FLOAT_EQ(cover.material->getFloat("_Metallic"), 1.0f);
  LevelCycle::levelisactive = true;
  BallSliderMovement::ballcover = true;
  BallSliderMovement::ballwarning = true;
  std::vector<float> pulse;
  // Sampling 24 frames in a row catches both ends of the pulse, so its lowest and highest values
  // can be checked without knowing its phase.
  for (int i = 0; i < 24; ++i) {
    frames(1);
    pulse.push_back(cover.material->getFloat("_Metallic"));
  }
  EXPECT_NEAR(cover.gameObject().localPosition().z, -0.74f, 0.011f);
  float lo = *std::min_element(pulse.begin(), pulse.end());
  float hi = *std::max_element(pulse.begin(), pulse.end());
  EXPECT_LT(lo, 0.11f);
  EXPECT_GT(hi, 0.95f);
  // The served ball drops out of the cover's volume: it closes.
  GameObject* ball = world->instantiate("Ball", world->find("ballinstantiation")->position());
  // The test never clears ballcover itself; it waits for the falling ball to bring that about, and
  // reads the ball's height on that same frame.
  ASSERT_GT(framesUntil([] { return !BallSliderMovement::ballcover; }, 60), 0);
  EXPECT_LT(ball->position().y, 4.35f);
  // The warning is separate from the cover and outlasts its closing, so it has to be cleared
  // before the light can settle at 1.0 again.
  BallSliderMovement::ballwarning = false;
  frames(40);
  EXPECT_NEAR(cover.gameObject().localPosition().z, -0.5f, 0.011f);
  EXPECT_FLOAT_EQ(cover.material->getFloat("_Metallic"), 1.0f);
  LevelCycle::levelisactive = false;
}

}  // namespace
}  // namespace smash::test
