/*
 * Finds which pixels of the UI must be redrawn by comparing this frame's quads, span by span, with
 * a kept copy of earlier ones. update() stores the new size first, since boundsOf() clips to it,
 * then gathers the bounds of differing spans through add(), which keeps the rects apart and few.
 * When there is damage it replaces the kept vertices and spans together, as the spans index those
 * vertices, and rebuilds the tile coverage; without damage all of that stays as it was.
 */
#include "platform/render/ui_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace smash::render {
namespace {

// An empty rect is skipped, not merged: {0, 0, 0, 0} would otherwise stretch the result to the
// screen's origin.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The comparisons are inclusive, so rects that merely share an edge count: 0..10 and 10..20 across
// touch at 10.
bool touches(const PixelRect& a, const PixelRect& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool sameQuads(const std::vector<SpriteVertex>& a, uint32_t firstA, const std::vector<SpriteVertex>& b,
               uint32_t firstB, uint32_t quads) {
  return quads == 0 ||
         std::memcmp(&a[size_t(firstA) * 4], &b[size_t(firstB) * 4], size_t(quads) * 4 * sizeof(SpriteVertex)) == 0;
}

}  // namespace

PixelRect UiDamage::boundsOf(const std::vector<SpriteVertex>& v, uint32_t firstQuad, uint32_t quads) const {
  if (quads == 0) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = size_t(firstQuad) * 4; i < size_t(firstQuad + quads) * 4; ++i) {
    x0 = std::min(x0, v[i].pos[0]);
    y0 = std::min(y0, v[i].pos[1]);
    x1 = std::max(x1, v[i].pos[0]);
    y1 = std::max(y1, v[i].pos[1]);
  }
  // A pixel more each way: edges are smoothed over a pixel beyond the quad's own.
  PixelRect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1};
  // Quads wholly off the screen come out with x1 <= x0 or y1 <= y0, which empty() reports and the
  // callers drop.
  return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width_), std::min(r.y1, height_)};
}

void UiDamage::add(std::vector<PixelRect>& damaged, PixelRect r) const {
  if (r.empty()) return;
  // Merge with whatever it touches, until it touches nothing more.
  for (bool merged = true; merged;) {
    // The scan starts over after a merge, because the grown rect may now reach one that was passed
    // over before.
    merged = false;
    for (size_t i = 0; i < damaged.size(); ++i)
      if (touches(damaged[i], r)) {
        r = unite(r, damaged[i]);
        damaged.erase(damaged.begin() + std::ptrdiff_t(i));
        merged = true;
        break;
      }
  }
  damaged.push_back(r);
  // A fifth separate rect collapses the list into one rect round them all.
  if (damaged.size() > kMaxRects) {
    PixelRect all;
    for (const PixelRect& d : damaged) all = unite(all, d);
    damaged.assign(1, all);
  }
}

void UiDamage::update(const SpriteBatch& batch, const std::vector<WidgetSpan>& spans, int width, int height,
                      std::vector<PixelRect>& damaged) {
  damaged.clear();
  const std::vector<SpriteVertex>& now = batch.vertices();
  bool sameList = width == width_ && height == height_ && spans.size() == lastSpans_.size();
  for (size_t i = 0; sameList && i < spans.size(); ++i) sameList = spans[i].widget == lastSpans_[i].widget;
  width_ = width;
  height_ = height;
  if (!sameList) {
    damaged.push_back({0, 0, width, height});
  } else {
    for (size_t i = 0; i < spans.size(); ++i) {
      const WidgetSpan &a = lastSpans_[i], &b = spans[i];
      if (a.quadCount == b.quadCount && sameQuads(lastVertices_, a.firstQuad, now, b.firstQuad, b.quadCount)) continue;
      add(damaged, unite(boundsOf(lastVertices_, a.firstQuad, a.quadCount), boundsOf(now, b.firstQuad, b.quadCount)));
    }
  }
  if (!damaged.empty()) {
    lastVertices_ = now;
    lastSpans_ = spans;
    computeCoverage(batch);
  }
}

void UiDamage::computeCoverage(const SpriteBatch& batch) {
  const int cols = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
  tiles_.assign(size_t(cols) * size_t(rows), 0);
  const std::vector<SpriteVertex>& v = batch.vertices();
  for (uint32_t q = 0; q < batch.quadCount(); ++q) {
    PixelRect r = boundsOf(v, q, 1);
    if (r.empty()) continue;
    // x1 and y1 are exclusive, hence the - 1: a quad ending at x1 = 64 marks tile 1 last, not tile
    // 2.
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
      for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) tiles_[size_t(ty) * size_t(cols) + size_t(tx)] = 1;
  }
  coverage_.clear();
  uncovered_.clear();
  for (int ty = 0; ty < rows; ++ty)
    for (int tx = 0; tx < cols;) {
      const uint8_t covered = tiles_[size_t(ty) * size_t(cols) + size_t(tx)];
      int start = tx;
      while (tx < cols && tiles_[size_t(ty) * size_t(cols) + size_t(tx)] == covered) ++tx;
      // The last column and row are cut to the screen: a width of 100 makes 4 columns, and the
      // last run ends at 100, not 128.
      PixelRect run{start * kTile, ty * kTile, std::min(tx * kTile, width_), std::min((ty + 1) * kTile, height_)};
      // A run just like one that ends below it grows that one instead.
      std::vector<PixelRect>& runs = covered ? coverage_ : uncovered_;
      auto below = std::find_if(runs.begin(), runs.end(), [&](const PixelRect& c) {
        return c.x0 == run.x0 && c.x1 == run.x1 && c.y1 == run.y0;
      });
      if (below != runs.end()) below->y1 = run.y1;
      else runs.push_back(run);
    }
}

}  // namespace smash::render
