// The command line of the windowed faces' bench mode: its defaults, its values and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/launch.h"

namespace smash {
namespace {

TEST(LaunchOptions, BenchModeTakesALevelSecondsAndADifficulty) {
  LaunchOptions o;
  std::string error;
  ASSERT_TRUE(parseLaunchOptions({"--bench", "22"}, o, error)) << error;
  EXPECT_EQ(o.benchLevel, 22);
  EXPECT_EQ(o.benchSeconds, 20);
  EXPECT_EQ(o.benchDifficulty, 2);
  EXPECT_TRUE(o.memoryStore) << "a bench never touches the player's store";
  LaunchOptions p;
  ASSERT_TRUE(parseLaunchOptions({"--bench", "1", "--bench-seconds", "2.5", "--difficulty", "0", "--seed", "7"}, p, error))
      << error;
  EXPECT_EQ(p.benchSeconds, 2.5);
  EXPECT_EQ(p.benchDifficulty, 0);
  EXPECT_EQ(p.seed, 7u);
  EXPECT_FALSE(p.benchIntro);
  // The light show: level 1 before Play is pressed, with the same seconds and refusals.
  LaunchOptions intro;
  ASSERT_TRUE(parseLaunchOptions({"--bench", "intro", "--bench-seconds", "3", "--lights-per-pixel"}, intro, error))
      << error;
  EXPECT_TRUE(intro.benchIntro);
  EXPECT_TRUE(intro.lightsPerPixel);
  EXPECT_FALSE(p.lightsPerPixel) << "the rim pass is the default";
  EXPECT_EQ(intro.benchLevel, 1);
  EXPECT_EQ(intro.benchSeconds, 3);
  EXPECT_TRUE(intro.memoryStore);
}

TEST(LaunchOptions, BadBenchArgumentsAreRefusedWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bench"},                                      // no level
      {"--bench", "0"},                                 // levels start at 1
      {"--bench", "x"},
      {"--bench", "1", "--bench-seconds", "0"},
      {"--bench", "1", "--bench-seconds", "-3"},
      {"--bench", "1", "--bench-seconds", "nan"},
      {"--bench", "1", "--bench-seconds", "1e9"},
      {"--bench", "1", "--difficulty", "3"},
      {"--difficulty", "1"},                            // only with --bench
      {"--bench-seconds", "5"},
      {"--bench", "1", "--headless", "--script", "-"},  // the bench opens the window
      {"--bench", "1", "--store", "/tmp/s"},            // and plays from memory
      {"--bench", "1", "--scene", "03-Game"},
      {"--bench", "Intro"},                             // the word is lower case
      {"--bench", "intro", "--store", "/tmp/s"},        // the light show plays from memory too
      {"--bench", "intro", "--headless", "--script", "-"},
  };
  for (const std::vector<std::string>& args : bad) {
    LaunchOptions o;
    std::string error;
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    EXPECT_FALSE(parseLaunchOptions(args, o, error)) << shown;
    EXPECT_FALSE(error.empty()) << shown;
    EXPECT_EQ(error.find('\n'), std::string::npos) << shown;
  }
}

TEST(LaunchOptions, InputStartsTheGameAsTouchKeyboardOrPad) {
  struct Case {
    const char* value;
    InputKind kind;
  };
  for (const Case& c : {Case{"touch", InputKind::Touch}, Case{"keyboard", InputKind::Keyboard}, Case{"pad", InputKind::Pad}}) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(parseLaunchOptions({"--headless", "--script", "-", "--input", c.value}, o, error)) << error;
    EXPECT_TRUE(o.inputGiven);
    EXPECT_EQ(o.input, c.kind) << c.value;
    // The desktop and the harness have a keyboard from the start; the page does not.
    const PlayerInput desk = startingInput(o, InputKind::Keyboard, true), page = startingInput(o, InputKind::Touch, false);
    EXPECT_EQ(desk.kind, c.kind);
    EXPECT_EQ(page.kind, c.kind);
    EXPECT_TRUE(desk.keyboardUsed);
    EXPECT_EQ(page.keyboardUsed, c.kind == InputKind::Keyboard) << c.value;
    EXPECT_EQ(desk.padConnected, c.kind == InputKind::Pad) << c.value;
  }
  // Without --input each face starts as its own kind.
  LaunchOptions none;
  EXPECT_EQ(startingInput(none, InputKind::Touch, false).kind, InputKind::Touch);
  EXPECT_FALSE(startingInput(none, InputKind::Touch, false).keyboardUsed);

  for (const char* bad : {"mouse", "", "Touch", "touch,pad"}) {
    LaunchOptions o;
    std::string error;
    EXPECT_FALSE(parseLaunchOptions({"--input", bad}, o, error)) << bad;
    EXPECT_NE(error.find("--input needs touch, keyboard or pad"), std::string::npos) << error;
  }
  LaunchOptions o;
  std::string error;
  EXPECT_FALSE(parseLaunchOptions({"--input"}, o, error));
  EXPECT_EQ(error, "--input needs a value");
}

}  // namespace
}  // namespace smash
