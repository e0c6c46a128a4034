// What changed on the screen's UI since the last frame, so that its cached picture (ui_layer.h)
// is drawn again only there.
//
// The UI painter paints widget by widget; each frame's quads are compared with the last frame's,
// widget by widget. A widget whose quads differ in any way (moved, recoloured, new text) damages
// the union of where it was and where it is; a different list of widgets (a panel opened, a scene
// loaded) or a new screen size damages everything. Plain data, no GL.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/sprite_batch.h"
#include "platform/render/ui_painter.h"

namespace smash::render {

/// Pixels x0 <= x < x1, y0 <= y < y1 (origin bottom-left, as the UI is laid out).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * int64_t(y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

class UiDamage {
 public:
  /// At most this many separate rects are kept; more are merged into their bounds.
  static constexpr size_t kMaxRects = 4;
  /// The side of the square tiles the UI's coverage is counted in.
  static constexpr int kTile = 32;

  /// Compares this frame's UI with the last one's and keeps this one for the next call. The
  /// damaged rects come back in `damaged` (empty: the picture is still right), clipped to the
  /// screen; after a change the coverage is worked out anew.
  void update(const SpriteBatch& batch, const std::vector<WidgetSpan>& spans, int width, int height,
              std::vector<PixelRect>& damaged);
  /// Where the UI draws anything: runs of whole tiles, row by row. Compositing the cached picture
  /// over just these spends nothing on the screen the UI leaves alone.
  const std::vector<PixelRect>& coverage() const { return coverage_; }
  /// The rest of the screen, the tiles the UI leaves alone, in the same runs: with coverage() it
  /// tiles the screen exactly once, so a pass over both touches every pixel once.
  const std::vector<PixelRect>& uncovered() const { return uncovered_; }
  /// Forget the last frame: the next update damages everything.
  void reset() { width_ = height_ = 0; }

 private:
  void add(std::vector<PixelRect>& damaged, PixelRect r) const;
  void computeCoverage(const SpriteBatch& batch);
  PixelRect boundsOf(const std::vector<SpriteVertex>& v, uint32_t firstQuad, uint32_t quads) const;

  int width_ = 0, height_ = 0;
  std::vector<SpriteVertex> lastVertices_;
  std::vector<WidgetSpan> lastSpans_;
  std::vector<PixelRect> coverage_, uncovered_;
  std::vector<uint8_t> tiles_;
};

}  // namespace smash::render
