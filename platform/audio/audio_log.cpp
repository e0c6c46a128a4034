/*
 * One process-wide handler pointer picks where logLine writes; a handler gets the line without a
 * trailing newline.
 */
#include "platform/audio/audio_log.h"

#include <cstdio>

namespace smash::audio {
namespace {
LogHandler g_handler = nullptr;
}

void setLogHandler(LogHandler handler) { g_handler = handler; }

void logLine(std::string_view line) {
  if (g_handler) {
    g_handler(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace smash::audio
