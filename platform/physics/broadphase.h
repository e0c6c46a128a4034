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
  /// `boxes` is indexed by item id and must outlive queries until the next build.
  void build(const std::vector<uint32_t>& items, const std::vector<Aabb>& boxes);
  /// Appends every item whose box overlaps q (all three axes) to `out`.
  void query(const Aabb& q, const std::vector<Aabb>& boxes, std::vector<uint32_t>& out) const;
  bool empty() const { return nx_ == 0; }

 private:
  int cellX(float x) const;
  int cellY(float y) const;

  float x0_ = 0, y0_ = 0, invCell_ = 1;
  int nx_ = 0, ny_ = 0;
  std::vector<uint32_t> start_;   // nx*ny + 1 offsets into entries_
  std::vector<uint32_t> cursor_;  // fill positions while building
  std::vector<uint32_t> entries_;
};

}  // namespace smash::physics::detail
