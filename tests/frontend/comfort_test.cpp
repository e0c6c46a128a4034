// The Comfort panel and its four settings: what the store holds is what the game starts with
// (absent keys, the system's wish for less motion, and values out of range, each with one log
// line), the switches change and store their setting with its state in words, and Reset Progress
// leaves them alone.
#include <string>

#include "shared/comfort.h"
#include "fixture.h"
#include "platform/ui/layout.h"

namespace smash::test {
namespace {

class ComfortTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    Comfort::load(nullptr, false);
  }
  void TearDown() override {
    FrontEndTest::TearDown();
    Comfort::load(nullptr, false);  // the next test's layouts start plain
  }
  /// The game scene with the pause screen's Comfort panel open.
  void openComfort() {
    storeSettings();
    load("03-Game");
    frames(3);
    ASSERT_TRUE(press("PauseGame"));
    frames(1);
    ASSERT_TRUE(press("ComfortOptions"));
    frames(1);
  }
  std::string caption(const char* name) { return comp<Button>(name).text; }
  static int comfortLines() {
    int n = 0;
    for (const auto& l : Log::all()) n += l.rfind("Comfort: ", 0) == 0;
    return n;
  }
};

struct StoredCase {
  const char* what;
  int motion, colour, scale, hand;  // stored values; -1: absent
  bool system;                      // the system asks for less motion
  bool wantMotion, wantColour;
  int wantScale;
  bool wantHand;
  int logLines;
};

TEST_F(ComfortTest, TheStoreDecidesAndValuesOutOfRangeFallBackWithOneLineEach) {
  const StoredCase cases[] = {
      {"nothing stored", -1, -1, -1, -1, false, false, false, 100, false, 0},
      {"nothing stored, the system asks for less motion", -1, -1, -1, -1, true, true, false, 100, false, 0},
      {"the player's choice beats the system's", 0, -1, -1, -1, true, false, false, 100, false, 0},
      {"all on, large text", 1, 1, 150, 1, false, true, true, 150, true, 0},
      {"medium text", -1, -1, 125, -1, false, false, false, 125, false, 0},
      {"a text size of 7", -1, -1, 7, -1, false, false, false, 100, false, 1},
      {"switches at 2 and 9", 2, -1, -1, 9, false, false, false, 100, false, 2},
      {"a text size of 0 and reduced motion 5 with the system asking", 5, -1, 0, -1, true, true, false, 100, false, 2},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.what);
    store.deleteAll();
    Log::clear();
    auto put = [&](const char* key, int v) {
      if (v >= 0) store.setInt(key, v);
    };
    put(Comfort::kReducedMotionKey, c.motion);
    put(Comfort::kColourHelpKey, c.colour);
    put(Comfort::kTextScaleKey, c.scale);
    put(Comfort::kLeftHandedKey, c.hand);
    Comfort::load(&store, c.system);
    EXPECT_EQ(Comfort::reducedMotion, c.wantMotion);
    EXPECT_EQ(Comfort::colourHelp, c.wantColour);
    EXPECT_EQ(Comfort::textScale, c.wantScale);
    EXPECT_EQ(Comfort::leftHanded, c.wantHand);
    EXPECT_FLOAT_EQ(layoutPreferences.textScale, float(c.wantScale) / 100);
    EXPECT_EQ(layoutPreferences.leftHanded, c.wantHand);
    EXPECT_EQ(comfortLines(), c.logLines);
  }
}

TEST_F(ComfortTest, AFloatWhereAWholeNumberBelongsIsOutOfRangeAndTheKeyIsLeftForThePlayer) {
  store.setFloat(Comfort::kTextScaleKey, 1.5f);
  store.setInt(Comfort::kLeftHandedKey, -1);
  Comfort::load(&store, false);
  EXPECT_EQ(Comfort::textScale, 100);
  EXPECT_FALSE(Comfort::leftHanded);
  EXPECT_EQ(comfortLines(), 2);
  ASSERT_FALSE(Log::all().empty());
  EXPECT_NE(Log::all().front().find("Smash_TextScale holds 1.5"), std::string::npos) << Log::all().front();
  // Nothing is rewritten behind the player's back.
  EXPECT_FLOAT_EQ(store.getFloat(Comfort::kTextScaleKey), 1.5f);
  EXPECT_EQ(store.getInt(Comfort::kLeftHandedKey), -1);
}

TEST_F(ComfortTest, EachSwitchChangesItsSettingStoresItAndSaysItsStateInWords) {
  openComfort();
  ASSERT_TRUE(shown("comfortpanel"));
  EXPECT_FALSE(shown("pausecard"));  // the pause card steps aside, as for the other sub-panels
  struct Switch {
    const char* name;
    const char* key;
    const char* off;
    const char* on;
  };
  const Switch switches[] = {
      {"reducedmotionswitch", Comfort::kReducedMotionKey, "Reduced motion: Off", "Reduced motion: On"},
      {"colourhelpswitch", Comfort::kColourHelpKey, "Colour help: Off", "Colour help: On"},
      {"lefthandedswitch", Comfort::kLeftHandedKey, "Left-handed: Off", "Left-handed: On"},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(caption(s.name), s.off);
    EXPECT_FALSE(store.hasKey(s.key));
    ASSERT_TRUE(press(s.name));
    EXPECT_EQ(caption(s.name), s.on);
    EXPECT_EQ(store.getInt(s.key), 1);
    ASSERT_TRUE(press(s.name));
    EXPECT_EQ(caption(s.name), s.off);
    EXPECT_EQ(store.getInt(s.key), 0);
  }
  // The text size goes round its three sizes.
  EXPECT_EQ(caption("textsizeswitch"), "Text size: 100%");
  for (int want : {125, 150, 100}) {
    ASSERT_TRUE(press("textsizeswitch"));
    EXPECT_EQ(caption("textsizeswitch"), "Text size: " + std::to_string(want) + "%");
    EXPECT_EQ(store.getInt(Comfort::kTextScaleKey), want);
  }
  ASSERT_TRUE(press("comfortclose"));
  frames(1);
  EXPECT_FALSE(shown("comfortpanel"));
  EXPECT_TRUE(shown("pausecard"));
}

TEST_F(ComfortTest, ThePanelClosesWithThePauseScreenAndTheSettingsSurviveResetProgress) {
  openComfort();
  press("colourhelpswitch");
  press("textsizeswitch");
  press("lefthandedswitch");
  press("reducedmotionswitch");
  // Continuing from the keys while the panel is open: the next pause opens on the pause card.
  the<GameMenu>().ContinueGame();
  frames(2);
  press("PauseGame");
  frames(2);
  EXPECT_FALSE(shown("comfortpanel"));
  EXPECT_TRUE(shown("pausecard"));

  press("ResetButton");
  frames(1);
  press("ResetGame");
  frames(2);
  // The splash scene and its store start over; the comfort keys are still there and still read.
  EXPECT_EQ(store.getInt("Master_FirstRun"), 1);  // the splash marked the new first run done
  for (const char* key : {Comfort::kReducedMotionKey, Comfort::kColourHelpKey, Comfort::kLeftHandedKey})
    EXPECT_EQ(store.getInt(key), 1) << key;
  EXPECT_EQ(store.getInt(Comfort::kTextScaleKey), 125);
  Comfort::load(nullptr, false);
  load("03-Game");
  frames(2);
  EXPECT_TRUE(Comfort::reducedMotion && Comfort::colourHelp && Comfort::leftHanded);
  EXPECT_EQ(Comfort::textScale, 125);
}

}  // namespace
}  // namespace smash::test
