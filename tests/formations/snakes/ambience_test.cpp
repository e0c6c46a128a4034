// The snake levels' ambience: an audio source that plays when its object is shown starts its
// clip on every showing, not only the first; so the snake ambience plays on each snake level,
// through a level-up into the next one, and is silent between them.
#include "platform/core/audio_source.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

class AmbienceTest : public SnakesTest {};

TEST_F(AmbienceTest, APlayOnShowSourceStartsItsClipOnEveryShowingAndStopsWhenHidden) {
  load(1);
  GameObject* o = world->create("ambience");
  auto& src = o->addComponent<AudioSource>();
  src.clip = "snake";
  src.loop = true;
  src.playOnAwake = true;
  o->setActive(false);
  world->takeSoundsStarted();
  for (int showing = 1; showing <= 3; ++showing) {
    o->setActive(true);
    EXPECT_TRUE(src.isPlaying()) << "showing " << showing;
    EXPECT_TRUE(soundStarted("snake")) << "showing " << showing;
    frames(10);
    EXPECT_TRUE(src.isPlaying());
    o->setActive(false);
    EXPECT_FALSE(src.isPlaying()) << "hidden after showing " << showing;
    EXPECT_FALSE(soundStarted("snake"));
  }
  // Without play-on-show nothing starts by itself.
  src.playOnAwake = false;
  o->setActive(true);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AmbienceTest, TheSnakeAmbiencePlaysOnEachSnakeLevelThroughALevelUp) {
  load(11);
  auto* snake = world->findAny("snakeaudio")->getComponent<AudioSource>();
  EXPECT_FALSE(shown("snakeaudio"));
  EXPECT_FALSE(snake->isPlaying()) << "silent before its level";
  LevelCycle& cycle = the<LevelCycle>();
  cycle.StartGame();
  EXPECT_TRUE(shown("snakeaudio"));
  EXPECT_TRUE(snake->isPlaying());
  EXPECT_TRUE(soundStarted("snake"));
  frames(60);
  cycle.LevelUp();  // into level 12, moving blocks: no ambience there
  EXPECT_FALSE(snake->isPlaying());
  frames(95);
  ASSERT_EQ(P::pp_level, 12);
  EXPECT_FALSE(shown("snakeaudio"));
  EXPECT_FALSE(soundStarted("snake"));
  cycle.LevelUp();  // into level 13, the next snake
  frames(95);
  ASSERT_EQ(P::pp_level, 13);
  EXPECT_TRUE(shown("snakeaudio"));
  EXPECT_TRUE(snake->isPlaying()) << "the second snake level has its ambience too";
  EXPECT_TRUE(soundStarted("snake"));
  // Its volume follows the effects volume.
  P::pp_volumesound = 0.3f;
  frames(1);
  EXPECT_FLOAT_EQ(snake->volume, 0.3f);
}

TEST_F(AmbienceTest, NoAmbienceStartsWhenTheSceneLoads) {
  store.setInt("Master_FirstRun", 1);
  world->loadScene("03-Game");
  frames(2);
  const std::vector<std::string> started = world->takeSoundsStarted();
  for (const char* clip : {"snake", "airraid", "invasion"})
    EXPECT_EQ(std::count(started.begin(), started.end(), clip), 0) << clip;
}

}  // namespace
}  // namespace smash::test
