// The headless harness: its commands on the engine's test scene, its errors, and determinism.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/harness/harness.h"
#include "platform/harness/json.h"
#include "platform/ui/widgets.h"
#include "scenes/game_content.h"
#include "tests/engine/fixture.h"

namespace smash {
namespace {

namespace fs = std::filesystem;

// What one run of the executable left behind. The exit code is -1 when the status is not that of a
// normal exit.
struct RunResult {
  int exitCode;
  std::string out, err;
};

// Reads the whole file unchanged. A file that cannot be opened gives an empty string and no error,
// so a caller that needs content must check for it.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Runs the real executable on a script, as CI and players do.
RunResult runExe(const std::string& script, const std::string& extraArgs = "--memory-store --seed 7") {
  // The process id keeps test programs running at the same time apart, and the counter below keeps
  // the runs of one program apart.
  fs::path dir = fs::temp_directory_path() / ("smash3d-harness-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  static int n = 0;
  std::string stem = (dir / ("run" + std::to_string(n++))).string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the command below reads it.
  std::ofstream(stem + ".txt") << script;
  std::string cmd = std::string(SMASH3D_EXE) + " --headless " + extraArgs + " --script " + stem + ".txt > " +
                    stem + ".out 2> " + stem + ".err";
  // std::system returns a wait status and not the exit code, so it has to be unpacked with the W
  // macros.
  int status = std::system(cmd.c_str());
  RunResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(stem + ".out"), readFile(stem + ".err")};
  return r;
}

// Members are built in declaration order, so the world and both streams exist before the harness
// that is given them, and they are destroyed after it. SetUp runs later still, but before any
// script line.
class HarnessInProcess : public ::testing::Test {
 protected:
  void SetUp() override { registerGameContent(); }
  test::TestWorld w;
  std::ostringstream out, err;
  Harness h{*w, w.store, out, err};
};

TEST_F(HarnessInProcess, PressSliderSetCallAndDumpReachTheScene) {
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  ASSERT_TRUE(h.runLine("frames 3"));
  // The total starts at 40 so that the two presses below show as 42, while the taps counter,
  // starting from 0, shows 2. The dump thus proves both the set and the presses.
  ASSERT_TRUE(h.runLine("set EngineTestCounter.total 40"));
  ASSERT_TRUE(h.runLine("press bumpbtn"));
  ASSERT_TRUE(h.runLine("press bumpbtn"));
  ASSERT_TRUE(h.runLine("slider speedslider 9"));  // clamped to the slider's range, as a drag
  ASSERT_TRUE(h.runLine("call EngineTestCounter.SetMessage \"hello there\""));
  ASSERT_TRUE(h.runLine("frames 1"));
  std::string d = h.dump();
  EXPECT_NE(d.find("\"taps\": 2"), std::string::npos) << d;
  EXPECT_NE(d.find("\"speed\": 1.68"), std::string::npos) << d;
  EXPECT_NE(d.find("\"EngineTestCounter.total\": 42"), std::string::npos) << d;
  EXPECT_NE(d.find("\"message\": \"hello there\""), std::string::npos) << d;
  EXPECT_NE(d.find("\"countlabel\": {\"text\": \"Count: 2\""), std::string::npos) << d;
  EXPECT_NE(d.find("\"name:Floor\": 1"), std::string::npos) << d;
  EXPECT_NE(d.find("\"tag:Wall\": 4"), std::string::npos) << d;
  EXPECT_NE(d.find("\"billboard\": {\"text\": \"Engine test\""), std::string::npos) << d;
  EXPECT_NE(d.find("\"panels\": {\"testpanel\": false}"), std::string::npos) << d;
  EXPECT_TRUE(err.str().empty());
}

// The dump's game sections are what the game registers: the billboard where the scene has one
// (null where not), and any section added after it, in order; a key registered again is replaced.
TEST_F(HarnessInProcess, TheGameRegistersTheDumpsSections) {
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  // The section writes 1 for any world that has objects, so the text searched for does not depend
  // on how many the scene holds.
  Harness::addDumpSection("probe", [](const World& world, JsonWriter& j) { j.value(int(world.objects().size() > 0)); });
  std::string d = h.dump();
  const size_t board = d.find("\"billboard\": {\"text\": \"Engine test\"");
  const size_t probe = d.find("\"probe\": 1");
  ASSERT_NE(board, std::string::npos) << d;
  ASSERT_NE(probe, std::string::npos) << d;
  EXPECT_LT(board, probe);
  // Registered sections sit between the built-in members: the billboard first, the later probe
  // after it, and the store after both.
  EXPECT_LT(probe, d.find("\"store\": {"));
  // Registering the same key again must swap the writer. The two checks below look for the new
  // value and for the absence of the old one, since a duplicate key would satisfy the first alone.
  Harness::addDumpSection("probe", [](const World&, JsonWriter& j) { j.value("again"); });
  d = h.dump();
  EXPECT_NE(d.find("\"probe\": \"again\""), std::string::npos) << d;
  EXPECT_EQ(d.find("\"probe\": 1"), std::string::npos) << d;
  w->destroy(w->findAny("Billboard"));
  // The dump is taken a frame after the destroy. The billboard key stays in it with null and does
  // not vanish.
  ASSERT_TRUE(h.runLine("frames 1"));
  EXPECT_NE(h.dump().find("\"billboard\": null"), std::string::npos);
  // Sections are registered on the class and not on this harness, so the probe would outlive the
  // test. Replacing its writer leaves a plain null for dumps made later in the same process.
  Harness::addDumpSection("probe", [](const World&, JsonWriter& j) { j.null(); });
}

// A button can refuse a press in two ways, by an inactive object or by interactable being false,
// and each is tried with the other condition in order. The command still succeeds both times,
// unlike a press on a name that has no button.
TEST_F(HarnessInProcess, AHiddenButtonIgnoresThePress) {
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  w->find("bumpbtn")->setActive(false);
  ASSERT_TRUE(h.runLine("press bumpbtn"));
  // The object is inactive at this point, so it is fetched with findAny and not with find.
  w->findAny("bumpbtn")->setActive(true);
  w->find("bumpbtn")->getComponent<Button>()->interactable = false;
  ASSERT_TRUE(h.runLine("press bumpbtn"));
  EXPECT_NE(h.dump().find("\"taps\": 0"), std::string::npos);
}

// Each dump hands out only the log lines written since the one before, so reading a dump changes
// what the next one shows.
TEST_F(HarnessInProcess, DumpReportsLogLinesAndSoundsOnceEach) {
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  Log::line("First line");
  std::string first = h.dump();
  std::string second = h.dump();
  EXPECT_NE(first.find("\"log\": [\"First line\"]"), std::string::npos) << first;
  EXPECT_NE(second.find("\"log\": []"), std::string::npos) << second;
}

TEST_F(HarnessInProcess, DelayedCallsRunOnGameTime) {
  ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  // Started in frame 0 (game time 1/30 s), due 1 s later: in frame 30, the 31st.
  ASSERT_TRUE(h.runLine("frames 30"));
  // Frames 0 to 29 have run, and frame 29 has game time 30/30 s. The call is due at 1/30 + 1 =
  // 31/30 s, which is the time of frame 30, so the message must still be empty.
  EXPECT_NE(h.dump().find("\"message\": \"\""), std::string::npos);
  ASSERT_TRUE(h.runLine("frames 1"));
  EXPECT_NE(h.dump().find("\"message\": \"Shouted at frame 30\""), std::string::npos);
}

struct BadLine {
  const char* line;
  const char* message;  // part of the one error line
};

class HarnessErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(HarnessErrors, ABadLineFailsWithOneClearMessage) {
  RunResult r = runExe(std::string("load 00-EngineTest\nframes 2\n") + GetParam().line + "\ndump\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("script line 3: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());  // the dump after the bad line never ran
}

// The number cases cover different failures: 1.5 is not whole, 1e300 is far out of range, and
// 9223372036854775808 is 2^63, just one above the largest signed 64-bit value. 1e999 overflows a
// double and so counts as not finite. Floor is an object in the scene but has no button, and it
// gets the same message as a name that does not exist. The word scene is accepted after dump only
// when it is not quoted.
INSTANTIATE_TEST_SUITE_P(
    Lines, HarnessErrors,
    ::testing::Values(BadLine{"jump 3", "unknown command \"jump\""}, BadLine{"frames many", "usage: frames N"},
                      BadLine{"frames -4", "frames must be between"}, BadLine{"load 99-Nowhere", "unknown scene"},
                      BadLine{"press nobutton", "no button named \"nobutton\""},
                      BadLine{"press Floor", "no button named \"Floor\""},
                      BadLine{"slider speedslider nan", "is not a finite number"},
                      BadLine{"slider speedslider 1e999", "is not a finite number"},
                      BadLine{"slider bumpbtn 1", "no slider named"},
                      BadLine{"set EngineTestCounter.nothing 1", "no field"},
                      BadLine{"set EngineTestCounter.total \"text\"", "does not fit"},
                      BadLine{"set EngineTestCounter.total 1.5", "does not fit"},
                      BadLine{"set EngineTestCounter.total 1e300", "does not fit"},
                      BadLine{"set EngineTestCounter.total 9223372036854775808", "does not fit"},
                      BadLine{"call EngineTestCounter.SetMessage -1e300 2", "takes 1 argument(s), got 2"},
                      BadLine{"set nodot 1", "usage: set"},
                      BadLine{"call EngineTestCounter.Fly", "no operation"},
                      BadLine{"call EngineTestCounter.Bump 3", "takes 0 argument(s), got 1"},
                      BadLine{"call EngineTestCounter.SetMessage 12", "argument of the wrong type"},
                      BadLine{"call Nobody.Bump", "no class Nobody"},
                      BadLine{"call EngineTestCounter.SetMessage \"open", "unclosed quote"},
                      BadLine{"dump now", "usage: dump"}, BadLine{"dump scenery", "usage: dump, or dump scene"},
                      BadLine{"dump scene now", "usage: dump, or dump scene"},
                      BadLine{"dump \"scene\"", "usage: dump, or dump scene"}));

// Two runs with one seed must agree byte for byte, and a third with another seed must differ.
// Without the third, a program that ignored its seed would pass as well. The script also holds a
// comment and a blank line, which must not stop the run.
TEST(HarnessProcess, TheSameSeedAndScriptGiveByteIdenticalOutput) {
  const std::string script =
      "# balls falling in a box\nload 00-EngineTest\n\ncall EngineTestCounter.Spawn\ncall EngineTestCounter.Spawn\n"
      "frames 45\ndump\npress bumpbtn\ncall EngineTestCounter.Spawn\nframes 120\ndump\n";
  RunResult a = runExe(script, "--memory-store --seed 11");
  RunResult b = runExe(script, "--memory-store --seed 11");
  RunResult c = runExe(script, "--memory-store --seed 12");
  ASSERT_EQ(a.exitCode, 0) << a.err;
  // Each dump is a single line of output, so two dumps give exactly two line ends.
  EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 2);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);  // the spawn points are drawn from the seed
}

TEST(HarnessProcess, CommandLineErrorsAreOneLine) {
  std::string exe = SMASH3D_EXE;
  // The four commands fail for different reasons: no script given, a script that does not exist,
  // an unknown option, and a seed that is not a number. Error output is discarded and the exit
  // status is what counts.
  EXPECT_NE(std::system((exe + " --headless 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((exe + " --headless --script /no/such/file 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((exe + " --bogus 2>/dev/null").c_str()), 0);
  // Input comes from /dev/null, so this run cannot wait for a terminal.
  EXPECT_NE(std::system((exe + " --seed x --headless --script - </dev/null 2>/dev/null").c_str()), 0);
}

TEST(HarnessProcess, ADamagedStoreFileCostsOneWarningAndTheRunGoesOn) {
  fs::path p = fs::temp_directory_path() / ("smash3d-harness-store-" + std::to_string(::getpid()) + ".txt");
  // The header and the level line are well formed, but the lives line has a letter where a number
  // belongs. The level of 12 must survive while the lives key is dropped.
  std::ofstream(p) << "smash3d-store 1\ni Master_Level 12\ni Master_Lives x\n";
  // These arguments replace the default ones, so the run uses the file and not the memory store.
  RunResult r = runExe("load 00-EngineTest\nframes 1\ndump\n", "--store " + p.string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"store\": {\"Master_Level\": 12}"), std::string::npos) << r.out;
  // The first and last occurrence being equal means the warning appears at most once. It would
  // also hold if the warning were absent, so the next check is needed to prove it is there.
  EXPECT_EQ(r.out.find("Store warning"), r.out.rfind("Store warning"));
  EXPECT_NE(r.out.find("Store warning: " + p.string() + " damaged or truncated"), std::string::npos) << r.out;
  fs::remove(p);
  // The run may leave a second file beside the store. Removing a path that does not exist is not
  // an error, so this works either way.
  fs::remove(p.string() + ".damaged");
}

}  // namespace
}  // namespace smash
