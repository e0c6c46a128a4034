// The order the screen's widgets are drawn in, which is also the reverse of the order taps reach
// them: the hierarchy depth first (a parent under its children), root objects in creation order,
// siblings by layer and then by their place among the parent's children. Hidden objects and
// everything under them are left out. And the hit test that follows that order.
#pragma once

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace smash {
class World;

class WidgetOrder {
 public:
  /// Every shown widget, bottom first. The returned list lives until the next call.
  const std::vector<Widget*>& collect(const World& world);

 private:
  void visit(GameObject* obj, size_t depth);
  std::vector<Widget*> out_;
  std::vector<std::vector<GameObject*>> siblings_;  // one scratch list per depth
};

/// The widget a tap at (x, y) (pixels, origin bottom-left) reaches among `bottomFirst`, topmost
/// first: a button or slider whose touch rect holds the point, or a shown panel or input-blocking
/// image whose rect holds it (which swallows the tap). Labels let taps through. Null: the tap
/// reaches the arena.
Widget* hitTest(const std::vector<Widget*>& bottomFirst, float x, float y, const CanvasLayout& layout);

}  // namespace smash
