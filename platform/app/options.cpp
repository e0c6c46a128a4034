/*
 * Turns the command line into a LaunchOptions in two stages: a loop reads the arguments and checks
 * their values one at a time, then a row of checks refuses options that do not fit together. Small
 * parsers that refuse trailing characters do the number work, and a refusal in either stage puts
 * one line in `error` and returns false. startingInput turns the parsed input kind into the state
 * a face starts with.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/app/launch.h"

namespace smash {

namespace {

// These bound --viewport, --width and --height, and kMaxSide also caps a single inset.
constexpr unsigned long kMinSide = 64, kMaxSide = 16384;  // window or viewport, CSS pixels

bool parseWhole(const std::string& v, unsigned long long& n) {
  char* end = nullptr;
  // strtoull reports overflow through errno and does not clear it on success, so an old value must
  // go first.
  errno = 0;
  n = std::strtoull(v.c_str(), &end, 10);
  // The pointer test refuses "12a", errno a number too big for the type. Signs are refused by hand
  // because strtoull takes them: "-1" would come back as the largest value. Empty text also leaves
  // `*end` at 0, hence the first test.
  return !v.empty() && *end == 0 && errno == 0 && v[0] != '-' && v[0] != '+';
}

/// "390x844": two whole numbers of CSS pixels within the sides a window can have.
bool parseViewport(const std::string& v, int& w, int& h) {
  // Splits at the first x, so "390x844x2" fails on its second half, "844x2". `w` and `h` are
  // written only when both sides pass.
  size_t x = v.find('x');
  if (x == std::string::npos) return false;
  unsigned long long a = 0, b = 0;
  if (!parseWhole(v.substr(0, x), a) || !parseWhole(v.substr(x + 1), b)) return false;
  if (a < kMinSide || a > kMaxSide || b < kMinSide || b > kMaxSide) return false;
  w = int(a);
  h = int(b);
  return true;
}

/// "47,0,34,0": four insets (top, right, bottom, left) of CSS pixels, none negative.
bool parseInsets(const std::string& v, SafeInsets& out) {
  float values[4];
  std::istringstream in(v);
  std::string part;
  int n = 0;
  while (std::getline(in, part, ',')) {
    // A fifth part must stop here, before it is written past the end of `values`. The empty test
    // refuses gaps such as "47,,34,0".
    if (n == 4 || part.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(part.c_str(), &end);
    // strtod also reads "nan" and "inf", which the finite test refuses.
    if (*end != 0 || errno != 0 || !std::isfinite(d) || d < 0 || d > kMaxSide) return false;
    values[n++] = float(d);
  }
  // getline gives no empty part after a last comma, so "47,0,34,0," also counts four and needs the
  // second test. With `n` at 4 the text cannot be empty, so back() has a character to read.
  if (n != 4 || v.back() == ',') return false;
  out = {values[0], values[1], values[2], values[3]};
  return true;
}

}  // namespace

PlayerInput startingInput(const LaunchOptions& opts, InputKind faceDefault, bool keyboardAtStart) {
  PlayerInput in;
  in.kind = opts.inputGiven ? opts.input : faceDefault;
  // A start as touch with `keyboardAtStart` true still counts the keyboard as used; a start as
  // keyboard counts it whatever the face passes.
  in.keyboardUsed = keyboardAtStart || in.kind == InputKind::Keyboard;
  in.padConnected = in.kind == InputKind::Pad;
  return in;
}

std::string usageText() {
  return "usage: smash3d [--verbose] [--seed N] [--store PATH | --memory-store] [--developer] [--reduced-motion]\n"
         "               [--scene NAME] [--record FILE] [--script FILE] [--screenshot FILE.png --frames N]\n"
         "               [--viewport WxH] [--safe-area TOP,RIGHT,BOTTOM,LEFT] [--input touch|keyboard|pad]\n"
         "               [--lights-per-pixel] [--lang TAG]\n"
         "       smash3d --bench LEVEL|intro [--bench-seconds S] [--difficulty D] [--seed N]\n"
         "       smash3d --headless [--seed N] [--store PATH | --memory-store] [--developer] [--reduced-motion]\n"
         "               [--viewport WxH] [--safe-area TOP,RIGHT,BOTTOM,LEFT] [--input touch|keyboard|pad]\n"
         "               [--lang TAG] --script FILE|- [--save-replay FILE]\n"
         "       smash3d [--headless [--script FILE|-]] --replay FILE.smash3d-replay\n"
         "  --save-replay writes the script's session in the game scene as a replay; --replay plays\n"
         "  one (headless: to its end, or as a script of frames and dump lines says, then one dump).\n"
         "  --viewport and --safe-area are CSS pixels: the window's (or the harness's) screen and\n"
         "  the insets of a phone's notch and home bar, laid out as a phone's browser would.\n"
         "  --reduced-motion: the system asks for less motion; the game starts with reduced motion on\n"
         "  until the player chooses on the Comfort panel.\n"
         "  --input starts the game as played by touch, mouse and keyboard, or a gamepad (the help\n"
         "  it shows); the input the player then uses wins.\n";
}

bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& o, std::string& error) {
  // Steps `i` onto the value, so the loop goes on after it. The value is taken as it stands: in
  // "--script --verbose" the script is named "--verbose".
  auto needValue = [&](size_t& i, std::string& out) {
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  // The defaults, 20 seconds and difficulty 2, look the same as given values, so these flags
  // remember whether the options appeared.
  bool benchSecondsGiven = false, difficultyGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--developer") o.developer = true;
    else if (a == "--lights-per-pixel") o.lightsPerPixel = true;
    else if (a == "--reduced-motion") o.reducedMotion = true;
    else if (a == "--memory-store") o.memoryStore = true;
    else if (a == "--store") {
      if (!needValue(i, o.storePath)) return false;
      // An unset shell variable ("--store $FILE") must not quietly become the player's own store.
      if (o.storePath.empty()) {
        error = "--store needs a file path, got an empty one (the default store is used only without --store)";
        return false;
      }
    }
    else if (a == "--script") { if (!needValue(i, o.script)) return false; }
    else if (a == "--lang") { if (!needValue(i, o.language)) return false; }
    else if (a == "--device-lang") { if (!needValue(i, o.deviceLanguage)) return false; }
    else if (a == "--record") { if (!needValue(i, o.record)) return false; }
    else if (a == "--replay") { if (!needValue(i, o.replay)) return false; }
    else if (a == "--save-replay") { if (!needValue(i, o.saveReplay)) return false; }
    else if (a == "--screenshot") { if (!needValue(i, o.screenshot)) return false; }
    else if (a == "--scene") { if (!needValue(i, o.scene)) return false; }
    else if (a == "--viewport") {
      if (!needValue(i, v)) return false;
      if (!parseViewport(v, o.width, o.height)) {
        error = "--viewport needs WIDTHxHEIGHT in whole CSS pixels from " + std::to_string(kMinSide) + " to " +
                std::to_string(kMaxSide) + ", got \"" + v + "\"";
        return false;
      }
    } else if (a == "--safe-area") {
      if (!needValue(i, v)) return false;
      if (!parseInsets(v, o.safeArea)) {
        error = "--safe-area needs TOP,RIGHT,BOTTOM,LEFT in CSS pixels (four numbers, none negative), got \"" + v +
                "\"";
        return false;
      }
    } else if (a == "--input") {
      if (!needValue(i, v)) return false;
      if (!inputKindFromName(v, o.input)) {
        error = "--input needs touch, keyboard or pad, got \"" + v + "\"";
        return false;
      }
      o.inputGiven = true;
    } else if (a == "--bench-seconds") {
      if (!needValue(i, v)) return false;
      char* end = nullptr;
      double sec = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != 0 || !std::isfinite(sec) || sec <= 0 || sec > 3600) {
        error = "--bench-seconds needs a number of seconds above 0 and at most 3600, got \"" + v + "\"";
        return false;
      }
      o.benchSeconds = sec;
      benchSecondsGiven = true;
    } else if (a == "--bench" && i + 1 < args.size() && args[i + 1] == "intro") {
      // The light show before Play is pressed, on level 1.
      ++i;
      // The level must be above 0, since the checks below read 0 as no bench. A --bench with
      // another value goes to the number branch further down.
      o.benchLevel = 1;
      o.benchIntro = true;
    } else if (a == "--seed" || a == "--frames" || a == "--width" || a == "--height" || a == "--bench" ||
               a == "--difficulty") {
      if (!needValue(i, v)) return false;
      unsigned long long n = 0;
      if (!parseWhole(v, n)) {
        error = a + (a == "--bench" ? " needs a level number or intro" : " needs a whole number") + ", got \"" + v + "\"";
        return false;
      }
      // The seed is taken before the range tests and may use the full range. The others must be at
      // most 100000000, with tighter limits for sides (64 to 16384), bench levels (1 to 9999) and
      // difficulty (0 to 2). --frames 0 passes here.
      if (a == "--seed") { o.seed = n; o.seedGiven = true; }
      else if (n > 100000000ull || ((a == "--width" || a == "--height") && (n < kMinSide || n > kMaxSide)) ||
               (a == "--bench" && (n < 1 || n > 9999)) || (a == "--difficulty" && n > 2)) {
        error = a + " value " + v + " is out of range";
        return false;
      }
      else if (a == "--frames") o.frames = long(n);
      else if (a == "--bench") o.benchLevel = int(n);
      else if (a == "--difficulty") { o.benchDifficulty = int(n); difficultyGiven = true; }
      else if (a == "--width") o.width = int(n);
      else o.height = int(n);
    } else {
      error = "unknown argument \"" + a + "\"";
      return false;
    }
  }
  // Checks between options wait until the loop is done, so the order of the arguments makes no
  // difference to them.
  if (o.memoryStore && !o.storePath.empty()) {
    error = "--store and --memory-store cannot be used together";
    return false;
  }
  if (!o.replay.empty() && !o.saveReplay.empty()) {
    error = "--replay plays a replay and --save-replay records one: use one of them";
    return false;
  }
  if (!o.saveReplay.empty() && !o.headless) {
    error = "--save-replay records a harness script's session: it needs --headless";
    return false;
  }
  if (!o.replay.empty() && (!o.record.empty() || o.benchLevel > 0 || !o.scene.empty())) {
    error = "--replay plays the replay alone; drop --record, --bench and --scene";
    return false;
  }
  if (o.headless && o.script.empty() && o.replay.empty()) {
    error = "--headless needs --script FILE (or - for standard input)";
    return false;
  }
  if (o.benchLevel == 0 && (benchSecondsGiven || difficultyGiven)) {
    error = std::string(benchSecondsGiven ? "--bench-seconds" : "--difficulty") + " needs --bench LEVEL";
    return false;
  }
  if (o.benchLevel > 0) {
    if (o.headless) {
      error = "--bench opens the window; it cannot be used with --headless";
      return false;
    }
    if (!o.storePath.empty() || !o.scene.empty() || !o.record.empty() || !o.script.empty()) {
      error = "--bench plays from a memory store in the game scene; drop --store, --scene, --record and --script";
      return false;
    }
    // A bench ends up on a memory store whether or not --memory-store was given; a --store path
    // was refused just above.
    o.memoryStore = true;
  }
  // `frames` starts at 0, so leaving --frames out and giving 0 are refused alike.
  if (!o.screenshot.empty() && o.frames <= 0) {
    error = "--screenshot needs --frames N";
    return false;
  }
  const SafeInsets& s = o.safeArea;
  // At the default 540x960, left plus right must stay below 270 and top plus bottom below 480:
  // "47,0,34,0" takes 81 of the height and passes.
  if (s.left + s.right >= float(o.width) / 2 || s.top + s.bottom >= float(o.height) / 2) {
    error = "--safe-area leaves less than half of the " + std::to_string(o.width) + "x" + std::to_string(o.height) +
            " screen to play on";
    return false;
  }
  return true;
}

}  // namespace smash
