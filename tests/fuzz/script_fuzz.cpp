// libFuzzer target: the harness script reader. Whatever a script line holds, reading it never
// crashes; the words it finds survive being quoted and read again, and every number it reads prints
// and reads back as the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/harness/script_reader.h"

namespace {

std::string quote(const std::string& w) {
  std::string q = "\"";
  for (char c : w) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void checkNumberRoundTrip(const smash::Value& v) {
  char buf[64];
  if (auto* i = std::get_if<int64_t>(&v)) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(*i));
  } else if (auto* d = std::get_if<double>(&v)) {
    std::snprintf(buf, sizeof buf, "%.17g", *d);
  } else {
    return;
  }
  smash::Value back;
  if (!smash::script::parseValue(buf, false, back)) std::abort();
  // An integral decimal prints without a point and reads back as an integer of the same value.
  if (auto* d = std::get_if<double>(&v); d && std::holds_alternative<int64_t>(back)) {
    if (double(std::get<int64_t>(back)) != *d) std::abort();
    return;
  }
  if (back != v) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One script: lines as the harness reads them.
  const std::string script(reinterpret_cast<const char*>(data), size);
  size_t pos = 0;
  std::vector<std::string> words, again;
  std::vector<bool> quoted, quotedAgain;
  while (pos <= script.size()) {
    size_t nl = script.find('\n', pos);
    if (nl == std::string::npos) nl = script.size();
    const std::string line = script.substr(pos, nl - pos);
    pos = nl + 1;
    if (!smash::script::tokenize(line, words, quoted)) continue;
    if (words.size() != quoted.size()) std::abort();
    std::string requoted;
    for (size_t k = 0; k < words.size(); ++k) {
      if (!quoted[k] && (words[k].empty() || words[k].find_first_of(" \t\r") != std::string::npos)) std::abort();
      requoted += (k ? " " : "") + quote(words[k]);
      smash::Value v;
      if (smash::script::parseValue(words[k], quoted[k], v)) {
        if (quoted[k] && std::get<std::string>(v) != words[k]) std::abort();
        checkNumberRoundTrip(v);
      }
    }
    if (!smash::script::tokenize(requoted, again, quotedAgain) || again != words) std::abort();
  }
  return 0;
}
