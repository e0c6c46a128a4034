/*
 * Computes where widgets lie on a screen. forScreen() turns the screen's size, insets and the
 * global layout preferences into a safe area, an orientation and one scale; rectOf() then places a
 * widget inside its parent, with placeOf() choosing which of its rectangles applies. Rectangles
 * are in device pixels with y upwards, until toCss() converts them. The preferences are copied in,
 * so a change to them needs a new layout.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace smash {

// Size is converted to device pixels here, but the insets stay in CSS pixels until forScreen()
// multiplies them.
ScreenMetrics ScreenMetrics::css(float w, float h, float ratio, SafeInsets insets) {
  ScreenMetrics s;
  s.pixelRatio = ratio > 0 && std::isfinite(ratio) ? ratio : 1;
  s.width = w * s.pixelRatio;
  s.height = h * s.pixelRatio;
  s.insets = insets;
  return s;
}

CanvasLayout CanvasLayout::forScreen(float w, float h) {
  ScreenMetrics s;
  s.width = w;
  s.height = h;
  return forScreen(s);
}

CanvasLayout CanvasLayout::forScreen(const ScreenMetrics& s) {
  CanvasLayout l;
  l.screen = s;
  if (!(l.screen.pixelRatio > 0) || !std::isfinite(l.screen.pixelRatio)) l.screen.pixelRatio = 1;
  l.screenW = std::max(s.width, 1.0f);
  l.screenH = std::max(s.height, 1.0f);
  const float k = l.screen.pixelRatio;
  // Insets that leave no room (a script's or a page's absurd values) are dropped rather than
  // laying the UI out on nothing.
  auto clampInset = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
  float top = clampInset(s.insets.top) * k, right = clampInset(s.insets.right) * k;
  float bottom = clampInset(s.insets.bottom) * k, left = clampInset(s.insets.left) * k;
  // On a screen 1000 wide, insets of 300 and 250 exceed 500 together, so both are dropped.
  if (left + right > l.screenW * 0.5f) left = right = 0;
  if (top + bottom > l.screenH * 0.5f) top = bottom = 0;
  l.safe = {left, bottom, l.screenW - left - right, l.screenH - top - bottom};
  l.landscape = l.safe.w > l.safe.h;
  const float refW = l.landscape ? kRefHeight : kRefWidth, refH = l.landscape ? kRefWidth : kRefHeight;
  // The smaller ratio wins, so the whole reference canvas fits in both directions.
  l.scale = std::min(l.safe.w / refW, l.safe.h / refH);
  const float ts = layoutPreferences.textScale;
  // A value out of range falls back to 1 rather than to the nearest limit.
  l.textScale = std::isfinite(ts) && ts >= 0.5f && ts <= 2.0f ? ts : 1.0f;
  l.leftHanded = layoutPreferences.leftHanded;
  return l;
}

ScreenRect CanvasLayout::rectOf(const Widget& w) const {
  if (w.fillsScreen) return {0, 0, screenW, screenH};
  ScreenRect parent = safe;
  // Only the nearest ancestor with a Widget counts; the recursion climbs the rest.
  for (GameObject* p = w.gameObject().parent(); p; p = p->parent()) {
    if (auto* pw = p->getComponent<Widget>()) {
      // A screen-filling scrim's contents live in the safe area, as the canvas's do.
      if (!pw->fillsScreen) parent = rectOf(*pw);
      break;
    }
  }
  const UiRect& r = placeOf(w);
  float sw = r.size.x * scale, sh = r.size.y * scale;
  // With a parent at 0 and 400 wide, anchor 0.5, offset 10 and scale 2, `ax` is 220; a size of 100
  // with pivot 0.5 then starts at 120.
  float ax = parent.x + parent.w * r.anchor.x + r.offset.x * scale;
  float ay = parent.y + parent.h * r.anchor.y + r.offset.y * scale;
  return {ax - sw * r.pivot.x, ay - sh * r.pivot.y, sw, sh};
}

const UiRect& CanvasLayout::placeOf(const Widget& w) const {
  // Large-text places win over left-handed ones.
  if (textScale >= kLargeText) {
    if (landscape && w.largeTextLandscapeRect) return *w.largeTextLandscapeRect;
    if (!landscape && w.largeTextRect) return *w.largeTextRect;
  }
  // A widget without a landscape place keeps its portrait one, left-handed too.
  if (landscape && w.landscapeRect) return leftHanded && w.leftLandscapeRect ? *w.leftLandscapeRect : *w.landscapeRect;
  return leftHanded && w.leftRect ? *w.leftRect : w.rect;
}

ScreenRect CanvasLayout::touchRectOf(const Widget& w) const {
  ScreenRect r = rectOf(w);
  if (!dynamic_cast<const Button*>(&w) && !dynamic_cast<const Slider*>(&w)) return r;
  const float least = kMinTouchCss * screen.pixelRatio;
  const float tw = std::max(r.w, least), th = std::max(r.h, least);
  // Grows evenly around the centre: with a least of 40, a width of 30 at x 100 becomes 40 at 95.
  return {r.x - (tw - r.w) * 0.5f, r.y - (th - r.h) * 0.5f, tw, th};
}

ScreenRect CanvasLayout::toCss(const ScreenRect& r) const {
  const float k = screen.pixelRatio;
  // CSS measures y from the top, so the rectangle's upper edge becomes its y.
  return {r.x / k, (screenH - (r.y + r.h)) / k, r.w / k, r.h / k};
}

}  // namespace smash
