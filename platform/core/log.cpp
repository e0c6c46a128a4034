#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace smash {
namespace {
struct LogState {
  std::vector<std::string> all;
  size_t taken = 0;
  bool echo = false;
};
LogState& state() {
  static LogState s;
  return s;
}
// The log lives for the whole process and nobody drains it on the windowed faces: it keeps the
// newest lines only, each cut to a sane length, so a game left running for hours (or a script
// logging in a loop) holds its memory flat. Well above what one test or one dump interval writes.
constexpr size_t kMaxKept = 2048;
constexpr size_t kMaxLineBytes = 1024;
}  // namespace

void Log::line(std::string_view text) {
  LogState& s = state();
  std::string l;
  if (text.size() > kMaxLineBytes) {
    size_t cut = kMaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    l.assign(text.substr(0, cut));
    l += "...";
  } else {
    l.assign(text);
  }
  std::replace(l.begin(), l.end(), '\n', ' ');
  if (s.echo) std::fprintf(stderr, "%s\n", l.c_str());
  if (s.all.size() >= kMaxKept) {
    size_t drop = kMaxKept / 2;
    s.all.erase(s.all.begin(), s.all.begin() + long(drop));
    s.taken = s.taken > drop ? s.taken - drop : 0;
  }
  s.all.push_back(std::move(l));
}

std::vector<std::string> Log::take() {
  LogState& s = state();
  std::vector<std::string> out(s.all.begin() + long(s.taken), s.all.end());
  s.taken = s.all.size();
  return out;
}

const std::vector<std::string>& Log::all() { return state().all; }

bool Log::contains(std::string_view text) {
  const auto& a = state().all;
  return std::find(a.begin(), a.end(), text) != a.end();
}

void Log::clear() {
  state().all.clear();
  state().taken = 0;
}

void Log::setEcho(bool toStderr) { state().echo = toStderr; }

}  // namespace smash
