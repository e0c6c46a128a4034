#include "frontend/input_help.h"

#include <string>

#include "platform/core/world.h"
#include "platform/text/languages.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {

// The rows and legends, by their text keys.
struct RowText {
  const char* symbol;
  const char* key;
};
constexpr RowText kTouchRow{"i", "howto.touch"};
constexpr RowText kKeysRow{"Esc", "howto.keys"};
constexpr RowText kPadRow{"Pad", "howto.pad"};
constexpr const char* kLegend = "pause.keys";  // two lines of keys, then two of the pad
constexpr const char* kTouchLegend = "pause.touch";

/// Lines `from` .. `from + count - 1` of `text` (lines end at '\n').
std::string linesOf(const std::string& text, int from, int count) {
  std::string out;
  int line = 0;
  size_t at = 0;
  while (at <= text.size() && line < from + count) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (line >= from) out += (out.empty() ? "" : "\n") + text.substr(at, end - at);
    ++line;
    at = end + 1;
  }
  return out;
}

void write(const Ref<Label>& l, const char* key, const std::string& text) {
  Label* label = l.get();
  if (!label) return;
  label->key = key ? key : "";  // a text that stands as its key follows a change of language
  if (label->text != text) label->text = text;
}

}  // namespace

void InputHelp::update() {
  const PlayerInput& in = world().input();
  const bool keys = in.showKeys(), pad = in.showPad();
  const int state = (keys ? 1 : 0) | (pad ? 2 : 0) | (in.kind == InputKind::Pad ? 4 : 0) | int(text::generation() << 3);
  if (state == shown_) return;  // a quiet frame: nothing to rewrite
  shown_ = state;
  const RowText& row = in.kind == InputKind::Pad && pad ? kPadRow : keys ? kKeysRow : pad ? kPadRow : kTouchRow;
  write(howtosymbol, nullptr, row.symbol);
  write(howtoline, row.key, tr(row.key));
  // The pause legend's first two lines name the keys, its last two the pad's buttons.
  std::string legendText;
  if (keys) legendText = linesOf(tr(kLegend), 0, 2);
  if (pad) legendText += (legendText.empty() ? "" : "\n") + linesOf(tr(kLegend), 2, 2);
  if (legendText.empty()) write(legend, kTouchLegend, tr(kTouchLegend));
  else write(legend, nullptr, legendText);
}

SMASH_REGISTER(InputHelp)

}  // namespace smash
