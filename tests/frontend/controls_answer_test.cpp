// Every control answers: each button, switch, card and slider knob of the game and the worlds
// screen gives the click (or its own sound) and the haptic tick; the steering slider stays quiet.
// The quick mute silences the sound device and keeps both volumes; the read-outs speak in the
// player's words; the Quarro button shows the points held; the landscape hint shows only where
// it helps.
#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"
#include "frontend/haptics.h"
#include "frontend/mute_switch.h"
#include "frontend/rotate_hint.h"

namespace smash::test {
namespace {

class ControlsAnswerTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    storeSettings();
    Haptics::enabled = true;
    MuteSwitch::muted = false;
    RotateHint::seen = false;
    world->input() = PlayerInput{};
  }
  void TearDown() override {
    device->setMuted(false);
    FrontEndTest::TearDown();
  }
  /// Presses `name` and says what answered: a sound started and the tick (8 ms) felt.
  void expectAnswered(const char* name) {
    world->takeSoundsStarted();
    world->takeVibrations();
    GameObject* o = world->find(name);  // the shown one, where several share the name
    ASSERT_NE(o, nullptr) << name << " is not shown";
    ASSERT_TRUE(o->getComponent<Button>()->press()) << name;
    const std::vector<std::string> sounds = world->takeSoundsStarted();
    const std::vector<int> buzzes = world->takeVibrations();
    EXPECT_FALSE(sounds.empty()) << name << " made no sound";
    // The vibration switch turned off is the one press that must not tick.
    const bool tick = std::find(buzzes.begin(), buzzes.end(), Haptics::kTickMs) != buzzes.end();
    EXPECT_EQ(tick, Haptics::enabled) << name;
    frames(3);  // the click has ended: the next press clicks again
  }
};

TEST_F(ControlsAnswerTest, EveryControlOfThePausePanelAndItsPanelsClicksAndTicks) {
  load("03-Game");
  frames(10);
  // Each step: the button pressed, from the state the step before left.
  const char* steps[] = {"PauseGame",   "SoundsOptions", "hapticsswitch", "hapticsswitch", "SoundOptionDefaults",
                         "SoundsOptionsClose", "CameraOptions", "CameraOptionDefaults", "CameraOptionsClose",
                         "YouTube",     "aboutpage",     "aboutpage",     "abouthowto",    "howtoclose",
                         "ResetButton", "resetcancel",   "muteswitch",    "muteswitch",    "ContinueGame"};
  for (const char* name : steps) {
    SCOPED_TRACE(name);
    expectAnswered(name);
  }
}

TEST_F(ControlsAnswerTest, TheWorldCardsLaunchAndBackClick) {
  load("100-SceneSelection");
  frames(20);
  for (const char* name : {"Retro", "CloseAllPanels", "Asteroids", "CloseAllPanels", "Back"}) {
    SCOPED_TRACE(name);
    expectAnswered(name);
  }
}

TEST_F(ControlsAnswerTest, AnOptionsKnobClicksWhenTakenTheSteeringSliderNever) {
  load("03-Game");
  frames(10);
  the<GameMenu>().PauseGame();
  press("SoundsOptions");
  frames(3);
  world->takeSoundsStarted();
  ASSERT_TRUE(comp<Slider>("lightslider").grab());
  EXPECT_EQ(world->takeSoundsStarted(), std::vector<std::string>{"click"});
  press("SoundsOptionsClose");
  the<GameMenu>().ContinueGame();
  frames(3);
  world->takeSoundsStarted();
  world->takeVibrations();
  ASSERT_TRUE(comp<Slider>("playermover").grab());
  EXPECT_TRUE(world->takeSoundsStarted().empty());
  EXPECT_TRUE(world->takeVibrations().empty());
}

TEST_F(ControlsAnswerTest, WithVibrationOffThereIsNoTick) {
  load("03-Game");
  frames(10);
  Haptics::enabled = false;
  world->takeVibrations();
  press("PauseGame");
  EXPECT_TRUE(world->takeVibrations().empty());
}

TEST_F(ControlsAnswerTest, TheMuteSilencesTheDeviceKeepsTheVolumesAndIsKept) {
  load("03-Game");
  frames(10);
  press("PauseGame");
  const float music = Prefs::pp_volume, effects = Prefs::pp_volumesound;
  press("muteswitch");
  EXPECT_TRUE(device->muted());
  EXPECT_EQ(store.getInt(MuteSwitch::kStoreKey), 1);
  EXPECT_EQ(comp<Button>("muteswitch").text, "Mute: On");
  EXPECT_FLOAT_EQ(Prefs::pp_volume, music);
  EXPECT_FLOAT_EQ(Prefs::pp_volumesound, effects);

  // A later start (a reload) begins muted, from the store.
  device->setMuted(false);
  MuteSwitch::muted = false;
  load("01-Splash");
  frames(1);
  EXPECT_TRUE(MuteSwitch::muted);
  EXPECT_TRUE(device->muted());
  load("03-Game");
  frames(10);
  press("PauseGame");
  press("muteswitch");
  EXPECT_FALSE(device->muted());
  EXPECT_EQ(store.getInt(MuteSwitch::kStoreKey), 0);
  EXPECT_EQ(comp<Button>("muteswitch").text, "Mute: Off");
}

TEST_F(ControlsAnswerTest, TheReadOutsSpeakInThePlayersWords) {
  load("03-Game");
  frames(10);
  press("PauseGame");
  struct Case {
    const char* slider;
    const char* label;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {"lightslider", "lightsliderlabel", 0.5f, "Arena light  0%"},
      {"lightslider", "lightsliderlabel", 3.25f, "Arena light  50%"},
      {"lightslider", "lightsliderlabel", 6, "Arena light  100%"},
      {"cameraupdownslider", "cameraupdownsliderlabel", -2, "Height  0%"},
      {"cameraupdownslider", "cameraupdownsliderlabel", 0.18f, "Height  55%"},
      {"cameraupdownslider", "cameraupdownsliderlabel", 2, "Height  100%"},
      {"difficultyslider", "difficultysliderlabel", 0, "Difficulty  Easy"},
      {"difficultyslider", "difficultysliderlabel", 1, "Difficulty  Normal"},
      {"difficultyslider", "difficultysliderlabel", 2, "Difficulty  Hard"},
      {"camerazoomslider", "camerazoomsliderlabel", 67, "Field of view  67\u00b0"},
      {"camerarotateslider", "camerarotatesliderlabel", -15, "Tilt  -15\u00b0"},
  };
  for (const Case& c : cases) {
    comp<Slider>(c.slider).setValueWithoutNotify(c.value);
    frames(1);
    EXPECT_EQ(comp<Label>(c.label).text, c.text) << c.slider << " at " << c.value;
    EXPECT_FLOAT_EQ(comp<Slider>(c.slider).value(), c.value) << "the slider's value is its own";
  }
}

TEST_F(ControlsAnswerTest, TheQuarroButtonShowsThePointsHeld) {
  load("03-Game");
  frames(10);
  for (int points : {0, 40, 150, 9999}) {
    Prefs::pp_quarrogeddon = points;
    frames(1);
    EXPECT_EQ(comp<Button>("quarrogeddonbtn").text, std::to_string(points));
  }
  Prefs::pp_quarrogeddon = 123456;  // nothing caps the stock; the button shows four digits
  frames(1);
  EXPECT_EQ(comp<Button>("quarrogeddonbtn").text, "9999");
}

TEST_F(ControlsAnswerTest, TheLandscapeHintShowsOnceOnTouchOnItsSideAndNowhereElse) {
  struct Case {
    const char* what;
    InputKind kind;
    bool landscape;
    bool shown;
  };
  const Case cases[] = {
      {"touch, on its side", InputKind::Touch, true, true},
      {"touch, upright", InputKind::Touch, false, false},
      {"keyboard, on its side", InputKind::Keyboard, true, false},
      {"pad, on its side", InputKind::Pad, true, false},
  };
  for (const Case& c : cases) {
    RotateHint::seen = false;
    store.deleteKey("Smash_HowTo");
    world->input().kind = c.kind;
    world->input().landscape = c.landscape;
    load("03-Game");
    frames(10);
    EXPECT_FALSE(shown("rotatehintplate")) << c.what << ": it waits for the how-to card";
    press("howtoclose");
    frames(2);
    EXPECT_EQ(shown("rotatehintplate"), c.shown) << c.what;
  }
  // Dismissed, it stays away, also in the next game; turned upright, it goes.
  auto showHint = [&] {
    store.deleteKey("Smash_HowTo");
    load("03-Game");
    frames(10);
    press("howtoclose");
    frames(2);
  };
  RotateHint::seen = false;
  world->input().kind = InputKind::Touch;
  world->input().landscape = true;
  showHint();
  ASSERT_TRUE(shown("rotatehintplate"));
  press("rotatehintclose");
  frames(1);
  EXPECT_FALSE(shown("rotatehintplate"));
  showHint();
  EXPECT_FALSE(shown("rotatehintplate")) << "once a run";
  RotateHint::seen = false;
  showHint();
  ASSERT_TRUE(shown("rotatehintplate"));
  world->input().landscape = false;
  frames(1);
  EXPECT_FALSE(shown("rotatehintplate"));
}

}  // namespace
}  // namespace smash::test
