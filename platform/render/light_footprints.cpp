#include "platform/render/light_footprints.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace smash::render {
namespace {

constexpr int kMostRings = kInnerRings + kRimRings > kLampRings ? kInnerRings + kRimRings : kLampRings;

Vec3 columnOf(const Mat4& m, int k) { return {m.m[k * 4], m.m[k * 4 + 1], m.m[k * 4 + 2]}; }
float coordinate(Vec3 v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

/// A point of the light's grid: where it is in the plane square to the light's axis at unit
/// distance (x, y), how squarely its ray meets the wall (`facing`: the ray's run towards the
/// wall, against `least`: at or above it the ray meets the wall within the light's range), and
/// where it meets the face (u, v: the face's own coordinates, -0.5 .. 0.5 on it).
struct GridPoint {
  float x, y;
  float facing;
  float u = 0, v = 0;
  bool meets = false, onFace = false;
  uint8_t outside = 0;  // the sides of the view it lies beyond (bits: left, right, bottom, top)
};

struct Polygon {
  int n = 0;
  std::array<float, 2> p[kSpokes + 12];  // a ring, cut by a dozen lines at most
};

/// Keeps the part of `poly` where a x + b y + c >= 0.
void clipHalfPlane(Polygon& poly, float a, float b, float c) {
  Polygon out;
  for (int i = 0; i < poly.n; ++i) {
    const auto& p = poly.p[i];
    const auto& q = poly.p[(i + 1) % poly.n];
    float dp = a * p[0] + b * p[1] + c, dq = a * q[0] + b * q[1] + c;
    if (dp >= 0) out.p[out.n++] = p;
    if ((dp >= 0) != (dq >= 0)) {
      float t = dp / (dp - dq);
      out.p[out.n++] = {p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t};
    }
  }
  poly = out;
}

/// The light's grid mapped onto one face of a box.
struct FaceMap {
  Vec3 apex, axis, e1, e2, normal;
  float height;  // the apex above the face's plane
  float least;   // the least `facing` of a ray that meets the plane within range
  Mat4 toLocal;
  int k, ka, kb;
  float sign;

  /// A quantity affine in the world point (a . p + b), along the grid's rays: at the apex, and
  /// its change along the axis and the grid's two directions, so that a grid point costs little.
  struct Along {
    float at, axis, e1, e2;
    float of(float x, float y, float s) const { return at + s * (axis + e1 * x + e2 * y); }
  };
  Along along(const float row[4]) const {
    auto d = [&](Vec3 v) { return row[0] * v.x + row[1] * v.y + row[2] * v.z; };
    return {d(apex) + row[3], d(axis), d(e1), d(e2)};
  }
  Along u, v, clipX, clipY, clipW;
  void prepare(const Mat4& viewProj) {
    auto rowOf = [](const Mat4& m, int r, float out[4]) {
      for (int c = 0; c < 4; ++c) out[c] = m.m[c * 4 + r];
    };
    float row[4];
    rowOf(toLocal, ka, row);
    u = along(row);
    rowOf(toLocal, kb, row);
    v = along(row);
    rowOf(viewProj, 0, row);
    clipX = along(row);
    rowOf(viewProj, 1, row);
    clipY = along(row);
    rowOf(viewProj, 3, row);
    clipW = along(row);
  }
  float facingOf(float x, float y) const { return -dot(axis + e1 * x + e2 * y, normal); }
  /// Where the ray through (x, y) meets the face, in the face's coordinates (facing > 0).
  void onFace(float x, float y, float facing, float& fu, float& fv) const {
    const float s = height / facing;
    fu = u.of(x, y, s);
    fv = v.of(x, y, s);
  }
  FootprintVertex vertex(float u, float v, int slot) const {
    FootprintVertex f{};
    f.pos[k] = 0.5f * sign;
    f.pos[ka] = u;
    f.pos[kb] = v;
    f.normal[k] = sign;
    f.slot = float(slot);
    return f;
  }
};

}  // namespace

// The box is taken as a grid of small boxes, each in its bounding sphere, so that a long wall
// beside a cone is not taken as reached; the test may only err towards reaching.
bool coneReaches(const Mat4& model, Vec3 apex, Vec3 axis, float cosHalf) {
  const Vec3 ax = model.transformDir({1, 0, 0}), ay = model.transformDir({0, 1, 0}), az = model.transformDir({0, 0, 1});
  const float lx = length(ax), ly = length(ay), lz = length(az);
  constexpr float kPiece = 1.5f;  // world units: the grid's pieces at most this long
  constexpr int kMostPieces = 12;
  auto pieces = [&](float l) { return std::clamp(int(std::ceil(l / kPiece)), 1, kMostPieces); };
  const int nx = pieces(lx), ny = pieces(ly), nz = pieces(lz);
  // Half the piece's edges added up: a bound whatever the model's axes do to the box.
  const float r = 0.5f * (lx / float(nx) + ly / float(ny) + lz / float(nz));
  const float sinHalf = std::sqrt(std::max(0.0f, 1.0f - cosHalf * cosHalf));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      for (int k = 0; k < nz; ++k) {
        Vec3 centre = model.transformPoint({-0.5f + (float(i) + 0.5f) / float(nx), -0.5f + (float(j) + 0.5f) / float(ny),
                                            -0.5f + (float(k) + 0.5f) / float(nz)});
        Vec3 v = centre - apex;
        float d2 = dot(v, v);
        if (d2 <= r * r) return true;
        float along = dot(v, axis);
        // How far the sphere's centre is outside the cone's side (less than its distance from
        // the apex behind it: the test only errs towards reaching).
        float outside = cosHalf * std::sqrt(std::max(d2 - along * along, 0.0f)) - along * sinHalf;
        if (outside <= r) return true;
      }
  return false;
}

namespace {

/// The box's face as a box of no depth (so that a cone's test takes the face alone), and its
/// piece u0..u1, v0..v1 likewise.
Mat4 faceBox(const Mat4& model, int face, float u0 = -0.5f, float v0 = -0.5f, float u1 = 0.5f, float v1 = 0.5f) {
  const int k = face / 2, ka = (k + 1) % 3, kb = (k + 2) % 3;
  Vec3 local{};
  (k == 0 ? local.x : k == 1 ? local.y : local.z) = face % 2 == 0 ? 0.5f : -0.5f;
  (ka == 0 ? local.x : ka == 1 ? local.y : local.z) = 0.5f * (u0 + u1);
  (kb == 0 ? local.x : kb == 1 ? local.y : local.z) = 0.5f * (v0 + v1);
  const Vec3 centre = model.transformPoint(local);
  Mat4 box = model;
  for (int r = 0; r < 3; ++r) {
    box.m[k * 4 + r] = 0;
    box.m[ka * 4 + r] *= u1 - u0;
    box.m[kb * 4 + r] *= v1 - v0;
    box.m[12 + r] = coordinate(centre, r);
  }
  return box;
}

/// Whether the lamp at `p` reaches tile `t` of the unit box `model` places (`toLocal` its
/// inverse): the tile's nearest point to it within range.
bool lampReaches(const Mat4& model, const Mat4& toLocal, const FaceTile& t, Vec3 p, float range) {
  const int k = t.face / 2, ka = (k + 1) % 3, kb = (k + 2) % 3;
  const Vec3 l = toLocal.transformPoint(p);
  Vec3 nearest{};
  (k == 0 ? nearest.x : k == 1 ? nearest.y : nearest.z) = t.face % 2 == 0 ? 0.5f : -0.5f;
  (ka == 0 ? nearest.x : ka == 1 ? nearest.y : nearest.z) = std::clamp(coordinate(l, ka), t.u0, t.u1);
  (kb == 0 ? nearest.x : kb == 1 ? nearest.y : nearest.z) = std::clamp(coordinate(l, kb), t.v0, t.v1);
  return distance(model.transformPoint(nearest), p) < range;
}

}  // namespace

void tilesOf(const Mat4& model, int face, const std::vector<NarrowLight>& lights, const Mat4& viewProj, float size,
             std::vector<FaceTile>& out) {
  const int k = face / 2, ka = (k + 1) % 3, kb = (k + 2) % 3;
  const float sideA = length(columnOf(model, ka)), sideB = length(columnOf(model, kb));
  const int na = std::clamp(int(std::ceil(sideA / size)), 1, 32), nb = std::clamp(int(std::ceil(sideB / size)), 1, 32);
  const float sign = face % 2 == 0 ? 0.5f : -0.5f;
  const Mat4 toLocal = model.inverse();
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j) {
      FaceTile t{face, -0.5f + float(i) / float(na), -0.5f + float(j) / float(nb), -0.5f + float(i + 1) / float(na),
                 -0.5f + float(j + 1) / float(nb), 0};
      // Beyond a side of the view: all four corners past it.
      uint8_t beyond = 0xf;
      for (int c = 0; c < 4; ++c) {
        Vec3 local{};
        (k == 0 ? local.x : k == 1 ? local.y : local.z) = sign;
        (ka == 0 ? local.x : ka == 1 ? local.y : local.z) = c & 1 ? t.u1 : t.u0;
        (kb == 0 ? local.x : kb == 1 ? local.y : local.z) = c & 2 ? t.v1 : t.v0;
        const Vec3 p = model.transformPoint(local);
        const float* m = viewProj.m;
        const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        beyond &= w > 0 ? uint8_t((x < -w) | (x > w) << 1 | (y < -w) << 2 | (y > w) << 3) : 0;
      }
      if (beyond) continue;
      const Mat4 box = faceBox(model, face, t.u0, t.v0, t.u1, t.v1);
      for (const NarrowLight& l : lights) {
        const bool reaches = l.spot ? coneReaches(box, l.position, l.direction, l.cosHalf)
                                    : lampReaches(model, toLocal, t, l.position, l.range);
        if (reaches) t.lights |= 1u << l.slot;
      }
      out.push_back(t);
    }
}

void addTile(const FaceTile& t, FootprintMesh& out) {
  const int k = t.face / 2, ka = (k + 1) % 3, kb = (k + 2) % 3;
  const float sign = t.face % 2 == 0 ? 1.0f : -1.0f;
  const uint32_t first = uint32_t(out.vertices.size());
  for (int c = 0; c < 4; ++c) {
    FootprintVertex v{};
    v.pos[k] = 0.5f * sign;
    v.pos[ka] = c == 1 || c == 2 ? t.u1 : t.u0;
    v.pos[kb] = c >= 2 ? t.v1 : t.v0;
    v.normal[k] = sign;
    out.vertices.push_back(v);
  }
  // Wound as the box meshes' faces are (clockwise seen from outside), for programs that tell front
  // from back.
  static constexpr uint32_t kPlusFace[6] = {0, 1, 2, 0, 2, 3}, kMinusFace[6] = {0, 2, 1, 0, 3, 2};
  for (uint32_t i : sign > 0 ? kPlusFace : kMinusFace) out.indices.push_back(first + i);
}

float innerCosine(float cosHalf) { return cosHalf + 0.3f * (1.0f - cosHalf); }

namespace {

/// The light's grid on one face: the map and the rings (distances from the axis in the plane square
/// to it at unit distance, the centre's 0 first). False when nothing of the light is on the face.
bool mapOnFace(const Mat4& model, int face, const NarrowLight& light, const Mat4& viewProj, FaceMap& m,
               float (&rings)[kMostRings + 1], int& ringCount) {
  m.k = face / 2;
  m.sign = face % 2 == 0 ? 1.0f : -1.0f;
  m.ka = (m.k + 1) % 3;
  m.kb = (m.k + 2) % 3;
  Vec3 local{};
  (m.k == 0 ? local.x : m.k == 1 ? local.y : local.z) = 0.5f * m.sign;
  const Vec3 centre = model.transformPoint(local);
  Vec3 n = cross(columnOf(model, m.ka), columnOf(model, m.kb));
  if (!(length(n) > 1e-12f)) return false;
  n = normalize(n);
  if (dot(n, centre - model.transformPoint({0, 0, 0})) < 0) n = n * -1.0f;
  m.normal = n;
  m.apex = light.position;
  m.height = dot(light.position - centre, n);
  if (!(m.height > 1e-4f) || m.height >= light.range) return false;  // behind the face, or out of reach of its plane
  m.toLocal = model.inverse();
  if (light.spot) {
    // A cone that misses the face throws nothing on it.
    if (!coneReaches(faceBox(model, face), light.position, light.direction, light.cosHalf)) return false;
  } else if (!lampReaches(model, m.toLocal, {face, -0.5f, -0.5f, 0.5f, 0.5f, 0}, light.position, light.range)) {
    return false;  // the face's nearest point to the lamp is beyond its range
  }

  ringCount = 0;
  rings[ringCount++] = 0;
  if (light.spot) {
    m.axis = light.direction;
    const float outer = std::acos(std::clamp(light.cosHalf, -1.0f, 1.0f));
    const float inner = std::acos(std::clamp(innerCosine(light.cosHalf), -1.0f, 1.0f));
    if (!(outer > 1e-4f) || outer > 1.45f) return false;  // (the grid needs a cone narrower than a half space)
    for (int i = 1; i <= kInnerRings; ++i) rings[ringCount++] = std::tan(inner * float(i) / float(kInnerRings));
    for (int i = 1; i <= kRimRings; ++i)
      rings[ringCount++] = std::tan(inner + (outer - inner) * float(i) / float(kRimRings));
  } else {
    // A lamp's pool: the disc of its plane within its range, the grid's axis square to the face.
    m.axis = n * -1.0f;
    const float reach = std::sqrt(light.range * light.range - m.height * m.height);
    for (int i = 1; i <= kLampRings; ++i) rings[ringCount++] = reach / m.height * float(i) / float(kLampRings);
  }
  const Vec3 helper = std::fabs(m.axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  m.e1 = normalize(cross(m.axis, helper));
  m.e2 = cross(m.axis, m.e1);
  // A ray at distance d from the apex meets the plane at h |ray| / facing: within range at least
  // where facing >= h / range (|ray| >= 1); the few cells past the range get no light.
  m.least = std::max(m.height / light.range, 1e-4f);

  m.prepare(viewProj);
  return true;
}

const std::array<std::array<float, 2>, kSpokes>& spokeDirections() {
  static const auto spokes = [] {
    std::array<std::array<float, 2>, kSpokes> t;
    for (int s = 0; s < kSpokes; ++s)
      t[size_t(s)] = {std::cos(6.2831853f * float(s) / kSpokes), std::sin(6.2831853f * float(s) / kSpokes)};
    return t;
  }();
  return spokes;
}

}  // namespace

float footprintViewShare(const Mat4& model, int face, const NarrowLight& light, const Mat4& viewProj) {
  FaceMap m;
  float rings[kMostRings + 1];
  int ringCount = 0;
  if (!mapOnFace(model, face, light, viewProj, m, rings, ringCount)) return 0;
  // The pool's outer ring, cut where its rays stop meeting the wall, to the face and to the view:
  // each of these is a line of the grid's plane (the map between it and the wall's plane keeps
  // lines straight), so the cut is a convex polygon there.
  Polygon poly;
  const auto& spokes = spokeDirections();
  const float r = rings[ringCount - 1];
  for (int s = 0; s < kSpokes; ++s) poly.p[poly.n++] = {r * spokes[size_t(s)][0], r * spokes[size_t(s)][1]};
  const float f0 = -dot(m.axis, m.normal), f1 = -dot(m.e1, m.normal), f2 = -dot(m.e2, m.normal);
  clipHalfPlane(poly, f1, f2, f0 - m.least);
  // Keeps where q <= c (q along the rays, facing > 0): (q.at - c) facing + h (q.axis + q.e1 x + q.e2 y) <= 0.
  auto keepBelow = [&](FaceMap::Along q, float c) {
    const float a = q.at - c;
    clipHalfPlane(poly, -(a * f1 + m.height * q.e1), -(a * f2 + m.height * q.e2), -(a * f0 + m.height * q.axis));
  };
  auto negated = [](FaceMap::Along q) { return FaceMap::Along{-q.at, -q.axis, -q.e1, -q.e2}; };
  auto minus = [](FaceMap::Along a, FaceMap::Along b) { return FaceMap::Along{a.at - b.at, a.axis - b.axis, a.e1 - b.e1, a.e2 - b.e2}; };
  keepBelow(m.u, 0.5f);
  keepBelow(negated(m.u), 0.5f);
  keepBelow(m.v, 0.5f);
  keepBelow(negated(m.v), 0.5f);
  keepBelow(minus(m.clipX, m.clipW), 0);
  keepBelow(minus(negated(m.clipX), m.clipW), 0);
  keepBelow(minus(m.clipY, m.clipW), 0);
  keepBelow(minus(negated(m.clipY), m.clipW), 0);
  if (poly.n < 3) return 0;
  float twice = 0, px = 0, py = 0;
  for (int i = 0; i <= poly.n; ++i) {
    const auto& p = poly.p[i % poly.n];
    const float s = m.height / std::max(f0 + f1 * p[0] + f2 * p[1], m.least);
    const float w = std::max(m.clipW.of(p[0], p[1], s), 1e-6f);
    const float x = m.clipX.of(p[0], p[1], s) / w, y = m.clipY.of(p[0], p[1], s) / w;
    if (i > 0) twice += px * y - x * py;
    px = x;
    py = y;
  }
  return std::fabs(twice) * 0.125f;  // the view is 2 x 2
}

void addFootprint(const Mat4& model, int face, const NarrowLight& light, const Mat4& viewProj, FootprintMesh& out) {
  FaceMap m;
  float rings[kMostRings + 1];
  int ringCount = 0;
  if (!mapOnFace(model, face, light, viewProj, m, rings, ringCount)) return;

  // The grid's points: the centre, then ring by ring, spoke by spoke.
  GridPoint grid[1 + kMostRings * kSpokes];
  int shared[1 + kMostRings * kSpokes];
  auto point = [&](float x, float y) {
    GridPoint g{x, y, m.facingOf(x, y)};
    g.meets = g.facing >= m.least;
    if (g.meets) {
      const float s = m.height / g.facing;
      g.u = m.u.of(x, y, s);
      g.v = m.v.of(x, y, s);
      g.onFace = std::fabs(g.u) <= 0.5f && std::fabs(g.v) <= 0.5f;
      const float cx = m.clipX.of(x, y, s), cy = m.clipY.of(x, y, s), w = m.clipW.of(x, y, s);
      if (w > 0) g.outside = uint8_t((cx < -w) | (cx > w) << 1 | (cy < -w) << 2 | (cy > w) << 3);
    }
    return g;
  };
  grid[0] = point(0, 0);
  const auto& spokes = spokeDirections();
  for (int r = 1; r < ringCount; ++r)
    for (int s = 0; s < kSpokes; ++s)
      grid[1 + (r - 1) * kSpokes + s] = point(rings[r] * spokes[size_t(s)][0], rings[r] * spokes[size_t(s)][1]);
  std::fill(shared, shared + 1 + (ringCount - 1) * kSpokes, -1);
  auto sharedVertex = [&](int g) {
    if (shared[g] < 0) {
      shared[g] = int(out.vertices.size());
      out.vertices.push_back(m.vertex(grid[g].u, grid[g].v, light.slot));
    }
    return uint32_t(shared[g]);
  };

  std::vector<uint32_t>& indices = out.indices;
  auto cell = [&](const int* ids, int count) {
    bool allOn = true, anyMeets = false;
    for (int i = 0; i < count; ++i) {
      allOn = allOn && grid[ids[i]].onFace;
      anyMeets = anyMeets || grid[ids[i]].meets;
    }
    if (!anyMeets) return;
    // A cell whose corners all lie beyond one side of the view is not seen (it is convex).
    uint8_t beyond = 0xf;
    for (int i = 0; i < count; ++i) beyond &= grid[ids[i]].meets ? grid[ids[i]].outside : 0;
    if (beyond) return;

    if (allOn) {  // the cell lies on the face (it is convex): its corners are shared with its neighbours'
      uint32_t first = sharedVertex(ids[0]);
      for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(first);
        indices.push_back(sharedVertex(ids[i]));
        indices.push_back(sharedVertex(ids[i + 1]));
      }
      return;
    }
    // All corners on the plane and past the same edge of the face: nothing of it is on the face.
    bool allMeet = true;
    for (int i = 0; i < count; ++i) allMeet = allMeet && grid[ids[i]].meets;
    if (allMeet) {
      for (int edge = 0; edge < 4; ++edge) {
        bool past = true;
        for (int i = 0; i < count && past; ++i) {
          float c = edge < 2 ? grid[ids[i]].u : grid[ids[i]].v;
          past = edge % 2 == 0 ? c > 0.5f : c < -0.5f;
        }
        if (past) return;
      }
    }
    // Cut on the grid's plane where its rays stop meeting the wall within range, then on the face.
    Polygon poly;
    for (int i = 0; i < count; ++i) poly.p[poly.n++] = {grid[ids[i]].x, grid[ids[i]].y};
    const float a = -dot(m.e1, m.normal), b = -dot(m.e2, m.normal), c = -dot(m.axis, m.normal) - m.least;
    clipHalfPlane(poly, a, b, c);
    if (poly.n < 3) return;
    for (int i = 0; i < poly.n; ++i) {
      float u, v;
      float facing = std::max(m.facingOf(poly.p[i][0], poly.p[i][1]), m.least);
      m.onFace(poly.p[i][0], poly.p[i][1], facing, u, v);
      poly.p[i] = {u, v};
    }
    clipHalfPlane(poly, -1, 0, 0.5f);
    clipHalfPlane(poly, 1, 0, 0.5f);
    clipHalfPlane(poly, 0, -1, 0.5f);
    clipHalfPlane(poly, 0, 1, 0.5f);
    if (poly.n < 3) return;
    const uint32_t first = uint32_t(out.vertices.size());
    for (int i = 0; i < poly.n; ++i) out.vertices.push_back(m.vertex(poly.p[i][0], poly.p[i][1], light.slot));
    for (int i = 1; i + 1 < poly.n; ++i) {
      indices.push_back(first);
      indices.push_back(first + uint32_t(i));
      indices.push_back(first + uint32_t(i + 1));
    }
  };

  for (int s = 0; s < kSpokes; ++s) {
    const int next = (s + 1) % kSpokes;
    const int centre3[3] = {0, 1 + s, 1 + next};
    cell(centre3, 3);
    for (int r = 1; r + 1 < ringCount; ++r) {
      const int base = 1 + (r - 1) * kSpokes, outerBase = base + kSpokes;
      const int quad[4] = {base + s, outerBase + s, outerBase + next, base + next};
      cell(quad, 4);
    }
  }
}

}  // namespace smash::render
