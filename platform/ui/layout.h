// Lays the reference canvas (1080 x 1920, portrait) onto a window of any shape: the canvas is
// scaled to fit the window's limiting side and widens or heightens to fill the rest, so corner
// anchors stay in the corners from tall phones to a landscape desktop window.
#pragma once

#include "platform/ui/widgets.h"

namespace smash {

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, origin bottom-left
  bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

struct CanvasLayout {
  static constexpr float kRefWidth = 1080;
  static constexpr float kRefHeight = 1920;
  float screenW = kRefWidth, screenH = kRefHeight;
  float scale = 1;  // pixels per reference unit

  static CanvasLayout forScreen(float w, float h);
  /// The widget's rect on screen, through its parents' widget rects.
  ScreenRect rectOf(const Widget& w) const;
};

}  // namespace smash
