/*
 * Turns a list of widgets into quads in a sprite batch. paint keeps pointers to the layout, font
 * and batch for its helpers, picks a helper by each widget's dynamic type and notes which quads it
 * added. Captions and labels get their size from fitted, then from the font's fit, and end in
 * text, which wraps, places and draws the lines. Coordinates are pixels with y growing upwards.
 * text can also be called from outside, and then works with the font and batch of the last paint,
 * so those must still be alive.
 */
#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace smash::render {
namespace {

// Clamped at the top only, for factors above 1: 0.9 * 1.3 would be 1.17 and becomes 1. Alpha stays
// as it is.
Color scaled(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
/// How an unusable control looks: washed towards grey and half transparent.
Color dimmed(Color c) {
  // Pure red has grey 0.33 and comes out as (0.6, 0.2, 0.2) with alpha 0.45.
  float grey = (c.r + c.g + c.b) / 3;
  return {c.r * 0.4f + grey * 0.6f, c.g * 0.4f + grey * 0.6f, c.b * 0.4f + grey * 0.6f, c.a * 0.45f};
}
// Shrinks about the centre: x 100 and width 200 at 0.95 give x 105 and width 190.
ScreenRect shrunk(const ScreenRect& r, float k) {
  float w = r.w * k, h = r.h * k;
  return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

}  // namespace

SliderGeometry sliderGeometry(const ScreenRect& r) {
  // The quarter of the width keeps x0 left of x1 on a narrow slider: 40 by 40 gives a radius of 10
  // and travel from 10 to 30, where half the height would leave none.
  float handle = std::min(r.h * 0.5f, r.w * 0.25f);
  return {r.x + handle, r.x + r.w - handle, r.y + r.h * 0.5f, handle, std::max(r.h * 0.16f, 1.0f)};
}

float sliderValueAt(const Slider& s, const ScreenRect& r, float x) {
  SliderGeometry g = sliderGeometry(r);
  // Uses the geometry the slider is painted with, so the handle follows the pointer. In a 400 by
  // 40 rect at x 0 the travel is 20 to 380, and x 110 gives t = 0.25. A slider without travel
  // answers with its middle value.
  float t = g.x1 > g.x0 ? std::clamp((x - g.x0) / (g.x1 - g.x0), 0.0f, 1.0f) : 0.5f;
  return s.minValue + (s.maxValue - s.minValue) * t;
}

void UiPainter::paint(const std::vector<Widget*>& widgets, const CanvasLayout& layout, const FontAtlas& font,
                      SpriteBatch& batch) {
  layout_ = &layout;
  font_ = &font;
  batch_ = &batch;
  batch.setBlend(SpriteBlend::Alpha);
  spans_.clear();
  for (const Widget* w : widgets) {
    // The span is the growth of the batch's quad count, so nothing may reset the batch while
    // widgets are painted. A widget that draws nothing still gets a span, with a count of 0.
    uint32_t first = batch.quadCount();
    ScreenRect r = layout.rectOf(*w);
    if (auto* p = dynamic_cast<const Panel*>(w)) panel(*p, r);
    else if (auto* im = dynamic_cast<const Image*>(w)) image(*im, r);
    else if (auto* b = dynamic_cast<const Button*>(w)) button(*b, r);
    else if (auto* s = dynamic_cast<const Slider*>(w)) slider(*s, r);
    else if (auto* l = dynamic_cast<const Label*>(w)) label(*l, r);
    spans_.push_back({w, first, batch.quadCount() - first});
  }
}

void UiPainter::panel(const Panel& p, const ScreenRect& r) {
  if (p.background.a <= 0) return;
  // The quarter of the shorter side takes over on small panels: 200 by 40 at scale 1 gets a radius
  // of 10, not 28.
  float radius = std::min(28 * layout_->scale, std::min(r.w, r.h) * 0.25f);
  // A panel that covers the whole screen is a backdrop: square corners.
  if (r.w >= layout_->screenW - 1 && r.h >= layout_->screenH - 1) radius = 0;
  batch_->roundedRect(r.x, r.y, r.x + r.w, r.y + r.h, radius, scaled(p.background, 0.85f), p.background);
}

void UiPainter::image(const Image& im, const ScreenRect& r) {
  if (im.color.a <= 0) return;
  // Names not handled here fall through to icon, which in the end draws a letter.
  if (im.sprite.empty()) batch_->rect(r.x, r.y, r.x + r.w, r.y + r.h, im.color);
  else if (im.sprite == "rounded")
    batch_->roundedRect(r.x, r.y, r.x + r.w, r.y + r.h, std::min(r.w, r.h) * 0.2f, im.color, im.color);
  else if (im.sprite == "circle") batch_->shape(kSpriteDisc, r.x, r.y, r.x + r.w, r.y + r.h, im.color);
  else if (im.sprite == "glow") batch_->shape(kSpriteGlow, r.x, r.y, r.x + r.w, r.y + r.h, im.color);
  else icon(im.sprite, r, im.color);
}

void UiPainter::button(const Button& b, const ScreenRect& full) {
  const float k = layout_->scale;
  bool pressed = b.pressFeedback > 0 && b.interactable;
  // Everything below is placed from the shrunk rect, so the icon and caption move with the face
  // when pressed.
  ScreenRect r = pressed ? shrunk(full, 0.95f) : full;
  Color base = b.interactable ? (pressed ? scaled(b.color, 1.3f) : b.color) : dimmed(b.color);
  float radius = std::min(r.h * 0.3f, 30 * k);
  if (base.a > 0) {
    // The shadow is drawn first and reaches out below the face; a pressed button has a shorter one
    // and seems to sit lower.
    float drop = (pressed ? 2 : 6) * k;
    batch_->roundedRect(r.x, r.y - drop, r.x + r.w, r.y + r.h - drop * 0.5f, radius, {0, 0, 0, 0.35f * base.a},
                        {0, 0, 0, 0.0f});
    batch_->roundedRect(r.x, r.y, r.x + r.w, r.y + r.h, radius, scaled(base, 0.8f), scaled(base, 1.2f));
    // A thin lighter rim along the top edge gives the button its bevel.
    batch_->roundedRect(r.x + 2 * k, r.y + r.h * 0.5f, r.x + r.w - 2 * k, r.y + r.h - 2 * k, radius,
                        {1, 1, 1, 0.0f}, {1, 1, 1, 0.10f * base.a});
  }
  Color ink = b.interactable ? b.textColor : withAlpha(b.textColor, 0.45f);
  bool hasText = !b.text.empty(), hasIcon = !b.icon.empty();
  if (hasIcon) {
    // On a button of 200 by 50 the icon is 31 pixels wide. Beside a caption it is centred 25
    // pixels from the left edge, and the caption's box starts at 40.
    float side = std::min(r.h * 0.62f, r.w * 0.8f);
    float cx = hasText ? r.x + r.h * 0.5f : r.x + r.w * 0.5f;
    icon(b.icon, {cx - side * 0.5f, r.y + (r.h - side) * 0.5f, side, side}, ink);
  }
  if (hasText) {
    ScreenRect box = r;
    if (hasIcon) {
      box.x += r.h * 0.8f;
      box.w -= r.h * 0.8f;
    }
    // A caption too long for its button (a long language) is drawn smaller, down to 11 CSS px.
    float em = fitted(b.text, b.fontSize, FontFace::Bold, box) * (pressed ? 0.95f : 1.0f);
    // em is in framebuffer pixels, so the smallest size is multiplied by the pixel ratio: 11 CSS
    // px are 22 pixels at a ratio of 2.
    if (font_) em = font_->fit(b.text, em, FontFace::Bold, box.w, box.h, kSmallestTextCss * layout_->screen.pixelRatio, true).em;
    text(b.text, em, FontFace::Bold, ink, box, TextAlign::Center, true, false);
  }
}

void UiPainter::slider(const Slider& s, const ScreenRect& r) {
  const float k = layout_->scale;
  SliderGeometry g = sliderGeometry(r);
  float range = s.maxValue - s.minValue;
  // Tests for zero, not for a positive range, so a slider with its ends swapped works: from 10 to
  // 0, the value 4 gives -6 / -10 = 0.6.
  float t = range != 0 ? std::clamp((s.value() - s.minValue) / range, 0.0f, 1.0f) : 0.0f;
  float hx = g.x0 + (g.x1 - g.x0) * t;
  Color track = s.interactable ? s.trackColor : dimmed(s.trackColor);
  Color handle = s.interactable ? s.handleColor : dimmed(s.handleColor);
  float th = g.trackHalfHeight;
  batch_->roundedRect(r.x + g.handleRadius * 0.5f, g.centreY - th, r.x + r.w - g.handleRadius * 0.5f, g.centreY + th,
                      th, scaled(track, 0.8f), scaled(track, 1.15f));
  // The fill ends at the handle's centre, and the disc drawn afterwards hides that end, even at
  // the minimum.
  batch_->roundedRect(r.x + g.handleRadius * 0.5f, g.centreY - th, hx, g.centreY + th, th, withAlpha(handle, 0.35f),
                      withAlpha(handle, 0.5f));
  float hr = g.handleRadius * 0.92f;
  batch_->shape(kSpriteDisc, hx - hr, g.centreY - hr - 3 * k, hx + hr, g.centreY + hr - 3 * k,
                {0, 0, 0, 0.35f * handle.a});
  batch_->shape(kSpriteDisc, hx - hr, g.centreY - hr, hx + hr, g.centreY + hr, handle);
  float dot = hr * 0.35f;
  batch_->shape(kSpriteDisc, hx - dot, g.centreY - dot, hx + dot, g.centreY + dot, withAlpha(track, 0.6f));
}

void UiPainter::label(const Label& l, const ScreenRect& r) {
  if (l.text.empty() || l.color.a <= 0) return;
  const FontFace face = l.bold ? FontFace::Bold : FontFace::Regular;
  float em = fitted(l.text, l.fontSize, face, r);
  // A text too long for its box (a long language) is drawn smaller, down to 11 CSS px.
  if (font_) em = font_->fit(l.text, em, face, r.w, r.h, kSmallestTextCss * layout_->screen.pixelRatio, true).em;
  text(l.text, em, face, l.color, r, l.align, true, true, l.alignTop);
}

// Larger text (the player's text size) that no longer fits its box, a word too wide for it or more
// lines than it holds, is drawn as large as the box allows, and never smaller than at text size 100.
float UiPainter::fitted(std::string_view s, float fontSize, FontFace face, const ScreenRect& box) {
  const float em = layout_->textPixels(fontSize), plain = fontSize * layout_->scale;
  // Text that was not enlarged keeps its size here; the callers' fit deals with its length. The
  // tests on the box also keep empty boxes out of the scaling below.
  if (em <= plain || !font_ || !font_->loaded() || box.w <= 0 || box.h <= 0) return em;
  lines_.clear();
  font_->wrap(s, em, face, box.w, lines_);
  float widest = 0;
  for (std::string_view line : lines_) widest = std::max(widest, font_->measure(line, em, face));
  float k = widest > box.w ? box.w / widest : 1.0f;
  const float tall = font_->lineHeight(em) * float(lines_.size());
  if (tall > box.h) k = std::min(k, box.h / tall);
  return std::max(em * k, plain);
}

void UiPainter::text(std::string_view s, float em, FontFace face, Color c, const ScreenRect& box, TextAlign align,
                     bool wrap, bool shadow, bool top) {
  if (!font_ || !font_->loaded() || s.empty() || em <= 0 || !std::isfinite(em)) return;
  lines_.clear();
  // A width of 0 asks for no wrapping. The lines are views into `s`, so its characters must stay
  // alive until the quads are laid out.
  font_->wrap(s, em, face, wrap ? box.w : 0, lines_);
  float lh = font_->lineHeight(em);
  float blockH = lh * float(lines_.size());
  // The first baseline: the block of lines centred in the box, each line's ascent above it.
  float capMiddle = (font_->ascent(em) + font_->descent(em)) * 0.5f;
  float baseline = box.y + box.h * 0.5f + blockH * 0.5f - lh * 0.5f - capMiddle;
  if (top) baseline = box.y + box.h - lh * 0.5f - capMiddle;  // the first line's middle half a line down
  quads_.clear();
  for (std::string_view line : lines_) {
    float w = font_->measure(line, em, face);
    float x = align == TextAlign::Left ? box.x : align == TextAlign::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
    font_->layoutLine(line, em, face, x, baseline, quads_);
    baseline -= lh;
  }
  if (shadow) {
    float off = std::max(1.0f, em * 0.05f);
    // The same quads are moved right and down for the shadow and then back, which saves laying out
    // the text twice. The shadow has to go into the batch before the text.
    for (GlyphQuad& q : quads_) {
      q.x0 += off; q.x1 += off; q.y0 -= off; q.y1 -= off;
    }
    batch_->glyphs(quads_, {0, 0, 0, 0.55f * c.a}, 0.06f);
    for (GlyphQuad& q : quads_) {
      q.x0 -= off; q.x1 -= off; q.y0 += off; q.y1 += off;
    }
  }
  batch_->glyphs(quads_, c, 0);
}

void UiPainter::icon(std::string_view name, const ScreenRect& r, Color c) {
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
  if (name == "play" || name == "start") {
    batch_->shape(kSpriteTriangle, x0, y0, x1, y1, c);
  } else if (name == "pause") {
    // Two bars of 26% of the width, each 16% in from its side: at width 100 they cover 16 to 42
    // and 58 to 84.
    float bw = r.w * 0.26f;
    batch_->roundedRect(x0 + r.w * 0.16f, y0 + r.h * 0.1f, x0 + r.w * 0.16f + bw, y1 - r.h * 0.1f, bw * 0.3f, c, c);
    batch_->roundedRect(x1 - r.w * 0.16f - bw, y0 + r.h * 0.1f, x1 - r.w * 0.16f, y1 - r.h * 0.1f, bw * 0.3f, c, c);
  } else if (name == "circle" || name == "dot") {
    batch_->shape(kSpriteDisc, x0, y0, x1, y1, c);
  } else if (name == "rounded" || name == "square") {
    batch_->roundedRect(x0, y0, x1, y1, r.w * 0.2f, c, c);
  } else if (name == "glow") {
    batch_->shape(kSpriteGlow, x0, y0, x1, y1, c);
  } else if (name.substr(0, 11) == "paddleshape") {
    // The paddle pictures: a paddle's bar, with the shape's number under it.
    float bh = r.h * 0.2f;
    batch_->roundedRect(x0 + r.w * 0.1f, y0 + r.h * 0.55f, x1 - r.w * 0.1f, y0 + r.h * 0.55f + bh, bh * 0.5f, c, c);
    // The 11 letters of "paddleshape" are cut off, so "paddleshape3" shows "3" in the lower half.
    if (name.size() > 11)
      text(name.substr(11), r.h * 0.38f, FontFace::Bold, c, {x0, y0, r.w, r.h * 0.5f}, TextAlign::Center, false, false);
  } else {
    // Any other icon is drawn as its symbol: the name itself when it is one character ("★"),
    // else its first letter.
    size_t i = 0;
    uint32_t cp = name.empty() ? '?' : nextCodepoint(name, i);
    std::string_view symbol = name.substr(0, i == name.size() ? name.size() : i);
    if (cp >= 'a' && cp <= 'z') {
      // Static because `symbol` still points into it after this block ends.
      static const char upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
      symbol = std::string_view(upper + (cp - 'a'), 1);
    }
    text(symbol, r.h * 0.8f, FontFace::Bold, c, r, TextAlign::Center, false, false);
  }
}

}  // namespace smash::render
