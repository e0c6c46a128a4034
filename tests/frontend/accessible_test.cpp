// What a screen reader is told of the screen (the web page's mirror of the canvas): the controls a
// finger can reach, in reading order, named as the player reads them; what a modal panel covers
// and what is hidden is left out; the read-outs and the billboard are the announced texts.
#include <algorithm>
#include <string>
#include <vector>

#include "shared/comfort.h"
#include "fixture.h"
#include "platform/app/accessible.h"

namespace smash::test {
namespace {

class AccessibleTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    storeSettings();
    load("03-Game");
    frames(40);  // the fade in over
  }
  void TearDown() override {
    FrontEndTest::TearDown();
    Comfort::load(nullptr, false);
  }
  std::vector<AccessibleControl> controls() {
    return accessibleControls(*world, CanvasLayout::forScreen(ScreenMetrics::css(360, 640)));
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const AccessibleControl& c : controls()) out.push_back(c.name);
    return out;
  }
  std::string captionOf(const std::string& name) {
    for (const AccessibleControl& c : controls())
      if (c.name == name) return c.caption;
    return "(not listed)";
  }
};

TEST_F(AccessibleTest, ThePlayScreenReadsTopDownAndLeftToRightWithThePlayersWords) {
  ASSERT_TRUE(press("startgamebtn"));
  frames(2);
  const std::vector<std::string> want = {"PauseGame", "boostbtn",  "slowbtn",         "leftbtn",      "rightbtn",
                                         "shapebtn",  "aagunbtn", "quarrogeddonbtn", "autopilotbtn", "playermover"};
  EXPECT_EQ(names(), want);
  const std::pair<const char*, const char*> captions[] = {
      {"PauseGame", "Pause"}, {"boostbtn", "Fast"},     {"slowbtn", "Slow"},         {"leftbtn", "Left"},
      {"rightbtn", "Right"},  {"shapebtn", "Shape"},    {"aagunbtn", "Gun 0"},       {"quarrogeddonbtn", "Quarro 0"},
      {"autopilotbtn", "Auto"}, {"playermover", "Steer the paddle"},
  };
  for (auto [name, caption] : captions) EXPECT_EQ(captionOf(name), caption) << name;
  const AccessibleControl steer = controls().back();
  EXPECT_TRUE(steer.slider);
  EXPECT_FLOAT_EQ(steer.minValue, -1.68f);
  EXPECT_FLOAT_EQ(steer.maxValue, 1.68f);
  EXPECT_GT(steer.step, 0.0f);
}

TEST_F(AccessibleTest, APanelHidesWhatItCoversAndTheLeftHandedOrderFollowsTheScreen) {
  // Before play the Play button sits between the pause button and the power-ups, which are
  // listed though not usable yet.
  std::vector<std::string> before = names();
  ASSERT_GE(before.size(), 3u);
  EXPECT_EQ(before[0], "PauseGame");
  EXPECT_EQ(before[1], "startgamebtn");
  for (const AccessibleControl& c : controls())
    if (c.name == "boostbtn") EXPECT_FALSE(c.usable);

  ASSERT_TRUE(press("PauseGame"));
  frames(2);
  const std::vector<std::string> paused = names();
  const std::vector<std::string> card = {"ContinueGame", "SoundsOptions", "CameraOptions", "SceneSelectionInt",
                                         "YouTube",      "SaveandExit",   "ResetButton",   "ComfortOptions",
                                         "muteswitch",     "languagebtn"};
  EXPECT_EQ(paused, card);
  EXPECT_EQ(captionOf("ComfortOptions"), "Comfort");
  EXPECT_EQ(captionOf("muteswitch"), "Mute: Off");

  ASSERT_TRUE(press("ComfortOptions"));
  frames(2);
  const std::vector<std::string> comfort = {"reducedmotionswitch", "colourhelpswitch", "textsizeswitch",
                                            "lefthandedswitch", "comfortclose"};
  EXPECT_EQ(names(), comfort);
  EXPECT_EQ(captionOf("textsizeswitch"), "Text size: 100%");
  ASSERT_TRUE(press("lefthandedswitch"));
  ASSERT_TRUE(press("comfortclose"));
  frames(1);
  ASSERT_TRUE(press("ContinueGame"));
  frames(2);
  // Left-handed: the pause button stands at the left of the top row, the power-ups run from Auto.
  const std::vector<std::string> left = names();
  ASSERT_GE(left.size(), 3u);
  EXPECT_EQ(left[0], "PauseGame");
  const auto at = [&](const char* n) { return std::find(left.begin(), left.end(), n) - left.begin(); };
  EXPECT_LT(at("autopilotbtn"), at("boostbtn"));
}

TEST_F(AccessibleTest, TheReadOutsAndTheBillboardAreAnnounced) {
  EXPECT_EQ(announcedReadouts(*world), (std::vector<std::string>{"Score: 0", "Lives: 3", "Level: 1"}));
  EXPECT_EQ(announcedWorldTexts(*world), std::vector<std::string>{"Press Play to Start"});
  the<GameMenu>().AddScore(5);
  frames(1);
  EXPECT_EQ(announcedReadouts(*world).front(), "Score: 5");
  // A hidden panel's texts are not read out: only the three counts are announced while paused.
  press("PauseGame");
  frames(2);
  EXPECT_EQ(announcedReadouts(*world).size(), 3u);
}

}  // namespace
}  // namespace smash::test
