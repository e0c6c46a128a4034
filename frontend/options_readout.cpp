#include "frontend/options_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/ui/widgets.h"

namespace smash {

void OptionsReadout::add(Slider& s, Label& l, const char* caption, Kind kind) {
  if (added_ >= kMaxRows) {
    Log::line("OptionsReadout: no room for a read-out of " + std::string(caption));
    return;
  }
  rows[added_++] = {&s, &l, caption, kind};
  count = added_;
}

void OptionsReadout::update() {
  char text[64];
  const int shown = std::clamp(count, 0, added_);
  for (int i = 0; i < shown; ++i) {
    const Row& r = rows[i];
    Slider* slider = r.slider.get();
    Label* label = r.label.get();
    if (!slider || !label) continue;
    const float v = slider->value();
    switch (r.kind) {
      case Kind::Percent: std::snprintf(text, sizeof text, "%s  %d%%", r.caption, int(std::lround(v * 100))); break;
      case Kind::Degrees: std::snprintf(text, sizeof text, "%s  %.0f\xC2\xB0", r.caption, double(v)); break;
      case Kind::RangePercent: {
        const float span = slider->maxValue - slider->minValue;
        const float share = span != 0 ? (v - slider->minValue) / span : 0;
        std::snprintf(text, sizeof text, "%s  %d%%", r.caption, int(std::lround(std::clamp(share, 0.0f, 1.0f) * 100)));
        break;
      }
      case Kind::Difficulty:
        std::snprintf(text, sizeof text, "%s  %s", r.caption, v == 0 ? "Easy" : v == 1 ? "Normal" : "Hard");
        break;
      default: std::snprintf(text, sizeof text, "%s  %.2f", r.caption, double(v)); break;
    }
    if (label->text != text) label->text = text;
  }
}

SMASH_REGISTER(OptionsReadout)

}  // namespace smash
