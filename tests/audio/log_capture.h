// Collects the audio layer's log lines for the duration of a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_log.h"

namespace smash::audio {

// Redirects the audio log into a list from construction to destruction, so a test can count or
// search its lines. The list is one static shared by all instances: constructing another clears
// it, and destroying either removes the handler.
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    setLogHandler([](std::string_view line) { lines().emplace_back(line); });
  }
  ~LogCapture() { setLogHandler(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  static std::vector<std::string>& lines() {
    static std::vector<std::string> captured;
    return captured;
  }
  bool contains(std::string_view text) const {
    for (const std::string& l : lines()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace smash::audio
