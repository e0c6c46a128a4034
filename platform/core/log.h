// The debug log: single lines, no levels. Kept in memory for tests and the harness's dump, and
// echoed to stderr when the process runs with --verbose. Memory is bounded: the newest 2048 lines
// are kept (older ones are dropped a half at a time) and a line is cut at 1024 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace smash {

class Log {
 public:
  /// Appends one line (a line break inside is replaced by a space).
  static void line(std::string_view text);
  /// Lines written since the last take, in order; empties the buffer.
  static std::vector<std::string> take();
  /// Every line since the last clear (tests read it without consuming the harness's share).
  static const std::vector<std::string>& all();
  static bool contains(std::string_view text);
  static void clear();
  static void setEcho(bool toStderr);
};

}  // namespace smash
