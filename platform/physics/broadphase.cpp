/*
 * Buckets boxes into a uniform x-y grid held in flat arrays, so a query tests only the entries of
 * the cells it touches. A build sizes the cells from the merged bounds, counts entries per cell,
 * turns the counts into offsets and fills the entries; a query walks those offsets. Both map
 * coordinates through the same clamping functions, so they agree on cells. The entries hold copies
 * of the boxes, so a moved box goes unnoticed until the next build.
 */
#include "platform/physics/broadphase.h"

namespace smash::physics::detail {
namespace {

// Cells about a brick wide; a huge world gets coarser cells rather than a huge grid.
constexpr float kMinCell = 0.5f;
constexpr int kMaxCellsPerAxis = 128;

}  // namespace

// The negated test sends NaN to cell 0 as well, and both limits are checked before the cast, which
// is undefined for values an int cannot hold.
int Grid::cellX(float x) const {
  float f = (x - x0_) * invCell_;
  if (!(f > 0)) return 0;
  if (f >= float(nx_)) return nx_ - 1;
  return int(f);
}

int Grid::cellY(float y) const {
  float f = (y - y0_) * invCell_;
  if (!(f > 0)) return 0;
  if (f >= float(ny_)) return ny_ - 1;
  return int(f);
}

void Grid::build(const std::vector<uint32_t>& items, const std::vector<Aabb>& boxes) {
  entries_.clear();
  if (items.empty()) {
    nx_ = ny_ = 0;
    return;
  }
  Aabb all = boxes[items[0]];
  for (uint32_t id : items) all = Aabb::merge(all, boxes[id]);
  all_ = all;
  float w = all.max.x - all.min.x, h = all.max.y - all.min.y;
  float extent = w > h ? w : h;
  float cell = extent / float(kMaxCellsPerAxis);
  if (!(cell > kMinCell)) cell = kMinCell;  // also catches an infinite extent
  x0_ = all.min.x;
  y0_ = all.min.y;
  invCell_ = 1.0f / cell;
  float fx = w * invCell_, fy = h * invCell_;
  nx_ = fx < float(kMaxCellsPerAxis) ? int(fx) + 1 : kMaxCellsPerAxis;
  ny_ = fy < float(kMaxCellsPerAxis) ? int(fy) + 1 : kMaxCellsPerAxis;

  size_t cells = size_t(nx_) * size_t(ny_);
  // Counts go one slot up, so the running sum leaves each cell's first offset in its own slot:
  // counts 2, 0, 3 become 0, 2, 2, 5.
  start_.assign(cells + 1, 0);
  for (uint32_t id : items) {
    const Aabb& b = boxes[id];
    int x1 = cellX(b.min.x), x2 = cellX(b.max.x), y1 = cellY(b.min.y), y2 = cellY(b.max.y);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) ++start_[size_t(y) * nx_ + x + 1];
  }
  for (size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
  entries_.resize(start_[cells]);
  cursor_.assign(start_.begin(), start_.end() - 1);
  for (uint32_t id : items) {
    const Aabb& b = boxes[id];
    int x1 = cellX(b.min.x), x2 = cellX(b.max.x), y1 = cellY(b.min.y), y2 = cellY(b.max.y);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) entries_[cursor_[size_t(y) * nx_ + x]++] = {id, b.min.x, b.min.y, b.max.x, b.max.y};
  }
}

void Grid::query(const Aabb& q, std::vector<uint32_t>& out) const {
  // An empty build leaves start_ as it was, so this return also keeps the loops off stale offsets.
  if (!mayOverlap(q)) return;
  int x1 = cellX(q.min.x), x2 = cellX(q.max.x), y1 = cellY(q.min.y), y2 = cellY(q.max.y);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      size_t c = size_t(y) * nx_ + x;
      for (uint32_t e = start_[c]; e < start_[c + 1]; ++e) {
        const Entry& b = entries_[e];
        if (b.minX > q.max.x || q.min.x > b.maxX || b.minY > q.max.y || q.min.y > b.maxY) continue;
        // An item spanning several cells is reported only from the cell holding the lower
        // corner of its overlap with the query.
        if (b.minX > q.min.x ? cellX(b.minX) != x : x != x1) continue;
        // Along one axis, an item over cells 2 to 5 met by a query over 4 to 8 is reported from
        // cell 4; a query over 1 to 8 reports it from cell 2.
        if (b.minY > q.min.y ? cellY(b.minY) != y : y != y1) continue;
        out.push_back(b.id);
      }
    }
  }
}

}  // namespace smash::physics::detail
