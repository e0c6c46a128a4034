// Reading a harness script line: words (double-quoted words keep their spaces; \" and \\ escape)
// and argument values. Knows nothing of the world, so the fuzz target can take it on its own.
#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.h"

namespace smash::script {

/// Splits a command line into words; false when a quote is left open.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted);
/// Reads an argument: integer, finite decimal, true/false, or (quoted) string; false otherwise.
bool parseValue(const std::string& word, bool quoted, Value& out);

}  // namespace smash::script
