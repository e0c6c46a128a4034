/*
 * Turns script text into words and then into typed values. The quoted flag travels beside each
 * word, so "12" in quotes stays a string while a bare 12 becomes an integer.
 */
#include "platform/harness/script_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace smash::script {

bool tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
  words.clear();
  quoted.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // Whatever follows a backslash is taken as it stands, so \n gives the letter n, not a line
        // break.
        if (c == '\\' && i < line.size()) {
          w += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) return false;
      words.push_back(w);
      quoted.push_back(true);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
      words.push_back(w);
      quoted.push_back(false);
    }
  }
  return true;
}

bool parseValue(const std::string& word, bool quoted, Value& out) {
  if (quoted) {
    out = word;
    return true;
  }
  if (word == "true" || word == "false") {
    out = word == "true";
    return true;
  }
  // On an empty word strtoll would leave *end at 0 and the word would pass as the integer 0.
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long i = std::strtoll(word.c_str(), &end, 10);
  // 1.5 stops at the dot and 9223372036854775808 sets errno, so both go on to strtod.
  if (*end == 0 && errno == 0) {
    out = int64_t(i);
    return true;
  }
  errno = 0;
  double d = std::strtod(word.c_str(), &end);
  if (*end == 0 && errno == 0 && std::isfinite(d)) {
    out = d;
    return true;
  }
  return false;
}

}  // namespace smash::script
