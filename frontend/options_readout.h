// The options panels' read-outs: shows each slider's value in the label above it, rewritten only
// when the shown text changes. The scene adds one row per slider.
#pragma once

#include <cstdint>

#include "platform/core/behaviour.h"

namespace smash {

class Label;
class Slider;

class OptionsReadout : public Behaviour {
  SMASH_BEHAVIOUR(OptionsReadout)

 public:
  /// Percent: a value 0..1 as 0..100 %; RangePercent: where the value lies in its slider's range,
  /// as 0..100 % (the arena light, the camera's height); Degrees; Difficulty: Easy, Normal, Hard.
  enum class Kind : uint8_t { Percent, Decimal, Degrees, Difficulty, RangePercent };
  struct Row {
    Ref<Slider> slider;
    Ref<Label> label;
    const char* caption = "";
    Kind kind = Kind::Decimal;
  };
  static constexpr int kMaxRows = 8;
  Row rows[kMaxRows];
  /// Rows in use. A script may set it to anything: only rows that were added are ever read.
  int count = 0;

  /// Adds a row; past kMaxRows the slider goes without a read-out (one log line).
  void add(Slider& s, Label& l, const char* caption, Kind kind);

  void update() override;

  static void describe(ClassBuilder<OptionsReadout>& c) { c.field("count", &OptionsReadout::count); }

 private:
  int added_ = 0;  // rows filled by add(), the bound of every read
};

}  // namespace smash
