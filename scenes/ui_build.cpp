/*
 * Builds UI widgets as objects under a given parent and hands them back for further setup. The
 * widget builders go through `child`, add one component and copy the caller's rect into it;
 * `modal` is made of two nested panels. Landscape and left-handed places are added afterwards to a
 * widget that already has its basic rect.
 */
#include "scenes/ui_build.h"

#include "platform/core/world.h"
#include "platform/text/text.h"

namespace smash::ui {

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  return o;
}

UiRect at(float ax, float ay, float w, float h) {
  UiRect r;
  r.anchor = {ax, ay};
  r.size = {w, h};
  return r;
}

// One point serves as both anchor and pivot, so corner meets corner: pinned(1, 1, -20, -20, 200,
// 132) ends 20 units in from the parent's right and top edges.
UiRect pinned(float ax, float ay, float ox, float oy, float w, float h) {
  UiRect r;
  r.anchor = {ax, ay};
  r.pivot = {ax, ay};
  r.offset = {ox, oy};
  r.size = {w, h};
  return r;
}

namespace {
// A caption as the builders take it: a text key shows its text in the player's language (and
// remembers the key, so the text follows a change of language); anything else shows as it is.
void setCaption(const std::string& caption, std::string& text, std::string& key) {
  if (isTextKey(caption)) {
    key = caption;
    text = tr(caption);
  } else {
    text = caption;
  }
}
}  // namespace

Label& label(World& w, GameObject* parent, const char* name, const std::string& text, UiRect rect, float size,
             Color color, bool bold) {
  auto& l = child(w, parent, name)->addComponent<Label>();
  setCaption(text, l.text, l.key);
  l.rect = rect;
  l.fontSize = size;
  l.color = color;
  l.bold = bold;
  return l;
}

Button& button(World& w, GameObject* parent, const char* name, const std::string& caption, UiRect rect,
               std::function<void()> onClick, Color color, float fontSize) {
  auto& b = child(w, parent, name)->addComponent<Button>();
  setCaption(caption, b.text, b.key);
  b.rect = rect;
  b.onClick = std::move(onClick);
  b.color = color;
  b.fontSize = fontSize;
  return b;
}

GameObject* panel(World& w, GameObject* parent, const char* name, UiRect rect, Color background, int layer) {
  GameObject* o = child(w, parent, name);
  auto& p = o->addComponent<Panel>();
  p.rect = rect;
  p.background = background;
  p.layer = layer;
  return o;
}

GameObject* modal(World& w, GameObject* parent, const char* name, const char* cardName, UiRect cardRect, float dim,
                  int layer, GameObject*& card) {
  GameObject* scrim = panel(w, parent, name, {}, Color{0, 0, 0, dim}, layer);
  scrim->getComponent<Panel>()->fillsScreen = true;
  // The card's parent is the scrim, so its layer 0 ranks it among the scrim's children only, while
  // `layer` places the whole modal among its siblings.
  card = panel(w, scrim, cardName, cardRect, kCard, 0);
  return scrim;
}

Image& backdrop(World& w, GameObject* parent, const char* name, Color color, int layer, bool blocksInput) {
  auto& im = child(w, parent, name)->addComponent<Image>();
  im.fillsScreen = true;
  im.color = color;
  im.layer = layer;
  im.blocksInput = blocksInput;
  return im;
}

void landscape(GameObject* o, UiRect rect) {
  if (auto* widget = o->getComponent<Widget>()) widget->landscapeRect = rect;
}

// Anchor and pivot flip about the middle and the offset changes sign; y and size stay. An anchor x
// of 0.25 with offset 30 becomes 0.75 with offset -30.
UiRect mirrored(UiRect r) {
  r.anchor.x = 1 - r.anchor.x;
  r.pivot.x = 1 - r.pivot.x;
  r.offset.x = -r.offset.x;
  return r;
}

// Copies the rects as they are now: call it once `rect` and `landscapeRect` are final, since later
// changes to them don't reach the mirrored ones. A widget with no landscape rect gets no
// left-handed landscape rect here.
void mirrorForLeftHand(Widget& widget) {
  widget.leftRect = mirrored(widget.rect);
  if (widget.landscapeRect) widget.leftLandscapeRect = mirrored(*widget.landscapeRect);
}

}  // namespace smash::ui
