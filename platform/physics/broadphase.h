// Broadphase: a uniform grid over the x-y play plane, rebuilt from a list of items. The world
// keeps two: resting body-less colliders (rebuilt only when that set changes) and moving ones
// (rebuilt every step they exist). Queries report each item once, in cell order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/geometry.h"

namespace smash::physics::detail {

class Grid {
 public:
  /// `boxes` is indexed by item id.
  void build(const std::vector<uint32_t>& items, const std::vector<Aabb>& boxes);
  /// Appends every item whose box overlaps q in x and y to `out` (callers test z with the shape).
  void query(const Aabb& q, std::vector<uint32_t>& out) const;
  bool empty() const { return nx_ == 0; }
  /// Whether q reaches the bounds of all items at all (a cheap first test before a query).
  bool mayOverlap(const Aabb& q) const {
    return nx_ != 0 && q.min.x <= all_.max.x && all_.min.x <= q.max.x && q.min.y <= all_.max.y && all_.min.y <= q.max.y;
  }

 private:
  int cellX(float x) const;
  int cellY(float y) const;

  Aabb all_;  // bounds of every item
  float x0_ = 0, y0_ = 0, invCell_ = 1;
  int nx_ = 0, ny_ = 0;
  std::vector<uint32_t> start_;   // nx*ny + 1 offsets into entries_
  std::vector<uint32_t> cursor_;  // fill positions while building
  struct Entry {
    uint32_t id;
    float minX, minY, maxX, maxY;  // the item's box, kept beside it for a quick test
  };
  std::vector<Entry> entries_;
};

}  // namespace smash::physics::detail
