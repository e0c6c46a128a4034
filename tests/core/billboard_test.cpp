// The billboard: the countdown in physics steps and its serve, the headline and the live count
// of each band, and the timed messages with their flashing steps and sounds.
#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

/// What the board held after one physics step.
struct StepRecord {
  int64_t step;
  std::string text;       // billboardtextactive after the step
  std::string shown;      // the board's text, as copied at the start of the step
  float shownAlpha;       // opacity the board showed
  int timer;              // transitiontimer after the step
  float alpha;            // alpha after the step
  float countdown;
  int countdowninitiate;
  bool ballwarning;
};

/// Made after the scene, so its step hook runs after the billboard's in every step.
class BillboardProbe : public Behaviour {
  SMASH_BEHAVIOUR(BillboardProbe)

 public:
  BillboardManager* board = nullptr;
  std::vector<StepRecord> steps;

  void fixedUpdate() override {
    if (!board) board = world().findObjectOfType<BillboardManager>();
    const WorldText* t = board->gameObject().getComponent<WorldText>();
    steps.push_back({world().stepCount(), board->billboardtextactive, t->text, t->color.a, board->transitiontimer,
                     board->alpha, BillboardManager::countdown, BillboardManager::countdowninitiate,
                     BallSliderMovement::ballwarning});
  }
  static void describe(ClassBuilder<BillboardProbe>&) {}
};
SMASH_REGISTER(BillboardProbe)

class BillboardTest : public GameTest {
 protected:
  BillboardProbe* probe = nullptr;

  void loadAt(int level, int lives = 3) {
    storeProgress(level, lives);
    load();
    frames(1);
    probe = &world->create("probe")->addComponent<BillboardProbe>();
  }
  /// Runs frames until the probe has seen n more steps.
  void steps(size_t n) {
    const size_t target = probe->steps.size() + n;
    while (probe->steps.size() < target) frames(1);
  }
  /// Index in the probe's records of the step on which the countdown served the ball.
  int serveIndex() {
    for (size_t i = 0; i < probe->steps.size(); ++i)
      if (probe->steps[i].countdowninitiate == 0 && i > 0 && probe->steps[i - 1].countdowninitiate == 1) return int(i);
    return -1;
  }
};

TEST_F(BillboardTest, WaitsWithPressPlayInGreen) {
  loadAt(1);
  steps(20);
  EXPECT_EQ(boardText(), "Press Play to Start");
  EXPECT_TRUE(sameColor(boardColor(), BillboardManager::kGreen));
}

TEST_F(BillboardTest, CountdownShowsThreeTwoOneAndServesWithSixTenthsLeft) {
  loadAt(1);
  world->takeSoundsStarted();
  widget<Button>("startgamebtn").press();
  steps(200);
  const int serve = serveIndex();
  ASSERT_GE(serve, 0);
  // 3.5 s - 0.6 s = 2.9 s = 145 steps of 0.02 s (one step either way for float rounding).
  EXPECT_NEAR(serve + 1, 145, 1);
  std::vector<std::string> numbers;
  for (int i = 0; i < serve; ++i) {
    const StepRecord& s = probe->steps[size_t(i)];
    if (numbers.empty() || numbers.back() != s.text) numbers.push_back(s.text);
    if (s.countdown > 1) {
      EXPECT_TRUE(s.ballwarning) << i;
    } else {
      EXPECT_EQ(s.text, "1") << i;  // between 1 and 0.6 the last number stays
    }
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_TRUE(soundStarted("countdown"));
  // The serve runs the default text at once: the headline in white.
  EXPECT_EQ(probe->steps[size_t(serve)].text, "Smash all the Bricks!");
  EXPECT_TRUE(sameColor(billboard().textcolor, BillboardManager::kWhite));
  EXPECT_EQ(billboard().started, 1);
}

TEST_F(BillboardTest, HeadlineHoldsEightyNineStepsThenTheCount) {
  loadAt(1);
  cycle().TriggerCountdown();  // the countdown as the plan starts it, without a formation
  for (int i = 0; i < 4; ++i) buildMarker(*world, "CountedBrick", "Brick");
  steps(150);
  const int serve = serveIndex();
  ASSERT_GE(serve, 0);
  steps(size_t(serve + 95) - probe->steps.size());
  for (int k = 0; k < 89; ++k) EXPECT_EQ(probe->steps[size_t(serve + k)].text, "Smash all the Bricks!") << k;
  const int bricks = world->countWithTag("Brick");
  EXPECT_GE(bricks, 4);
  EXPECT_EQ(probe->steps[size_t(serve + 89)].text, std::to_string(bricks) + " bricks left to smash!");
}

struct BandCase {
  int level;
  const char* tag;      // tag the billboard counts
  int* counter;         // spawner counter added to the count, or null
  const char* headline;
  const char* suffix;
};

TEST_F(BillboardTest, CountTextsOfEveryBand) {
  const BandCase cases[] = {
      {1, "Brick", nullptr, "Smash all the Bricks!", " bricks left to smash!"},
      {9, "Brick", nullptr, "Smash all the Bricks!", " bricks left to smash!"},
      {2, "Brick", &FallingBricks::fallingbrickscounter, "Smash all the Bricks!",
       " falling bricks to smash!"},
      {11, "Brick", &SnakeManager::snakemanagercount, "Smash all the Robots!", " robots to smash!"},
      {12, "Brick", nullptr, "Smash all the Bricks!", " bricks left to smash!"},
      {21, "BomberBrick", nullptr, "Stop the Air-Raid!", " bombers left to smash"},
      {30, "BlitzFighter", &BlitzFighters::blitzfightercounter, "Smash all the Fighters!",
       " Fighters Attacking"},
      {31, "InvasionBomber", nullptr, "Stop the Invasion!", " aliens left to smash"},
      {40, "InvasionFighter", &InvasionFighters::alienfightercounter, "Smash all the Aliens!",
       " aliens attacking"},
  };
  for (const BandCase& c : cases) {
    SetUp();
    loadAt(c.level);
    cycle().TriggerCountdown();
    for (int i = 0; i < 3; ++i) buildMarker(*world, "CountedTarget", c.tag);
    buildMarker(*world, "Decoy", "Untagged");  // other tags do not count
    steps(150);
    const int serve = serveIndex();
    ASSERT_GE(serve, 0) << c.level;
    if (c.counter) *c.counter = 17;
    EXPECT_EQ(probe->steps[size_t(serve)].text, c.headline) << c.level;
    steps(size_t(serve + 92) - probe->steps.size());
    // The count is the spawner's bricks still to come plus every object with the band's tag.
    EXPECT_GE(world->countWithTag(c.tag), 3);
    const int expected = world->countWithTag(c.tag) + (c.counter ? 17 : 0);
    EXPECT_EQ(probe->steps.back().text, std::to_string(expected) + c.suffix) << c.level;
    EXPECT_EQ(billboard().updatetext, std::to_string(expected)) << c.level;
    EXPECT_TRUE(sameColor(billboard().textcolor, BillboardManager::kWhite)) << c.level;
  }
}

TEST_F(BillboardTest, RandomLevelsKeepSmashingAndNeverCount) {
  loadAt(41);
  buildMarker(*world, "CountedBrick", "Brick");
  billboard().updatetext = "untouched";
  cycle().TriggerCountdown();
  steps(400);
  ASSERT_GE(serveIndex(), 0);
  for (size_t i = size_t(serveIndex()); i < probe->steps.size(); ++i)
    EXPECT_EQ(probe->steps[i].text, "Keep Smashing!") << i;
  EXPECT_EQ(billboard().updatetext, "untouched");
}

/// Splits the shown opacities into runs: (visible?, length).
std::vector<std::pair<bool, int>> runs(const std::vector<StepRecord>& s, size_t from, size_t to) {
  std::vector<std::pair<bool, int>> out;
  for (size_t i = from; i < to; ++i) {
    const bool visible = s[i].shownAlpha > 0.5f;
    if (out.empty() || out.back().first != visible) out.push_back({visible, 0});
    ++out.back().second;
  }
  return out;
}

bool hiddenAt(int timer) { return timer >= 46 || (timer >= 16 && timer <= 30); }

TEST_F(BillboardTest, FlashingMessageBlinksByItsTimer) {
  loadAt(1);
  steps(3);
  const size_t from = probe->steps.size();
  billboard().FlashingTextGreen("New Life Added");
  steps(64);
  // Sixty steps of message, the opacity chosen from the timer's value.
  for (size_t i = from; i < from + 60; ++i) {
    const StepRecord& s = probe->steps[i];
    EXPECT_EQ(s.text, "New Life Added");
    EXPECT_EQ(s.timer, 59 - int(i - from));
    EXPECT_FLOAT_EQ(s.alpha, hiddenAt(s.timer) ? 0.0f : 1.0f) << s.timer;
  }
  // Invisible, then visible for the 15 steps of 45..31, invisible for 30..16, visible again.
  const auto r = runs(probe->steps, from, from + 62);
  ASSERT_GE(r.size(), 5u);
  EXPECT_TRUE(r[0].first);
  EXPECT_FALSE(r[1].first);
  EXPECT_GE(r[1].second, 14);
  EXPECT_EQ(r[2], std::make_pair(true, 15));
  EXPECT_EQ(r[3], std::make_pair(false, 15));
  EXPECT_TRUE(r[4].first);
  // Then the default text again.
  EXPECT_EQ(probe->steps.back().text, "Press Play to Start");
  EXPECT_GT(probe->steps.back().shownAlpha, 0.5f);
}

TEST_F(BillboardTest, SteadyMessagesStayVisible) {
  for (int red : {0, 1}) {
    SetUp();
    loadAt(1);
    steps(3);
    const size_t from = probe->steps.size();
    if (red) billboard().NonFlashingTextRed("Player life lost!");
    else billboard().NonFlashingTextGreen("Well done");
    steps(60);
    for (size_t i = from; i < from + 60; ++i) EXPECT_GT(probe->steps[i].shownAlpha, 0.5f) << i;
    EXPECT_TRUE(sameColor(Color{billboard().textcolor.r, billboard().textcolor.g, billboard().textcolor.b, 1},
                          red ? BillboardManager::kRed : BillboardManager::kGreen));
    EXPECT_EQ(probe->steps[from + 58].text, red ? "Player life lost!" : "Well done");
  }
}

struct SoundCase {
  const char* op;
  const char* text;
  int lives;
  const char* clip;  // or null: no sound
};

TEST_F(BillboardTest, MessageSounds) {
  const SoundCase cases[] = {
      {"FlashingTextGreen", "10 Quarrogeddon Points!", 3, "rewardmajor"},
      {"FlashingTextGreen", "20 Quarrogeddon Points!", 3, "rewardminor"},
      {"FlashingTextGreen", "10 AA Gun Rounds!", 3, "rewardminor"},
      {"FlashingTextGreen", "New Life Added", 3, "rewardminor"},
      {"FlashingTextGreen", "Bomber Destroyed!", 0, "rewardminor"},
      {"NonFlashingTextRed", "Player life lost!", 1, "lostlife"},
      {"NonFlashingTextRed", "Player life lost!", 0, nullptr},
      {"FlashingTextRed", "Ouch", 2, "lostlife"},
      {"FlashingTextRed", "Ouch", -1, nullptr},
      {"NonFlashingTextGreen", "Quiet", 3, nullptr},
  };
  for (const SoundCase& c : cases) {
    SetUp();
    loadAt(1);
    P::pp_lives = c.lives;
    world->takeSoundsStarted();
    const OpInfo* o = op(billboard(), c.op);
    ASSERT_NE(o, nullptr) << c.op;
    ASSERT_EQ(o->call(billboard(), {Value{std::string(c.text)}}), "");
    const std::vector<std::string> sounds = world->takeSoundsStarted();
    SCOPED_TRACE(std::string(c.op) + " " + c.text);
    if (c.clip) {
      EXPECT_EQ(sounds, std::vector<std::string>{c.clip});
    } else {
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(billboard().billboardtextactive, c.text);
    EXPECT_EQ(billboard().transitiontimer, 60);
  }
}

TEST_F(BillboardTest, ImmediateMessageHoldsUntilTheNextCountdown) {
  loadAt(1);
  billboard().RedText();
  billboard().BillboardTextImmediateUpdate("Restarting Level!");
  steps(300);
  EXPECT_EQ(boardText(), "Restarting Level!");
  EXPECT_TRUE(sameColor(boardColor(), BillboardManager::kRed));
  cycle().TriggerCountdown();
  steps(3);
  EXPECT_EQ(boardText(), "3");
  EXPECT_TRUE(sameColor(boardColor(), BillboardManager::kGreen));
}

TEST_F(BillboardTest, SmallOperations) {
  loadAt(1);
  billboard().NoText();
  EXPECT_EQ(billboard().billboardtextactive, " ");
  billboard().BillboardTextUpdate("Hello");
  EXPECT_EQ(billboard().billboardtextactive, "Hello");
  billboard().Transition();
  EXPECT_EQ(billboard().transitiontimer, 60);
  steps(2);
  EXPECT_EQ(boardText(), "Hello");
}

}  // namespace
}  // namespace smash::test
