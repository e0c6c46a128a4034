// Draws the screen's widgets into a sprite batch, in pixels: panels' backdrops, images, buttons
// (caption, icon, a soft shadow, press feedback, dimmed when unusable), sliders (track, fill,
// handle) and labels (wrapped to their rect, aligned, with a faint shadow so they read over the
// arena). Sizes follow the canvas layout, so the UI is as sharp as the framebuffer is dense.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/render/sprite_batch.h"
#include "platform/ui/layout.h"

namespace smash::render {

/// Where a slider's handle travels: its centre goes from x0 (minimum) to x1 (maximum).
struct SliderGeometry {
  float x0, x1, centreY, handleRadius, trackHalfHeight;
};
SliderGeometry sliderGeometry(const ScreenRect& r);
/// The value a pointer at screen x asks of the slider (clamped to its range).
float sliderValueAt(const Slider& s, const ScreenRect& r, float x);

/// The quads one widget was painted with, in the batch.
struct WidgetSpan {
  const Widget* widget = nullptr;
  uint32_t firstQuad = 0, quadCount = 0;
};

class UiPainter {
 public:
  void paint(const std::vector<Widget*>& widgets, const CanvasLayout& layout, const FontAtlas& font,
             SpriteBatch& batch);
  /// Which quads of the last paint belong to which widget, in painting order.
  const std::vector<WidgetSpan>& spans() const { return spans_; }

  /// Text in a box: lines wrapped to the box's width (when `wrap`), the block centred vertically
  /// (or, with `top`, from the box's top down).
  void text(std::string_view s, float em, FontFace face, Color c, const ScreenRect& box, TextAlign align,
            bool wrap, bool shadow, bool top = false);

 private:
  void panel(const Panel& p, const ScreenRect& r);
  void image(const Image& im, const ScreenRect& r);
  void button(const Button& b, const ScreenRect& r);
  void slider(const Slider& s, const ScreenRect& r);
  void label(const Label& l, const ScreenRect& r);
  void icon(std::string_view name, const ScreenRect& r, Color c);
  float fitted(std::string_view s, float fontSize, FontFace face, const ScreenRect& box);

  const CanvasLayout* layout_ = nullptr;
  const FontAtlas* font_ = nullptr;
  SpriteBatch* batch_ = nullptr;
  std::vector<std::string_view> lines_;
  std::vector<GlyphQuad> quads_;
  std::vector<WidgetSpan> spans_;
};

}  // namespace smash::render
