/*
 * Plays a harness script against the live world, running a batch of lines ahead of a shown frame.
 * A countdown set by a `frames` line holds back reading until those frames are drawn, and the end
 * of the file marks the script finished.
 */
#include "platform/app/window_script.h"

#include <cstdlib>
#include <ostream>
#include <vector>

namespace smash {

WindowScript::WindowScript(World& world, KeyValueStore& store, std::ostream& out, std::ostream& err)
    : harness_(world, store, out, err), err_(err) {}

bool WindowScript::open(const std::string& path) {
  in_.open(path);
  if (!in_) {
    err_ << "smash3d: cannot read script " << path << "\n";
    return false;
  }
  return true;
}

bool WindowScript::beforeFrame(const ScreenMetrics& screen) {
  harness_.setScreen(screen);
  if (waiting_ > 0) {
    --waiting_;
    return true;
  }
  std::string line;
  while (!finished_ && std::getline(in_, line)) {
    ++lineNo_;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    // `frames N` is the window's own: N frames drawn, one a tick (this one among them).
    if (Harness::tokenize(line, words, quoted) && words.size() == 2 && words[0] == "frames" && !quoted[1]) {
      Value v;
      if (Harness::parseValue(words[1], false, v) && std::holds_alternative<int64_t>(v) && std::get<int64_t>(v) >= 0) {
        // This call already lets one of the N frames through, so N - 1 remain: `frames 3` leaves
        // 2, and the fourth call reads on. `frames 0` gives -1, which is reset so that reading
        // continues at once.
        waiting_ = long(std::get<int64_t>(v)) - 1;
        if (waiting_ >= 0) return true;
        waiting_ = 0;
        continue;
      }
    }
    if (!harness_.runLine(line, lineNo_)) return false;
  }
  finished_ = true;
  return true;
}

}  // namespace smash
