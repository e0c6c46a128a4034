/*
 * Flattens the object tree into a bottom-first widget list and finds the widget a tap reaches by
 * walking that list backwards. collect sorts the active roots and visit recurses, adding an
 * object's widgets before its children's. The scratch lists are kept between calls, so their
 * capacity is reused.
 */
#include "platform/ui/widget_order.h"

#include "platform/core/world.h"

namespace smash {
namespace {
int layerOf(const GameObject* o) {
  const Widget* w = o->getComponent<Widget>();
  return w ? w->layer : 0;
}
// Stable and allocation-free; sibling lists are short and nearly always sorted already.
void sortByLayer(std::vector<GameObject*>& v) {
  for (size_t i = 1; i < v.size(); ++i) {
    GameObject* o = v[i];
    int layer = layerOf(o);
    size_t j = i;
    // Strictly greater, so equal layers keep their order: layers 1, 0, 1 become 0, 1, 1 with the
    // two 1s unswapped.
    while (j > 0 && layerOf(v[j - 1]) > layer) {
      v[j] = v[j - 1];
      --j;
    }
    v[j] = o;
  }
}
}  // namespace

const std::vector<Widget*>& WidgetOrder::collect(const World& world) {
  out_.clear();
  if (siblings_.empty()) siblings_.resize(1);
  std::vector<GameObject*>& roots = siblings_[0];
  roots.clear();
  for (GameObject* o : world.objects())
    if (!o->parent() && o->activeInHierarchy()) roots.push_back(o);
  sortByLayer(roots);
  // Indexed afresh at each step because visit may resize siblings_, which can move the inner lists
  // and leave a reference such as roots dangling.
  for (size_t i = 0; i < siblings_[0].size(); ++i) visit(siblings_[0][i], 1);
  return out_;
}

void WidgetOrder::visit(GameObject* obj, size_t depth) {
  for (const auto& c : obj->components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) out_.push_back(w);
  if (obj->children().empty()) return;
  if (siblings_.size() <= depth) siblings_.resize(depth + 1);
  std::vector<GameObject*>& kids = siblings_[depth];
  kids.clear();
  for (GameObject* ch : obj->children())
    if (ch->activeInHierarchy()) kids.push_back(ch);
  sortByLayer(kids);
  for (size_t i = 0; i < siblings_[depth].size(); ++i) visit(siblings_[depth][i], depth + 1);
}

Widget* hitTest(const std::vector<Widget*>& bottomFirst, float x, float y, const CanvasLayout& layout) {
  for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it) {
    Widget* w = *it;
    // Controls are tested by their enlarged touch rect; on a miss the tap goes on to the widgets
    // beneath.
    if (dynamic_cast<Button*>(w) || dynamic_cast<Slider*>(w)) {
      if (layout.touchRectOf(*w).contains(x, y)) return w;
      continue;
    }
    if (!layout.rectOf(*w).contains(x, y)) continue;
    if (dynamic_cast<Panel*>(w)) return w;
    if (auto* im = dynamic_cast<Image*>(w); im && im->blocksInput) return w;
  }
  return nullptr;
}

}  // namespace smash
