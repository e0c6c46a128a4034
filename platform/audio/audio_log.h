// Where the audio layer's warnings go. The audio library sits below the engine, so it cannot use
// the engine's debug log directly; the engine routes these lines into it with setLogHandler.
#pragma once

#include <string_view>

namespace smash::audio {

using LogHandler = void (*)(std::string_view line);

/// Sends every audio warning line to `handler` (nullptr = standard error, the default).
void setLogHandler(LogHandler handler);
/// Writes one warning line, e.g. "Audio: clip 'x' is empty, not played".
void logLine(std::string_view line);

}  // namespace smash::audio
