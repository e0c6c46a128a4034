// Writes a player's session as a harness script (`load`, `frames N`, `press NAME`,
// `slider NAME VALUE`), so that `smash3d --headless --seed S --script FILE` replays it: every
// input lands between the same two frames as it did on screen, and slider values are written
// exactly, so the replay takes the same path bit for bit.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace smash {

class InputRecorder {
 public:
  /// Writes to `out`, which must outlive the recorder.
  explicit InputRecorder(std::ostream& out) : out_(out) {}
  ~InputRecorder() { finish(); }

  /// The first lines: how to replay, and the scene the session starts in.
  void begin(uint64_t seed, std::string_view scene);
  /// One rendered frame has run.
  void frameDone() { ++pendingFrames_; }
  void press(std::string_view button);
  void slider(std::string_view slider, float value);
  /// Writes the frames run since the last input (also on destruction).
  void finish();

  /// A name as one harness word: plain when it can be, else double-quoted with \" and \\.
  static void writeWord(std::ostream& out, std::string_view word);
  /// A float as a decimal that reads back as exactly the same float.
  static void writeExact(std::ostream& out, float v);

 private:
  void flushFrames();
  std::ostream& out_;
  long pendingFrames_ = 0;
};

}  // namespace smash
