// A harness script played in a window (desktop --script FILE): its commands run on the live game
// between shown frames, `frames N` lets N frames be drawn, and a dump prints to standard output.
// For pictures of any state of the game (--screenshot is taken once the script has run).
#pragma once

#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/harness/harness.h"

namespace smash {

class WindowScript {
 public:
  WindowScript(World& world, KeyValueStore& store, std::ostream& out, std::ostream& err);
  /// False, with one line on the error stream, when the file cannot be read.
  bool open(const std::string& path);
  /// Before each shown frame: runs the commands due now. False at a bad line (reported).
  bool beforeFrame(const ScreenMetrics& screen);
  bool finished() const { return finished_; }
  Harness& harness() { return harness_; }

 private:
  Harness harness_;
  std::ostream& err_;
  std::ifstream in_;
  long waiting_ = 0;
  int lineNo_ = 0;
  bool finished_ = false;
};

}  // namespace smash
