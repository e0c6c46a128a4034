#include "platform/render/mesh_gen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace smash::render {
namespace {

constexpr int kRoundSegments = 32;  // around spheres, cylinders, cones, tori
constexpr int kSphereRings = 16;
constexpr int kTubeSegments = 16;
constexpr int kCornerSteps = 4;  // steps across a rounded box's curved edge

class Builder {
 public:
  explicit Builder(MeshData& m) : m_(m) {}
  uint32_t vertex(Vec3 p, Vec3 n, float u, float v) {
    m_.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
    return uint32_t(m_.vertices.size() - 1);
  }
  /// A triangle, wound so that its face points along `outward`.
  void tri(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    Vec3 pa = at(a), pb = at(b), pc = at(c);
    if (dot(cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    m_.indices.insert(m_.indices.end(), {a, b, c});
  }
  /// Two triangles of the quad a-b-c-d (in order around it).
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vec3 outward) {
    tri(a, b, c, outward);
    tri(a, c, d, outward);
  }
  Vec3 at(uint32_t i) const {
    const MeshVertex& v = m_.vertices[i];
    return {v.pos[0], v.pos[1], v.pos[2]};
  }
  Vec3 normalAt(uint32_t i) const {
    const MeshVertex& v = m_.vertices[i];
    return {v.normal[0], v.normal[1], v.normal[2]};
  }

 private:
  MeshData& m_;
};

// Faces of a cube: normal, and the two axes spanning the face.
struct CubeFace {
  Vec3 n, u, v;
};
constexpr CubeFace kCubeFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

void buildBox(MeshData& m) {
  Builder b(m);
  for (const CubeFace& f : kCubeFaces) {
    Vec3 c = f.n * 0.5f;
    uint32_t i0 = b.vertex(c - f.u * 0.5f - f.v * 0.5f, f.n, 0, 0);
    uint32_t i1 = b.vertex(c + f.u * 0.5f - f.v * 0.5f, f.n, 1, 0);
    uint32_t i2 = b.vertex(c + f.u * 0.5f + f.v * 0.5f, f.n, 1, 1);
    uint32_t i3 = b.vertex(c - f.u * 0.5f + f.v * 0.5f, f.n, 0, 1);
    b.quad(i0, i1, i2, i3, f.n);
  }
}

// A rounded box is a cube whose every face point is pushed onto the surface at `radius` from the
// inner box of half-size 0.5 - radius: flat in the middle, quarter cylinders on the edges, sphere
// eighths at the corners, all with exact normals.
void buildRoundedBox(MeshData& m, float radius) {
  radius = std::clamp(radius, 0.0f, 0.5f);
  if (radius < 1e-4f) {
    buildBox(m);
    return;
  }
  const float h = 0.5f - radius;
  // Face samples along one axis: the curved strip at each side, and the flat middle between them.
  float samples[2 * (kCornerSteps + 1)];
  int count = 0;
  for (int i = 0; i <= kCornerSteps; ++i) samples[count++] = -0.5f + radius * float(i) / kCornerSteps;
  // At the largest radius the box is a sphere: the two strips meet in the middle, share that sample.
  for (int i = h < 1e-5f ? 1 : 0; i <= kCornerSteps; ++i) samples[count++] = h + radius * float(i) / kCornerSteps;
  Builder b(m);
  for (const CubeFace& f : kCubeFaces) {
    uint32_t base = uint32_t(m.vertices.size());
    for (int j = 0; j < count; ++j)
      for (int i = 0; i < count; ++i) {
        Vec3 p = f.n * 0.5f + f.u * samples[i] + f.v * samples[j];
        Vec3 q{std::clamp(p.x, -h, h), std::clamp(p.y, -h, h), std::clamp(p.z, -h, h)};
        Vec3 n = normalize(p - q);
        b.vertex(q + n * radius, n, float(i) / float(count - 1), float(j) / float(count - 1));
      }
    for (int j = 0; j + 1 < count; ++j)
      for (int i = 0; i + 1 < count; ++i) {
        uint32_t a = base + uint32_t(j * count + i);
        Vec3 out = b.normalAt(a) + b.normalAt(a + 1) + b.normalAt(a + uint32_t(count));
        b.quad(a, a + 1, a + 1 + uint32_t(count), a + uint32_t(count), out);
      }
  }
}

void buildSphere(MeshData& m) {
  Builder b(m);
  for (int r = 0; r <= kSphereRings; ++r) {
    float phi = kPi * float(r) / kSphereRings;  // 0 at the top
    for (int s = 0; s <= kRoundSegments; ++s) {
      float th = 2 * kPi * float(s) / kRoundSegments;
      Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
      b.vertex(n * 0.5f, n, float(s) / kRoundSegments, 1 - float(r) / kSphereRings);
    }
  }
  const uint32_t row = kRoundSegments + 1;
  for (int r = 0; r < kSphereRings; ++r)
    for (int s = 0; s < kRoundSegments; ++s) {
      uint32_t a = uint32_t(r) * row + uint32_t(s);
      Vec3 out = b.at(a) + b.at(a + row + 1);
      if (r != 0) b.tri(a, a + 1, a + row + 1, out);                  // the top ring has no upper triangle
      if (r != kSphereRings - 1) b.tri(a, a + row + 1, a + row, out);  // nor the bottom ring a lower one
    }
}

// A flat disc at height y facing `up` (+1) or down (-1).
void buildCap(Builder& b, float y, float facing) {
  Vec3 n{0, facing, 0};
  uint32_t centre = b.vertex({0, y, 0}, n, 0.5f, 0.5f);
  for (int s = 0; s <= kRoundSegments; ++s) {
    float th = 2 * kPi * float(s) / kRoundSegments;
    uint32_t i = b.vertex({0.5f * std::cos(th), y, 0.5f * std::sin(th)}, n, 0.5f + 0.5f * std::cos(th),
                          0.5f + 0.5f * std::sin(th));
    if (s > 0) b.tri(centre, i - 1, i, n);
  }
}

void buildCylinder(MeshData& m) {
  Builder b(m);
  for (int s = 0; s <= kRoundSegments; ++s) {
    float th = 2 * kPi * float(s) / kRoundSegments;
    Vec3 n{std::cos(th), 0, std::sin(th)};
    b.vertex({0.5f * n.x, -0.5f, 0.5f * n.z}, n, float(s) / kRoundSegments, 0);
    b.vertex({0.5f * n.x, 0.5f, 0.5f * n.z}, n, float(s) / kRoundSegments, 1);
  }
  for (uint32_t s = 0; s < kRoundSegments; ++s) {
    uint32_t a = s * 2;
    b.quad(a, a + 2, a + 3, a + 1, b.normalAt(a) + b.normalAt(a + 2));
  }
  buildCap(b, 0.5f, 1);
  buildCap(b, -0.5f, -1);
}

void buildCone(MeshData& m) {
  Builder b(m);
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float ny = 0.5f, nr = 1.0f, len = std::sqrt(ny * ny + nr * nr);
  for (int s = 0; s <= kRoundSegments; ++s) {
    float th = 2 * kPi * float(s) / kRoundSegments;
    float mid = 2 * kPi * (float(s) + 0.5f) / kRoundSegments;
    Vec3 n{nr * std::cos(th) / len, ny / len, nr * std::sin(th) / len};
    Vec3 tipN{nr * std::cos(mid) / len, ny / len, nr * std::sin(mid) / len};
    b.vertex({0.5f * std::cos(th), -0.5f, 0.5f * std::sin(th)}, n, float(s) / kRoundSegments, 0);
    b.vertex({0, 0.5f, 0}, tipN, (float(s) + 0.5f) / kRoundSegments, 1);
  }
  for (uint32_t s = 0; s < kRoundSegments; ++s) {
    uint32_t a = s * 2;
    b.tri(a, a + 2, a + 1, b.normalAt(a) + b.normalAt(a + 2));
  }
  buildCap(b, -0.5f, -1);
}

void buildTorus(MeshData& m, float tube) {
  tube = std::clamp(tube, 0.01f, 0.25f);
  const float ring = 0.5f - tube;  // outer edge at 0.5
  Builder b(m);
  for (int s = 0; s <= kRoundSegments; ++s) {
    float th = 2 * kPi * float(s) / kRoundSegments;
    Vec3 dir{std::cos(th), 0, std::sin(th)};
    for (int t = 0; t <= kTubeSegments; ++t) {
      float ph = 2 * kPi * float(t) / kTubeSegments;
      Vec3 n = dir * std::cos(ph) + Vec3{0, std::sin(ph), 0};
      b.vertex(dir * ring + n * tube, n, float(s) / kRoundSegments, float(t) / kTubeSegments);
    }
  }
  const uint32_t row = kTubeSegments + 1;
  for (uint32_t s = 0; s < kRoundSegments; ++s)
    for (uint32_t t = 0; t < kTubeSegments; ++t) {
      uint32_t a = s * row + t;
      b.quad(a, a + row, a + row + 1, a + 1, b.normalAt(a) + b.normalAt(a + row + 1));
    }
}

void buildQuad(MeshData& m) {
  Builder b(m);
  Vec3 n{0, 0, -1};
  uint32_t i0 = b.vertex({-0.5f, -0.5f, 0}, n, 0, 0);
  uint32_t i1 = b.vertex({0.5f, -0.5f, 0}, n, 1, 0);
  uint32_t i2 = b.vertex({0.5f, 0.5f, 0}, n, 1, 1);
  uint32_t i3 = b.vertex({-0.5f, 0.5f, 0}, n, 0, 1);
  b.quad(i0, i1, i2, i3, n);
}

}  // namespace

MeshData buildMesh(const MeshDesc& desc) {
  MeshData m;
  switch (desc.shape) {
    case MeshShape::Box: buildBox(m); break;
    case MeshShape::RoundedBox: buildRoundedBox(m, std::isfinite(desc.param) ? desc.param : 0.1f); break;
    case MeshShape::Sphere: buildSphere(m); break;
    case MeshShape::Cylinder: buildCylinder(m); break;
    case MeshShape::Cone: buildCone(m); break;
    case MeshShape::Torus: buildTorus(m, std::isfinite(desc.param) ? desc.param : 0.1f); break;
    case MeshShape::Quad: buildQuad(m); break;
  }
  assert(!m.vertices.empty() && m.indices.size() % 3 == 0);
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : m.vertices) {
    lo = {std::min(lo.x, v.pos[0]), std::min(lo.y, v.pos[1]), std::min(lo.z, v.pos[2])};
    hi = {std::max(hi.x, v.pos[0]), std::max(hi.y, v.pos[1]), std::max(hi.z, v.pos[2])};
  }
  m.boundsMin = lo;
  m.boundsMax = hi;
  return m;
}

}  // namespace smash::render
