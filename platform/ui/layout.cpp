#include "platform/ui/layout.h"

#include <algorithm>

namespace smash {

CanvasLayout CanvasLayout::forScreen(float w, float h) {
  CanvasLayout l;
  l.screenW = std::max(w, 1.0f);
  l.screenH = std::max(h, 1.0f);
  l.scale = std::min(l.screenW / kRefWidth, l.screenH / kRefHeight);
  return l;
}

ScreenRect CanvasLayout::rectOf(const Widget& w) const {
  ScreenRect parent{0, 0, screenW, screenH};
  for (GameObject* p = w.gameObject().parent(); p; p = p->parent()) {
    if (auto* pw = p->getComponent<Widget>()) {
      parent = rectOf(*pw);
      break;
    }
  }
  const UiRect& r = w.rect;
  float sw = r.size.x * scale, sh = r.size.y * scale;
  float ax = parent.x + parent.w * r.anchor.x + r.offset.x * scale;
  float ay = parent.y + parent.h * r.anchor.y + r.offset.y * scale;
  return {ax - sw * r.pivot.x, ay - sh * r.pivot.y, sw, sh};
}

}  // namespace smash
