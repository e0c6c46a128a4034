// The ambient audio of the game scene: the waiting beat at the music volume until play starts,
// then a linear fade and its object hidden; the music follows the music volume.
#include "fixture.h"
#include "frontend/audio_manager.h"
#include "platform/core/audio_source.h"

namespace smash::test {
namespace {

class AmbientAudioTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    storeSettings(1.0f, 0.3f);
    load("03-Game");
    frames(1);
  }
  AudioManager& manager() { return the<AudioManager>(); }
  AudioSource& beat() { return *manager().loopbeataudio; }
};

TEST_F(AmbientAudioTest, BeforeTheStartTheBeatPlaysAtTheMusicVolumeAndFollowsIt) {
  frames(1);
  EXPECT_TRUE(shown("loopbeat"));
  EXPECT_TRUE(beat().isPlaying());
  EXPECT_FLOAT_EQ(beat().volume, 1.0f);
  Prefs::pp_volume = 0.4f;
  frames(1);
  EXPECT_FLOAT_EQ(manager().beatvolume, 0.4f);
  frames(1);
  EXPECT_FLOAT_EQ(beat().volume, 0.4f);
}

TEST_F(AmbientAudioTest, AfterTheStartTheBeatFadesLinearlyIn100FramesAndIsHidden) {
  frames(2);
  the<LevelCycle>().StartGame();
  frames(1);
  EXPECT_NEAR(manager().beatvolume, 0.99f, 1e-5);
  EXPECT_FLOAT_EQ(beat().volume, 1.0f);  // a frame late
  frames(49);
  EXPECT_NEAR(manager().beatvolume, 0.5f, 1e-4);
  EXPECT_NEAR(beat().volume, 0.51f, 1e-4);
  frames(60);
  EXPECT_FALSE(shown("loopbeat"));
  EXPECT_FALSE(beat().isPlaying());
  frames(30);
  EXPECT_FALSE(shown("loopbeat"));
}

TEST_F(AmbientAudioTest, WithTheMusicVolumeAtZeroTheBeatIsHiddenOnTheFirstFrameAfterTheStart) {
  Prefs::pp_volume = 0;
  frames(1);
  the<LevelCycle>().StartGame();
  frames(1);
  EXPECT_FALSE(shown("loopbeat"));
}

TEST_F(AmbientAudioTest, TheMusicStartsWithPlayAndFollowsTheMusicVolume) {
  AudioSource& music = comp<AudioSource>("music");
  EXPECT_FALSE(music.isPlaying());
  the<LevelCycle>().StartGame();
  frames(2);
  EXPECT_TRUE(music.isPlaying());
  Prefs::pp_volume = 0.25f;
  frames(1);
  EXPECT_FLOAT_EQ(music.volume, 0.25f);
}

}  // namespace
}  // namespace smash::test
