/*
 * Applies taps, holds and drags to controls, and rewrites keyed texts in the current language. The
 * input operations run no callback on a hidden widget and return whether they took the input. A
 * drag goes through setValue, which leaves range and rounding to setValueWithoutNotify.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/text/text.h"

namespace smash {

void retranslate(World& world) {
  std::vector<Label*> labels;
  world.componentsOfType(labels);
  for (Label* l : labels)
    if (!l->key.empty()) l->text = tr(l->key);
  std::vector<Button*> buttons;
  world.componentsOfType(buttons);
  for (Button* b : buttons)
    if (!b->key.empty()) b->text = tr(b->key);
}

bool Button::press() {
  if (!visible()) return false;
  if (!interactable) {
    if (onRefused) onRefused();
    return false;
  }
  pressFeedback = 4;
  if (onClick) onClick();
  return true;
}

bool Button::longPress() {
  if (!visible() || !onLongPress) return false;
  onLongPress();
  return true;
}

bool Slider::grab() {
  if (!visible() || !interactable) return false;
  if (onGrab) onGrab();
  return true;
}

void Slider::setValueWithoutNotify(float v) {
  if (!std::isfinite(v)) return;
  // std::clamp needs lo <= hi, so the ends are sorted first: a range from 10 to 0 turns 12 into
  // 10.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  value_ = v;
}

void Slider::setValue(float v) {
  float before = value_;
  setValueWithoutNotify(v);
  // Compared after clamping, so pushing past an end already reached reports nothing: at 1 in 0..1,
  // 1.4 stays silent.
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

bool Slider::drag(float v) {
  if (!visible() || !interactable || !std::isfinite(v)) return false;
  setValue(v);
  return true;
}

}  // namespace smash
