/*
 * Turns the widgets on screen into a list a screen reader can use, and writes it as JSON.
 * accessibleControls filters the collected widgets down to buttons and sliders a tap would hit,
 * names each through accessibleCaption and sorts them into reading order; two further functions
 * gather the announced texts. accessibleJson calls all three afresh each time, and nothing is kept
 * between calls.
 */
#include "platform/app/accessible.h"

#include <algorithm>
#include <cctype>

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/harness/json.h"
#include "platform/text/text.h"
#include "platform/ui/widget_order.h"

namespace smash {

namespace {

// Bytes from 0x80 up count as letters, so UTF-8 words pass. A text of four bytes or fewer also
// needs an ASCII letter or digit, which drops a lone symbol: a three-byte arrow is rejected, while
// "x3" is kept.
bool holdsWordOrNumber(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c >= 0x80; }) &&
         !(s.size() <= 4 && std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); }));
}

std::string spoken(const std::string& name) { return isTextKey(name) ? tr(name) : name; }

// Walks depth first, parents before their children, and skips an inactive child together with
// everything below it. The label on the starting object itself is not collected.
void ownLabels(const GameObject& o, std::vector<const Label*>& out) {
  for (const GameObject* c : o.children()) {
    if (!c->activeInHierarchy()) continue;
    if (auto* l = c->getComponent<Label>()) out.push_back(l);
    ownLabels(*c, out);
  }
}

}  // namespace

// For a button, the label texts that pass holdsWordOrNumber come first and its own text is
// appended unfiltered, joined by spaces: labels "Gun" and "3" give "Gun 3". The spoken name is
// used only when both leave nothing.
std::string accessibleCaption(const World& world, const Widget& control) {
  const GameObject& o = control.gameObject();
  if (auto* b = dynamic_cast<const Button*>(&control)) {
    std::vector<const Label*> labels;
    ownLabels(o, labels);
    std::string words;
    for (const Label* l : labels)
      if (holdsWordOrNumber(l->text)) words += (words.empty() ? "" : " ") + l->text;
    if (!b->text.empty()) words += (words.empty() ? "" : " ") + b->text;
    if (!words.empty()) return words;
    return spoken(control.spokenName);
  }
  if (!control.spokenName.empty()) return spoken(control.spokenName);
  // The read-out is found by name: a slider object called "zoom" looks for "zoomlabel". With no
  // such label the bare object name is returned.
  const GameObject* readout = world.findAny(o.name() + "label");
  const Label* l = readout ? readout->getComponent<Label>() : nullptr;
  return l ? l->text : o.name();
}

std::vector<AccessibleControl> accessibleControls(const World& world, const CanvasLayout& layout) {
  WidgetOrder order;
  const std::vector<Widget*>& shown = order.collect(world);
  std::vector<AccessibleControl> out;
  for (const Widget* w : shown) {
    auto* b = dynamic_cast<const Button*>(w);
    auto* s = dynamic_cast<const Slider*>(w);
    if (!b && !s) continue;
    const ScreenRect t = layout.touchRectOf(*w);
    // Only the centre of the touch area is probed, so a control covered just at its edge stays
    // listed.
    if (hitTest(shown, t.x + t.w * 0.5f, t.y + t.h * 0.5f, layout) != w) continue;  // out of a finger's reach
    AccessibleControl c;
    c.name = w->gameObject().name();
    c.slider = s != nullptr;
    c.caption = accessibleCaption(world, *w);
    c.usable = b ? b->interactable : s->interactable;
    if (s) {
      c.value = s->value();
      c.minValue = s->minValue;
      c.maxValue = s->maxValue;
      // Steps are whole units for whole-number sliders, else a twentieth of the range: 0 to 1
      // gives 0.05.
      c.step = s->wholeNumbers ? 1.0f : (s->maxValue - s->minValue) / 20;
    }
    c.css = layout.toCss(layout.rectOf(*w));
    out.push_back(std::move(c));
  }
  // Reading order: rows from the top, a control joining the row whose first control it overlaps
  // by half its height; each row from the left.
  std::stable_sort(out.begin(), out.end(), [](const AccessibleControl& a, const AccessibleControl& b) {
    return a.css.y < b.css.y;
  });
  std::vector<AccessibleControl> ordered;
  for (size_t i = 0; i < out.size();) {
    size_t j = i + 1;
    // The list is sorted by top edge, so the scan can stop at the first control outside the row.
    // With a first control at y 100 and height 40 the middle is 120: a control at 115 joins, one
    // at 120 starts the next row. The limit stays that of the first control, so a row cannot creep
    // downwards as others join.
    const float rowMiddle = out[i].css.y + out[i].css.h * 0.5f;
    while (j < out.size() && out[j].css.y < rowMiddle) ++j;
    std::stable_sort(out.begin() + long(i), out.begin() + long(j),
                     [](const AccessibleControl& a, const AccessibleControl& b) { return a.css.x < b.css.x; });
    for (size_t k = i; k < j; ++k) ordered.push_back(std::move(out[k]));
    i = j;
  }
  return ordered;
}

std::vector<std::string> announcedReadouts(const World& world) {
  std::vector<std::string> out;
  WidgetOrder order;
  for (const Widget* w : order.collect(world))
    if (auto* l = dynamic_cast<const Label*>(w); l && l->announced && !l->text.empty()) out.push_back(l->text);
  return out;
}

// Activity is checked here because the texts are gathered by component type. Unlike the labels
// above, an empty text is still reported.
std::vector<std::string> announcedWorldTexts(const World& world) {
  std::vector<std::string> out;
  std::vector<const WorldText*> texts;
  world.componentsOfType(texts);
  for (const WorldText* t : texts)
    if (t->announced && t->gameObject().activeInHierarchy()) out.push_back(t->text);
  return out;
}

std::string accessibleJson(const World& world, const CanvasLayout& layout) {
  JsonWriter j;
  j.beginObject();
  j.key("controls").beginArray();
  for (const AccessibleControl& c : accessibleControls(world, layout)) {
    j.beginObject();
    j.key("name").value(c.name);
    j.key("kind").value(c.slider ? "slider" : "button");
    j.key("caption").value(c.caption);
    j.key("usable").value(c.usable);
    // The range keys are written for sliders only, so a reader of the JSON has to check "kind"
    // before using them.
    if (c.slider) {
      j.key("value").value(c.value);
      j.key("min").value(c.minValue);
      j.key("max").value(c.maxValue);
      j.key("step").value(c.step);
    }
    j.key("rect").beginArray().value(c.css.x).value(c.css.y).value(c.css.w).value(c.css.h).endArray();
    j.endObject();
  }
  j.endArray();
  j.key("readouts").beginArray();
  for (const std::string& t : announcedReadouts(world)) j.value(t);
  j.endArray();
  j.key("world").beginArray();
  for (const std::string& t : announcedWorldTexts(world)) j.value(t);
  j.endArray();
  j.endObject();
  return j.str();
}

}  // namespace smash
