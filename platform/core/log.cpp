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
constexpr size_t kMaxKept = 100000;  // a runaway loop must not eat the memory
}  // namespace

void Log::line(std::string_view text) {
  LogState& s = state();
  std::string l(text);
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
