#include "frontend/input_help.h"

#include <string>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {

// The texts, in one place.
struct RowText {
  const char* symbol;
  const char* text;
};
constexpr RowText kTouchRow{"i", "Hold any power-up button to read what it does and what it costs; tap a dimmed one "
                                 "to learn how to earn it."};
constexpr RowText kKeysRow{"Esc", "Keys: Space starts, the arrow keys steer, Escape pauses."};
constexpr RowText kPadRow{"Pad", "Pad: the stick steers, A presses Play or Continue, Start pauses."};
constexpr const char* kKeysLegend =
    "Keys: \u2190 \u2192 or A D steer \u00b7 1-8 power-ups\n"
    "P or Esc pause \u00b7 Space or Enter: Play, Continue";
constexpr const char* kPadLegend =
    "Pad: the stick steers \u00b7 Start pauses\n"
    "A B LB RB X Y LT Back: the power-ups 1-8";
constexpr const char* kTouchLegend = "Hold a power-up button to read what it does and what it costs.";

void write(const Ref<Label>& l, const std::string& text) {
  if (Label* label = l.get(); label && label->text != text) label->text = text;
}

}  // namespace

void InputHelp::update() {
  const PlayerInput& in = world().input();
  const bool keys = in.showKeys(), pad = in.showPad();
  const int state = (keys ? 1 : 0) | (pad ? 2 : 0) | (in.kind == InputKind::Pad ? 4 : 0);
  if (state == shown_) return;  // a quiet frame: nothing to rewrite
  shown_ = state;
  const RowText& row = in.kind == InputKind::Pad && pad ? kPadRow : keys ? kKeysRow : pad ? kPadRow : kTouchRow;
  write(howtosymbol, row.symbol);
  write(howtoline, row.text);
  std::string legendText;
  if (keys) legendText = kKeysLegend;
  if (pad) legendText += (legendText.empty() ? "" : "\n") + std::string(kPadLegend);
  if (legendText.empty()) legendText = kTouchLegend;
  write(legend, legendText);
}

SMASH_REGISTER(InputHelp)

}  // namespace smash
