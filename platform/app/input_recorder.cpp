#include "platform/app/input_recorder.h"

#include <cstdio>
#include <cstdlib>

#include <charconv>
#include <ostream>

namespace smash {

void InputRecorder::begin(uint64_t seed, std::string_view scene) {
  out_ << "# A session recorded by smash3d --record. Replay it with:\n"
       << "#   smash3d --headless --seed " << seed << " --memory-store --script THIS_FILE\n"
       << "# (with the store the session started from, for the same path through the game)\n";
  out_ << "load ";
  writeWord(out_, scene);
  out_ << "\n";
  out_.flush();
  pendingFrames_ = 0;
}

void InputRecorder::flushFrames() {
  if (pendingFrames_ > 0) out_ << "frames " << pendingFrames_ << "\n";
  pendingFrames_ = 0;
}

void InputRecorder::press(std::string_view button) {
  flushFrames();
  out_ << "press ";
  writeWord(out_, button);
  out_ << "\n";
  out_.flush();
}

void InputRecorder::slider(std::string_view slider, float value) {
  flushFrames();
  out_ << "slider ";
  writeWord(out_, slider);
  out_ << " ";
  writeExact(out_, value);
  out_ << "\n";
  out_.flush();
}

void InputRecorder::finish() {
  flushFrames();
  out_.flush();
}

void InputRecorder::writeWord(std::ostream& out, std::string_view w) {
  bool plain = !w.empty() && w[0] != '#';
  for (char c : w)
    if (c == ' ' || c == '\t' || c == '"' || c == '\\') plain = false;
  if (plain) {
    out << w;
    return;
  }
  out << '"';
  for (char c : w) {
    if (c == '"' || c == '\\') out << '\\';
    out << c;
  }
  out << '"';
}

void InputRecorder::writeExact(std::ostream& out, float v) {
  // The float's exact value as a double, in the shortest fixed notation that reads back as that
  // double: the harness parses a double and narrows it, which then gives this float again.
  // (No floating-point to_chars in the web's C++ library: search the digits with snprintf.)
  char buf[400];
  int n = 0;
  for (int digits = 0; digits <= 60; ++digits) {
    n = std::snprintf(buf, sizeof buf, "%.*f", digits, double(v));
    if (std::strtod(buf, nullptr) == double(v)) break;
  }
  out.write(buf, n);
}

}  // namespace smash
