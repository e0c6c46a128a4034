// Lays the reference canvas onto a screen of any shape: a portrait canvas of 1080 x 1920 units on
// a portrait screen, a landscape one of 1920 x 1080 on a landscape screen (wider than tall). The
// canvas is fitted into the screen's safe area (inside the notch, the rounded corners and the home
// bar) by its limiting side and widens or heightens to fill the rest, so corner anchors stay in
// the safe area's corners from tall phones to a desktop window. Backdrops that fill the screen
// cover the unsafe edges too.
//
// Sizes that touch cares about are in CSS pixels (a page's px; a desktop window's units): every
// control answers taps over at least kMinTouchCss x kMinTouchCss of them, about its centre.
#pragma once

#include "platform/ui/widgets.h"

namespace smash {

/// Safe-area insets in CSS pixels, as a page reads them from env(safe-area-inset-*).
struct SafeInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
};

/// The screen the UI is laid out on: its pixels, how many of them make one CSS pixel, and the
/// safe area's insets.
struct ScreenMetrics {
  float width = 1080, height = 1920;  // framebuffer pixels
  float pixelRatio = 1;               // framebuffer pixels per CSS pixel
  SafeInsets insets;                  // CSS pixels

  /// A screen of w x h CSS pixels drawn at `ratio` framebuffer pixels each.
  static ScreenMetrics css(float w, float h, float ratio = 1, SafeInsets insets = {});
};

/// How the player asked the UI to be laid out (the game's comfort settings write it; every layout
/// made after that follows it): text drawn `textScale` times its size, and a left-handed
/// player's widgets at their `leftRect`s.
struct LayoutPreferences {
  float textScale = 1;
  bool leftHanded = false;
};
/// The preferences every CanvasLayout is made with.
inline LayoutPreferences layoutPreferences;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, origin bottom-left
  bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
  /// True when the two share more than an edge.
  bool overlaps(const ScreenRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

struct CanvasLayout {
  static constexpr float kRefWidth = 1080;   // portrait; a landscape canvas swaps the two
  static constexpr float kRefHeight = 1920;
  /// The smallest area a control answers taps over, CSS pixels each way.
  static constexpr float kMinTouchCss = 44;
  /// From this text scale on, widgets take their large-text places.
  static constexpr float kLargeText = 1.2f;

  ScreenMetrics screen;
  float screenW = kRefWidth, screenH = kRefHeight;  // pixels
  ScreenRect safe{0, 0, kRefWidth, kRefHeight};     // the safe area, pixels
  bool landscape = false;
  float scale = 1;  // pixels per reference unit
  float textScale = 1;      // text is drawn this many times its font size
  bool leftHanded = false;  // widgets sit at their left-handed rects

  /// A screen of w x h pixels, one pixel per CSS pixel, no insets.
  static CanvasLayout forScreen(float w, float h);
  static CanvasLayout forScreen(const ScreenMetrics& s);

  /// The widget's rect on screen, through its parents' widget rects (its landscape rect on a
  /// landscape screen, when it has one).
  ScreenRect rectOf(const Widget& w) const;
  /// Where a control (button or slider) answers taps: its rect, grown about its centre to at
  /// least kMinTouchCss each way. Other widgets: their rect.
  ScreenRect touchRectOf(const Widget& w) const;
  /// A rect in CSS pixels with the origin at the top left, as a page measures it.
  ScreenRect toCss(const ScreenRect& r) const;
  /// The rect a widget is placed by on this screen: portrait or landscape, right- or left-handed.
  const UiRect& placeOf(const Widget& w) const;
  /// CSS pixels per reference unit.
  float cssPerUnit() const { return scale / screen.pixelRatio; }
  /// A text of `fontSize` units as drawn: in pixels, and in CSS pixels.
  float textPixels(float fontSize) const { return fontSize * scale * textScale; }
  float textCss(float fontSize) const { return fontSize * cssPerUnit() * textScale; }
};

}  // namespace smash
