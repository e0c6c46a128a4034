/*
 * Turns lists of control points into sampled curves and moves snake bricks along them. A route is
 * built once: its points become samples, each sample gets its cumulative distance, and the two
 * lengths come from those distances. A distance is then turned back into a point by searching that
 * table, with laps wrapped round the loop. Each brick looks up its shared route by name when it
 * awakes, and after that keeps only its own travelled distance, which grows every physics step.
 */
#include "scenes/templates_snake_routes.h"

#include <cassert>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {

namespace {

// Samples per control point: the racetrack's 2 lead-in and 13 loop points give 32 + 208 = 240
// samples.
constexpr int kSamplesPerSegment = 16;

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve, so the route passes through
// every control point.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

void sampleSegment(std::vector<Vec3>& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  // Stops at t = 15/16: the end point is the next segment's first sample, and adding it here would
  // store it twice.
  for (int i = 0; i < kSamplesPerSegment; ++i) out.push_back(catmullRom(p0, p1, p2, p3, float(i) / kSamplesPerSegment));
}

}  // namespace

SnakeRoute::SnakeRoute(std::string name, std::vector<Vec3> lead, std::vector<Vec3> loop, float speed)
    : name_(std::move(name)), speed_(speed) {
  // lead[0] and loop[0] are read below, so neither list may be empty.
  assert(!lead.empty() && loop.size() >= 3 && speed > 0);
  const size_t n = loop.size();
  auto loopAt = [&](size_t i) { return loop[i % n]; };
  // The lead-in runs from the spawn to the loop's first point, heading on towards its second.
  for (size_t i = 0; i < lead.size(); ++i) {
    // The spawn has no point before it, so it stands in as its own predecessor.
    const Vec3 prev = lead[i == 0 ? 0 : i - 1];
    const Vec3 next = i + 1 < lead.size() ? lead[i + 1] : loop[0];
    // Looks past the lead-in into the loop so that the join is smooth: with 2 lead-in points, i =
    // 1 gives loopAt(1), the loop's second point.
    const Vec3 after = i + 2 < lead.size() ? lead[i + 2] : loopAt(i + 2 - lead.size());
    sampleSegment(points_, prev, lead[i], next, after);
  }
  loopStart_ = int(points_.size());
  // Adding n before taking 1 keeps the unsigned index from wrapping below zero: with 13 points, i
  // = 0 gives 12, the last point.
  for (size_t i = 0; i < n; ++i) sampleSegment(points_, loopAt(i + n - 1), loop[i], loopAt(i + 1), loopAt(i + 2));
  distance_.resize(points_.size());
  float d = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    // Distances are measured along the straight pieces between samples, the same pieces along()
    // interpolates on, so the speed stays even however far apart the control points lie.
    if (i > 0) d += length(points_[i] - points_[i - 1]);
    distance_[i] = d;
  }
  leadLength_ = distance_[size_t(loopStart_)];
  // The loop's last sample closes back onto its first.
  loopLength_ = d + length(points_[size_t(loopStart_)] - points_.back()) - leadLength_;
}

// Expects d to be no less than the distance of sample `from`, which at() ensures: it passes 0 for
// the lead-in and loopStart_ for laps.
Vec3 SnakeRoute::along(int from, float d) const {
  // Binary search for the sample before distance d, from sample `from` on.
  int lo = from, hi = int(points_.size()) - 1;
  while (lo < hi) {
    // Rounds up so that the search ends: with lo = 4 and hi = 5, rounding down would give 4 again
    // and `lo = mid` would never move on.
    const int mid = (lo + hi + 1) / 2;
    if (distance_[size_t(mid)] <= d) lo = mid;
    else hi = mid - 1;
  }
  const Vec3 a = points_[size_t(lo)];
  // After the last sample comes the loop's first one. That closing piece has no entry in
  // distance_, but loopLength_ includes it.
  const Vec3 b = lo + 1 < int(points_.size()) ? points_[size_t(lo) + 1] : points_[size_t(loopStart_)];
  const float seg = length(b - a);
  // Two samples at the same spot give a length of 0, so the division is skipped.
  const float t = seg > 0 ? (d - distance_[size_t(lo)]) / seg : 0;
  return a + (b - a) * std::fmin(std::fmax(t, 0.0f), 1.0f);
}

Vec3 SnakeRoute::at(float distance) const {
  // Zero and negative distances give the spawn point.
  if (distance <= 0) return points_.front();
  if (distance < leadLength_) return along(0, distance);
  // With a lead-in of 1 and a loop of 10, distance 23 leaves a lap of 2, which is looked up at 1 +
  // 2 = 3.
  const float lap = std::fmod(distance - leadLength_, loopLength_);
  return along(loopStart_, leadLength_ + lap);
}

const std::vector<SnakeRoute>& SnakeRoute::all() {
  const Vec3 s = kSnakeSpawn;
  // Every route drops from the spawn under the ceiling into its loop first.
  static const std::vector<SnakeRoute> routes = {
      SnakeRoute("racetrack", {s, {-1.25f, 4.1f, 0}},
                 {{-1.25f, 3.4f, 0}, {-1.8f, 2.85f, 0}, {-1.85f, 2.25f, 0}, {-1.6f, 1.65f, 0}, {-0.9f, 1.3f, 0},
                  {0.0f, 1.25f, 0}, {0.9f, 1.3f, 0}, {1.6f, 1.65f, 0}, {1.85f, 2.25f, 0}, {1.8f, 2.85f, 0},
                  {1.25f, 3.4f, 0}, {0.45f, 3.5f, 0}, {-0.45f, 3.5f, 0}},
                 0.53f),
      SnakeRoute("meander", {s, {-1.25f, 4.15f, 0}, {-1.17f, 3.7f, 0}},
                 {{-0.85f, 3.49f, 0}, {0.0f, 3.5f, 0},   {1.2f, 3.47f, 0},  {1.7f, 3.1f, 0},   {1.2f, 2.73f, 0},
                  {0.0f, 2.7f, 0},    {-0.85f, 2.67f, 0}, {-1.3f, 2.3f, 0},  {-0.85f, 1.93f, 0}, {0.0f, 1.9f, 0},
                  {1.2f, 1.87f, 0},   {1.7f, 1.5f, 0},   {1.2f, 1.13f, 0},  {0.0f, 1.1f, 0},   {-1.2f, 1.1f, 0},
                  {-1.85f, 1.35f, 0}, {-1.95f, 2.05f, 0}, {-1.9f, 2.85f, 0}, {-1.7f, 3.25f, 0}},
                 0.55f),
      SnakeRoute("hourglass", {s, {-1.25f, 4.1f, 0}},
                 {{-1.25f, 3.2f, 0}, {-1.5f, 2.4f, 0},  {-0.7f, 1.3f, 0}, {-1.4f, 0.2f, 0}, {-0.8f, -0.7f, 0},
                  {0.0f, -0.85f, 0}, {0.8f, -0.7f, 0},  {1.4f, 0.2f, 0},  {0.7f, 1.3f, 0},  {1.5f, 2.4f, 0},
                  {1.2f, 3.2f, 0},   {0.5f, 3.5f, 0},   {-0.5f, 3.5f, 0}},
                 0.8f),
      SnakeRoute("lefthead", {s, {-1.25f, 4.1f, 0}},
                 {{-1.25f, 3.4f, 0}, {-1.75f, 2.95f, 0}, {-1.9f, 2.05f, 0}, {-1.75f, 1.05f, 0}, {-1.2f, 0.45f, 0},
                  {-0.6f, 0.6f, 0}, {-0.3f, 1.35f, 0}, {-0.3f, 2.35f, 0}, {-0.6f, 3.15f, 0}},
                 0.62f),
      SnakeRoute("righthead", {s, {-0.8f, 4.25f, 0}, {-0.2f, 3.9f, 0}, {0.5f, 3.75f, 0}},
                 {{1.25f, 3.4f, 0}, {1.75f, 2.95f, 0}, {1.9f, 2.05f, 0}, {1.75f, 1.05f, 0}, {1.2f, 0.45f, 0},
                  {0.6f, 0.6f, 0}, {0.3f, 1.35f, 0}, {0.3f, 2.35f, 0}, {0.6f, 3.15f, 0}},
                 0.62f),
      SnakeRoute("zigzag", {s, {-1.25f, 4.15f, 0}, {-1.15f, 3.68f, 0}},
                 {{-0.8f, 3.42f, 0}, {0.3f, 3.3f, 0}, {1.7f, 2.95f, 0}, {0.3f, 2.5f, 0}, {-1.1f, 2.1f, 0},
                  {0.3f, 1.7f, 0}, {1.7f, 1.3f, 0}, {0.3f, 0.9f, 0}, {-1.1f, 0.5f, 0}, {-1.75f, 0.75f, 0},
                  {-1.95f, 1.85f, 0}, {-1.9f, 2.85f, 0}, {-1.7f, 3.35f, 0}},
                 0.62f),
  };
  // Built on the first call and not changed afterwards, so the pointers find() returns stay valid.
  return routes;
}

const SnakeRoute* SnakeRoute::find(std::string_view name) {
  for (const SnakeRoute& r : all())
    if (r.name() == name) return &r;
  return nullptr;
}

void SnakeTravel::awake() {
  // `route` must be set before this runs. An unknown name is logged and leaves route_ null, and
  // fixedUpdate() then does nothing.
  route_ = SnakeRoute::find(route);
  if (!route_) Log::line("SnakeTravel: no route named " + route);
}

void SnakeTravel::fixedUpdate() {
  if (!route_) return;
  // Read before `travelled` grows; afterwards both points would be the same and the brick would
  // stand still.
  const Vec3 from = route_->at(travelled);
  // At the racetrack's 0.53 units a second, a step of 0.02 seconds adds 0.0106.
  travelled += route_->speed() * world().deltaTime();
  gameObject().setPosition(gameObject().position() + (route_->at(travelled) - from));
}

SMASH_REGISTER(SnakeTravel)

}  // namespace smash
