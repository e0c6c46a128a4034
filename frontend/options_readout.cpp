/*
 * Turns slider values into captioned text for the labels. Rows are filled by add, and update then
 * goes through them every frame: it formats the value by the row's kind, puts it into a translated
 * form together with the caption, and writes the label if the text differs. Because the texts are
 * looked up afresh each time, a change of language shows without further calls.
 */
#include "frontend/options_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {

void OptionsReadout::add(Slider& s, Label& l, const char* caption, Kind kind) {
  if (added_ >= kMaxRows) {
    Log::line("OptionsReadout: no room for a read-out of " + std::string(caption));
    return;
  }
  // The caption pointer is kept, not its characters, so it must outlive the row; a string literal
  // does.
  rows[added_++] = {&s, &l, caption, kind};
  count = added_;
}

void OptionsReadout::update() {
  char value[32];
  // Scripts can write count, so it is bounded by the rows really added: with three rows, a count
  // of 50 reads three and -1 reads none.
  const int shown = std::clamp(count, 0, added_);
  for (int i = 0; i < shown; ++i) {
    const Row& r = rows[i];
    Slider* slider = r.slider.get();
    Label* label = r.label.get();
    if (!slider || !label) continue;
    const float v = slider->value();
    // The caption is a text key; the value is written as the language writes it.
    const char* form = "options.decimal";
    std::string shown;
    switch (r.kind) {
      case Kind::Percent:
        form = "options.percent";
        // Rounded, not cut off: 0.456 shows as 46, where a plain cast would give 45.
        std::snprintf(value, sizeof value, "%d", int(std::lround(v * 100)));
        break;
      case Kind::RangePercent: {
        // Where the value lies in its slider's range.
        form = "options.percent";
        const float span = slider->maxValue - slider->minValue;
        // With a range of 1 to 5, a value of 2 gives (2 - 1) / 4 = 0.25, shown as 25. A range of
        // no width gives 0 instead of a division by zero.
        const float share = span != 0 ? (v - slider->minValue) / span : 0;
        std::snprintf(value, sizeof value, "%d", int(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)));
        break;
      }
      case Kind::Degrees:
        form = "options.degrees";
        std::snprintf(value, sizeof value, "%.0f", double(v));
        break;
      case Kind::Difficulty:
        form = "options.choice";
        // The comparison is exact: anything other than 0 or 1 reads as hard, including a value in
        // between.
        std::snprintf(value, sizeof value, "%s", tr(v == 0 ? "options.easy" : v == 1 ? "options.normal" : "options.hard").c_str());
        break;
      default: {
        std::snprintf(value, sizeof value, "%.2f", double(v));
        // "1.50" as "1,50" where the language writes a decimal comma.
        if (char* point = std::strchr(value, '.')) {
          shown = value;
          shown.replace(size_t(point - value), 1, tr("number.decimal_point"));
        }
        break;
      }
    }
    // Only the decimal case fills the string, and only if it found a point; the other kinds use
    // the buffer as it stands.
    if (shown.empty()) shown = value;
    std::string text = tr(form, {{"caption", tr(r.caption)}, {"value", shown}});
    if (label->text != text) label->text = std::move(text);
  }
}

SMASH_REGISTER(OptionsReadout)

}  // namespace smash
