// The replay's bytes: every input kind and the start read back as written; any damage, a cut
// short file or another version is refused with its sentence; the recorder keeps a finger's
// moves within a frame as one; links' base64url reads back and refuses what is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/replay/replay_format.h"
#include "platform/replay/replay_recorder.h"
#include "platform/ui/widgets.h"
#include "scenes/game_content.h"

namespace smash::replay {
namespace {

Replay sample() {
  registerGameContent();
  Replay r;
  r.summary = {2, 17, 1, 4, 1234, 1500, 3, Outcome::Cleared};
  r.scene = std::string(kGameScene);
  r.random[0] = 0xDEADBEEF;
  r.random[3] = 7;
  r.frameCount = 123456;
  r.gameTicks = 617280000;
  r.stepCount = 200000;
  r.controls.keyLeft = true;
  r.controls.heldFrames = 9;
  r.controls.lastDirection = -1;
  r.reducedMotion = true;
  r.store["Master_Level"] = {false, 17, 0};
  r.store["Master_Level2"] = {false, -3, 0};
  r.store["Master_Zoom"] = {true, 0, 67.5f};
  for (const FieldRef& f : processWideFields()) r.statics.push_back(f.var.get());
  r.levelStart = 40;
  r.length = 100000;
  r.names = {"startgamebtn", "playermover", "PauseGame"};
  auto ev = [&](uint32_t frame, Event::Kind k) -> Event& {
    r.events.push_back({});
    r.events.back().frame = frame;
    r.events.back().kind = k;
    return r.events.back();
  };
  ev(0, Event::Kind::Press).name = 0;
  Event& s = ev(3, Event::Kind::Slider);
  s.name = 1;
  s.value = -2.7182817f;
  ev(3, Event::Kind::SliderStep).step = 1024;
  r.events.back().name = 1;
  ev(4, Event::Kind::SliderStep).step = 0;
  r.events.back().name = 1;
  // A finger steering on, frame after frame: small changes (one byte each), a large one, and
  // the ends of the small range.
  // Changes +100, -16, +15, +300, -1, 0, +16, -17 on frames 5 to 12.
  uint32_t frame = 5;
  for (int step : {100, 84, 99, 399, 398, 398, 414, 397}) {
    ev(frame++, Event::Kind::SliderStep).step = step;
    r.events.back().name = 1;
  }
  Event& k = ev(35, Event::Kind::Key);  // a gap past one byte's
  k.key = PlayKey::PowerUp8;
  k.down = true;
  Event& p = ev(99000, Event::Kind::Pad);
  p.pad.connected = true;
  p.pad.stickX = -0.25f;
  p.pad.leftTrigger = 1;
  p.pad.buttons[PadState::Start] = true;
  ev(99000, Event::Kind::Pad);  // unplugged
  ev(100000, Event::Kind::Focus);
  return r;
}

TEST(ReplayFormat, EverythingReadsBackAsWritten) {
  const Replay r = sample();
  Replay back;
  std::string error;
  ASSERT_TRUE(decode(encode(r), back, error)) << error;
  EXPECT_EQ(back.summary, r.summary);
  EXPECT_EQ(back.scene, r.scene);
  EXPECT_TRUE(std::equal(std::begin(r.random), std::end(r.random), back.random));
  EXPECT_EQ(back.frameCount, r.frameCount);
  EXPECT_EQ(back.gameTicks, r.gameTicks);
  EXPECT_EQ(back.stepCount, r.stepCount);
  EXPECT_EQ(back.controls.keyLeft, true);
  EXPECT_EQ(back.controls.heldFrames, 9);
  EXPECT_EQ(back.controls.lastDirection, -1);
  EXPECT_TRUE(back.reducedMotion);
  EXPECT_EQ(back.store, r.store);
  EXPECT_EQ(back.statics, r.statics);
  EXPECT_EQ(back.levelStart, 40u);
  EXPECT_EQ(back.length, 100000u);
  EXPECT_EQ(back.names, r.names);
  EXPECT_EQ(back.events, r.events);
}

TEST(ReplayFormat, EveryCutAndEveryFlippedBitIsRefused) {
  const std::string good = encode(sample());
  Replay out;
  std::string error;
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(decode(good.substr(0, n), out, error)) << "cut to " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
  for (size_t i = 0; i < good.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      std::string bad = good;
      bad[i] = char(bad[i] ^ (1 << bit));
      ASSERT_FALSE(decode(bad, out, error)) << "byte " << i << " bit " << bit;
      // Damage to the magic word makes it another kind of file; anywhere else it is damage.
      EXPECT_EQ(error, i < 4 ? "This is not a Smash3D replay." : "This replay is damaged or cut short.");
    }
  EXPECT_TRUE(out.events.empty()) << "a refused replay leaves nothing half read";
}

TEST(ReplayFormat, WellFormedButImpossibleContentIsRefused) {
  // Whole, with a right check, and still not playable: each is refused, none is played.
  struct Case {
    const char* what;
    void (*spoil)(Replay&);
  } cases[] = {
      {"an input after the replay's end", [](Replay& r) { r.events.back().frame = r.length + 1; }},
      {"a level starting after the end", [](Replay& r) { r.levelStart = r.length + 1; }},
      {"a press of a control it does not name", [](Replay& r) { r.events[0].name = 3; }},
      {"a slider step past the range", [](Replay& r) { r.events[2].step = kSliderSteps + 1; }},
  };
  for (const Case& c : cases) {
    Replay r = sample();
    c.spoil(r);
    Replay out;
    std::string error;
    EXPECT_FALSE(decode(encode(r), out, error)) << c.what;
    EXPECT_EQ(error, "This replay is damaged or cut short.") << c.what;
  }
}

TEST(ReplayFormat, LinksReadBackAndRefuseWhatIsNotBase64Url) {
  const std::string bytes = encode(sample());
  for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(3), bytes.size()}) {
    std::string back;
    const std::string text = toBase64Url(bytes.substr(0, n));
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    ASSERT_TRUE(fromBase64Url(text, back)) << n;
    EXPECT_EQ(back, bytes.substr(0, n));
  }
  std::string out;
  for (const char* bad : {"abc=", "ab+c", "a b", "A", "AB", "AAAAB"}) EXPECT_FALSE(fromBase64Url(bad, out)) << bad;
  EXPECT_TRUE(fromBase64Url("AA", out));  // one byte, its padding bits zero
}

TEST(ReplayRecorder, AFingersMovesWithinAFrameAreOneInput) {
  registerGameContent();
  World world;
  GameObject& finger = *world.create("playermover");
  finger.addComponent<Slider>();
  GameObject& lights = *world.create("lightslider");
  lights.addComponent<Slider>().onValueChanged = [](float) {};
  Recorder rec;
  rec.sceneLoading(world, std::string(kGameScene));
  rec.sliderStep(finger, 10);
  rec.sliderStep(finger, 12);
  rec.sliderStep(lights, 3);  // reports each change: every move is kept
  rec.sliderStep(lights, 4);
  rec.frameDone(world);
  rec.sliderStep(finger, 20);
  const Replay r = rec.snapshot();
  ASSERT_EQ(r.events.size(), 4u);
  EXPECT_EQ(r.events[0].step, 12);
  EXPECT_EQ(r.events[1].step, 3);
  EXPECT_EQ(r.events[2].step, 4);
  EXPECT_EQ(r.events[3].frame, 1u);
  EXPECT_EQ(r.events[3].step, 20);
}

// Three minutes (5400 frames) of a finger on the paddle's slider as a player steers: drags to and
// fro, eased in and out, slow and quick, short and across the whole range, a tremble of a step now
// and then, rests with the finger held still or lifted, and taps (a launch, the pause button).
std::vector<Event> fingerSession(uint32_t frames, bool rests) {
  std::vector<Event> out;
  uint32_t seed = 12345;
  auto rnd = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % uint32_t(n));
  };
  int at = 512;
  uint32_t f = 0;
  auto step = [&](int s) {
    s = std::clamp(s, 0, kSliderSteps);
    if (!out.empty() && out.back().kind == Event::Kind::SliderStep && out.back().step == s) return;  // unchanged
    Event e;
    e.frame = f;
    e.kind = Event::Kind::SliderStep;
    e.step = s;
    out.push_back(e);
  };
  while (f < frames) {
    const int what = rnd(10);
    if (rests && what < 3) {  // the finger held still or lifted, and maybe a tap
      f += uint32_t(10 + rnd(80));
      if (rnd(2) == 0 && f < frames) {
        Event tap;
        tap.frame = f;
        tap.name = uint16_t(1 + rnd(2));
        out.push_back(tap);
      }
      continue;
    }
    // A drag from here to somewhere else, eased in and out, over 12 to 120 frames.
    const int to = rnd(4) == 0 ? rnd(kSliderSteps + 1) : std::clamp(at + rnd(401) - 200, 0, kSliderSteps);
    const int length = 12 + rnd(109);
    const int from = at;
    for (int k = 1; k <= length && f < frames; ++k, ++f) {
      const double t = double(k) / length;
      const double eased = t * t * (3 - 2 * t);
      at = int(std::lround(from + (to - from) * eased)) + (rnd(8) == 0 ? rnd(3) - 1 : 0);
      step(at);
    }
  }
  return out;
}

TEST(ReplayFormat, ThreeMinutesOfAFingerSteeringFitIn2KB) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    bool taps;
  } cases[] = {
      {"a player's drags, rests and taps", fingerSession(5400, true), true},
      {"a finger that never rests", fingerSession(5400, false), false},
      {"a steady sweep to and fro", {}, false},
  };
  for (uint32_t f = 0; f < 5400; ++f) {
    Event e;
    e.frame = f;
    e.kind = Event::Kind::SliderStep;
    const int phase = int(f % 120);
    e.step = 256 + (phase < 60 ? phase : 120 - phase) * 8;
    cases[2].events.push_back(e);
  }
  for (const Case& c : cases) {
    Replay r = sample();
    r.names = {"playermover", "fieldtap", "PauseGame"};
    r.events = c.events;
    r.length = 5400;
    EXPECT_GT(r.events.size(), 3000u) << c.what << ": steering most frames";
    const auto taps = std::count_if(r.events.begin(), r.events.end(), [](const Event& e) { return e.kind == Event::Kind::Press; });
    EXPECT_EQ(taps > 5, c.taps) << c.what << ": " << taps << " taps";
    const std::string bytes = encode(r);
    Replay back;
    std::string error;
    ASSERT_TRUE(decode(bytes, back, error)) << c.what << ": " << error;
    EXPECT_EQ(back.events, r.events) << c.what;
    EXPECT_LE(bytes.size(), 2048u) << c.what;
    EXPECT_LE(toBase64Url(bytes).size() + kLinkPrefix.size(), 3072u) << c.what << ": a link";
  }
}

TEST(ReplayFormat, AReplayOfTheFormatBeforeIsAnotherVersion) {
  // Whole, with a right check, in the unpacked form the game wrote before: refused as another
  // version, not read as damage.
  std::string old = encode(sample());
  old[4] = 1;
  old.resize(old.size() - 4);
  const uint32_t check = checksum(old);
  for (int i = 0; i < 4; ++i) old.push_back(char(uint8_t(check >> (8 * i))));
  Replay out;
  std::string error;
  EXPECT_FALSE(decode(old, out, error));
  EXPECT_EQ(error, "This replay was made by another version of Smash3D and cannot be played here.");
}

TEST(ReplayFormat, SliderStepsSpanTheRangeExactly) {
  EXPECT_EQ(sliderStepValue(-4, 4, 0), -4.0f);
  EXPECT_EQ(sliderStepValue(-4, 4, kSliderSteps), 4.0f);
  EXPECT_EQ(sliderStepValue(-4, 4, kSliderSteps / 2), 0.0f);
}

}  // namespace
}  // namespace smash::replay
