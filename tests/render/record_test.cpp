// A recorded session replays headless to the same game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/app/input_recorder.h"
#include "platform/app/pointer_input.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/store/store.h"
#include "platform/ui/layout.h"
#include "scenes/game_content.h"

namespace smash {
namespace {

// Checks both halves of the format: the exact text written, and that the harness's own parser
// turns it back into the same word or float.
TEST(Record, WordsAndValuesReadBackAsTheHarnessReadsThem) {
  struct WordCase {
    const char* word;
    const char* written;
  };
  // Spaces, quotes, backslashes and a leading # force quoting. The empty word needs it too:
  // written bare, "press " would split into one token instead of two.
  const WordCase words[] = {
      {"demobtn", "demobtn"},
      {"Main Camera", "\"Main Camera\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"#hash", "\"#hash\""},
      {"", "\"\""},
  };
  for (const WordCase& c : words) {
    SCOPED_TRACE(c.word);
    std::ostringstream out;
    InputRecorder::writeWord(out, c.word);
    EXPECT_EQ(out.str(), c.written);
    std::vector<std::string> parsed;
    std::vector<bool> quoted;
    ASSERT_TRUE(Harness::tokenize("press " + out.str(), parsed, quoted));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1], c.word);
  }
  // Awkward floats: a long fraction, nearly the largest value and the smallest denormal. One digit
  // too few in the text would read back as a neighbouring float.
  for (float v : {0.0f, 1.0f, -1.68f, 0.1f, 1e-7f, 3.4e38f, -0.30000001f, 1.0f / 3.0f,
                  std::numeric_limits<float>::denorm_min()}) {
    SCOPED_TRACE(v);
    std::ostringstream out;
    InputRecorder::writeExact(out, v);
    Value parsed;
    ASSERT_TRUE(Harness::parseValue(out.str(), false, parsed)) << out.str();
    // Text such as "1" may parse as an integer and "0.1" as a double, so both are widened to
    // double and then narrowed to the float that was written.
    double d = std::holds_alternative<int64_t>(parsed) ? double(std::get<int64_t>(parsed)) : std::get<double>(parsed);
    EXPECT_EQ(float(d), v) << out.str();
  }
}

TEST(Record, FramesBetweenInputsAreCountedAndFlushedAtTheEnd) {
  std::ostringstream out;
  {
    // Lives in its own block because finish() is not called here: its destructor must write the
    // last seven frames before the text is read.
    InputRecorder r(out);
    r.begin(42, "00-Demo");
    r.frameDone();
    r.frameDone();
    r.press("demobtn");
    r.press("demobtn");
    r.frameDone();
    r.slider("demoslider", 0.5f);
    for (int i = 0; i < 7; ++i) r.frameDone();
  }
  std::string s = out.str();
  EXPECT_NE(s.find("--seed 42"), std::string::npos);
  // Frames are counted up and written just before the next input: two frames, then a press. No
  // frame passes between the two presses, so no frames line separates them.
  EXPECT_NE(s.find("load 00-Demo\nframes 2\npress demobtn\npress demobtn\nframes 1\nslider demoslider 0.5\nframes 7\n"),
            std::string::npos)
      << s;
}

// Runs the built program on a script and returns its standard output. The seed and the memory
// store match the live session in the test below. If the pipe cannot be opened the result is
// empty, which then fails the comparison.
std::string runHeadless(const std::string& scriptPath) {
  std::string cmd = std::string(SMASH3D_EXE) + " --headless --seed 7 --memory-store --script " + scriptPath;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0);
  return out;
}

TEST(Record, APlayedSessionReplaysHeadlessToTheSameDump) {
  GameContent game = registerGameContent();
  Random::seed(7);
  KeyValueStore store(makeMemoryBackend());
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  WorldServices services;
  services.store = &store;
  services.audio = device.get();
  services.findClip = game.findClip;
  World world(services);
  std::ostringstream script;
  InputRecorder recorder(script);
  UiInput input(world, &recorder);
  // This only writes the script's opening; the world here has to load the same scene itself on the
  // next line.
  recorder.begin(7, "00-Demo");
  ASSERT_TRUE(world.loadScene("00-Demo"));
  Log::take();

  const float w = 540, h = 960;
  CanvasLayout layout = CanvasLayout::forScreen(w, h);
  auto centreOf = [&](const char* name) {
    ScreenRect r = layout.rectOf(*world.findAny(name)->getComponent<Widget>());
    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  // One step for world, recorder and input together. The recorder must count exactly the frames
  // the world runs, or the replay would apply inputs at the wrong moment.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.frame();
      recorder.frameDone();
      input.frameDone();
    }
  };
  Vec2 btn = centreOf("demobtn"), sl = centreOf("demoslider");
  frames(5);
  input.pointer(0, PointerPhase::Down, btn.x, btn.y, w, h);
  frames(2);
  input.pointer(0, PointerPhase::Up, btn.x, btn.y, w, h);
  frames(3);
  // Finger 1 steers the slider across several frames while finger 2 taps the button.
  input.pointer(1, PointerPhase::Down, sl.x, sl.y, w, h);
  // Each step drags 13.7 pixels further left, reaching 68.5 at the end. Finger 2 goes down at step
  // 2 and up at step 3, so one frame runs while both fingers are held.
  for (int i = 0; i < 6; ++i) {
    input.pointer(1, PointerPhase::Move, sl.x - 13.7f * float(i), sl.y, w, h);
    if (i == 2) input.pointer(2, PointerPhase::Down, btn.x, btn.y, w, h);
    if (i == 3) input.pointer(2, PointerPhase::Up, btn.x + 3, btn.y, w, h);
    frames(1);
  }
  input.pointer(1, PointerPhase::Up, sl.x, sl.y, w, h);
  input.pressNamed("demobtn");
  frames(40);
  // Writes out the 40 frames still pending. Without it the appended dump command would run 40
  // frames too early.
  recorder.finish();

  Harness live(world, store, std::cout, std::cerr);
  std::string expected = live.dump() + "\n";
  ASSERT_NE(script.str().find("press demobtn"), std::string::npos);
  ASSERT_NE(script.str().find("slider demoslider"), std::string::npos);

  // The process id keeps test runs going on at the same time from sharing a script.
  std::string path = ::testing::TempDir() + "record_test_" + std::to_string(getpid()) + ".txt";
  {
    // The inner block closes the stream, so the whole script is on disk before the other process
    // opens it.
    std::ofstream f(path);
    f << script.str() << "dump\n";
  }
  std::string replayed = runHeadless(path);
  std::remove(path.c_str());
  EXPECT_EQ(replayed, expected) << "script:\n" << script.str();
  // The session did things worth replaying: three swaps by hand on top of the timed ones.
  EXPECT_NE(expected.find("\"swaps\": "), std::string::npos);
}

}  // namespace
}  // namespace smash
