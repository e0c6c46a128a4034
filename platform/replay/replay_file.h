// Replay files (`.smash3d-replay`): read with a bound on their size, written whole or not at all.
#pragma once

#include <string>

#include "platform/replay/replay_format.h"

namespace smash::replay {

inline constexpr std::string_view kFileExtension = ".smash3d-replay";

/// Reads and checks a replay file ("-": standard input) holding the replay's bytes or its link;
/// false with one clear sentence in `error` (naming no path: the caller says which file).
bool readFile(const std::string& path, Replay& out, std::string& error);
/// Writes `bytes` to a temporary file beside `path` and renames it over; false with a reason.
bool writeFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace smash::replay
