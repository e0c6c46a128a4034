#include "platform/render/mesh_gen.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace smash::render {
namespace {

// How finely each level cuts: segments around spheres, cylinders, cones and tori; rings of a
// sphere; steps round a torus's tube; steps across a rounded box's curved edge.
struct Cut {
  int round, rings, tube, corner;
};
constexpr Cut kCuts[MeshDetail::kFull + 1] = {{6, 3, 4, 1}, {12, 6, 6, 1}, {20, 10, 10, 2}, {32, 16, 16, 4}};
constexpr int kMaxCornerSteps = 4;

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

/// The box axis (0 x, 1 y, 2 z) a face axis runs along.
int axisOf(Vec3 a) { return std::fabs(a.x) > 0.5f ? 0 : std::fabs(a.y) > 0.5f ? 1 : 2; }

/// A flat face of centre c and normal n, spanned by u and v (each of length 1), cut at the local
/// coordinates `us` along u and `vs` along v (both from -0.5 to 0.5).
void buildGridFace(Builder& b, MeshData& m, Vec3 c, Vec3 n, Vec3 u, Vec3 v, const std::vector<float>& us,
                   const std::vector<float>& vs) {
  assert(us.size() >= 2 && vs.size() >= 2);
  uint32_t base = uint32_t(m.vertices.size());
  for (float t : vs)
    for (float s : us) b.vertex(c + u * s + v * t, n, s + 0.5f, t + 0.5f);
  const uint32_t row = uint32_t(us.size());
  for (uint32_t j = 0; j + 1 < uint32_t(vs.size()); ++j)
    for (uint32_t i = 0; i + 1 < row; ++i) {
      uint32_t a = base + j * row + i;
      b.quad(a, a + 1, a + 1 + row, a + row, n);
    }
}

const std::vector<float> kWhole = {-0.5f, 0.5f};

void buildBox(MeshData& m, const BoxCuts& cuts) {
  Builder b(m);
  for (int i = 0; i < 6; ++i) {
    const CubeFace& f = kCubeFaces[i];
    bool cut = (cuts.faces >> i) & 1;
    buildGridFace(b, m, f.n * 0.5f, f.n, f.u, f.v, cut ? cuts.lines[axisOf(f.u)] : kWhole,
                  cut ? cuts.lines[axisOf(f.v)] : kWhole);
  }
}

// The coarsest rounded box: each edge cut by one flat bevel and each corner by one triangle, the
// bevels' vertices carrying their faces' normals, so the shading still turns smoothly round the
// edge (for boxes whose rounding is a pixel or two on the screen: a brick far off).
void buildBevelledBox(MeshData& m, float radius) {
  const float h = 0.5f - radius;
  Builder b(m);
  // Vertex of face f nearest the cube's corner c (c's components are +-1).
  auto index = [](int f, Vec3 c) {
    const CubeFace& face = kCubeFaces[f];
    int su = dot(c, face.u) > 0 ? 1 : 0, sv = dot(c, face.v) > 0 ? 1 : 0;
    return uint32_t(f * 4 + sv * 2 + su);
  };
  for (int f = 0; f < 6; ++f) {
    const CubeFace& face = kCubeFaces[f];
    for (int sv = 0; sv < 2; ++sv)
      for (int su = 0; su < 2; ++su) {
        float a = su ? h : -h, c = sv ? h : -h;
        b.vertex(face.n * 0.5f + face.u * a + face.v * c, face.n, float(su), float(sv));
      }
  }
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
  for (int f = 0; f < 6; ++f) {
    const CubeFace& face = kCubeFaces[f];
    Vec3 c00 = face.n - face.u - face.v, c10 = face.n + face.u - face.v;
    Vec3 c11 = face.n + face.u + face.v, c01 = face.n - face.u + face.v;
    b.quad(index(f, c00), index(f, c10), index(f, c11), index(f, c01), face.n);
    // The bevels towards the faces that come after this one (each edge once).
    for (int g = f + 1; g < 6; ++g) {
      const CubeFace& other = kCubeFaces[g];
      if (std::fabs(dot(face.n, other.n)) > 0.5f) continue;  // opposite faces share no edge
      Vec3 shared[2];
      int n = 0;
      for (const Vec3& c : corners)
        if (dot(c, face.n) > 0 && dot(c, other.n) > 0) shared[n++] = c;
      assert(n == 2);
      b.quad(index(f, shared[0]), index(f, shared[1]), index(g, shared[1]), index(g, shared[0]), face.n + other.n);
    }
  }
  for (const Vec3& c : corners) {
    uint32_t v[3];
    int n = 0;
    for (int f = 0; f < 6; ++f)
      if (dot(c, kCubeFaces[f].n) > 0) v[n++] = index(f, c);
    assert(n == 3);
    b.tri(v[0], v[1], v[2], c);
  }
}

void buildRoundedBox(MeshData& m, float radius, int steps) {
  radius = std::clamp(radius, 0.0f, 0.5f);
  if (radius < 1e-4f) {
    buildBox(m, BoxCuts{});
    return;
  }
  // One step and flat faces left: the bevelled box is the same shape in far fewer triangles.
  if (steps == 1 && 0.5f - radius > 0.01f) {
    buildBevelledBox(m, radius);
    return;
  }
  assert(steps >= 1 && steps <= kMaxCornerSteps);
  const float h = 0.5f - radius;
  // Face samples along one axis: the curved strip at each side, and the flat middle between them.
  float samples[2 * (kMaxCornerSteps + 1)];
  int count = 0;
  for (int i = 0; i <= steps; ++i) samples[count++] = -0.5f + radius * float(i) / float(steps);
  // At the largest radius the box is a sphere: the two strips meet in the middle, share that sample.
  for (int i = h < 1e-5f ? 1 : 0; i <= steps; ++i) samples[count++] = h + radius * float(i) / float(steps);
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

void buildSphere(MeshData& m, const Cut& cut) {
  Builder b(m);
  const int rings = cut.rings, segments = cut.round;
  for (int r = 0; r <= rings; ++r) {
    float phi = kPi * float(r) / float(rings);  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      float th = 2 * kPi * float(s) / float(segments);
      Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
      b.vertex(n * 0.5f, n, float(s) / float(segments), 1 - float(r) / float(rings));
    }
  }
  const uint32_t row = uint32_t(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = uint32_t(r) * row + uint32_t(s);
      Vec3 out = b.at(a) + b.at(a + row + 1);
      if (r != 0) b.tri(a, a + 1, a + row + 1, out);           // the top ring has no upper triangle
      if (r != rings - 1) b.tri(a, a + row + 1, a + row, out);  // nor the bottom ring a lower one
    }
}

// A flat disc at height y facing `up` (+1) or down (-1).
void buildCap(Builder& b, float y, float facing, int segments) {
  Vec3 n{0, facing, 0};
  uint32_t centre = b.vertex({0, y, 0}, n, 0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    float th = 2 * kPi * float(s) / float(segments);
    uint32_t i = b.vertex({0.5f * std::cos(th), y, 0.5f * std::sin(th)}, n, 0.5f + 0.5f * std::cos(th),
                          0.5f + 0.5f * std::sin(th));
    if (s > 0) b.tri(centre, i - 1, i, n);
  }
}

void buildCylinder(MeshData& m, int segments) {
  Builder b(m);
  const uint32_t n = uint32_t(segments);
  for (int s = 0; s <= segments; ++s) {
    float th = 2 * kPi * float(s) / float(segments);
    Vec3 dir{std::cos(th), 0, std::sin(th)};
    b.vertex({0.5f * dir.x, -0.5f, 0.5f * dir.z}, dir, float(s) / float(segments), 0);
    b.vertex({0.5f * dir.x, 0.5f, 0.5f * dir.z}, dir, float(s) / float(segments), 1);
  }
  for (uint32_t s = 0; s < n; ++s) {
    uint32_t a = s * 2;
    b.quad(a, a + 2, a + 3, a + 1, b.normalAt(a) + b.normalAt(a + 2));
  }
  buildCap(b, 0.5f, 1, segments);
  buildCap(b, -0.5f, -1, segments);
}

void buildCone(MeshData& m, int segments) {
  Builder b(m);
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float ny = 0.5f, nr = 1.0f, len = std::sqrt(ny * ny + nr * nr);
  for (int s = 0; s <= segments; ++s) {
    float th = 2 * kPi * float(s) / float(segments);
    float mid = 2 * kPi * (float(s) + 0.5f) / float(segments);
    Vec3 n{nr * std::cos(th) / len, ny / len, nr * std::sin(th) / len};
    Vec3 tipN{nr * std::cos(mid) / len, ny / len, nr * std::sin(mid) / len};
    b.vertex({0.5f * std::cos(th), -0.5f, 0.5f * std::sin(th)}, n, float(s) / float(segments), 0);
    b.vertex({0, 0.5f, 0}, tipN, (float(s) + 0.5f) / float(segments), 1);
  }
  for (uint32_t s = 0; s < uint32_t(segments); ++s) {
    uint32_t a = s * 2;
    b.tri(a, a + 2, a + 1, b.normalAt(a) + b.normalAt(a + 2));
  }
  buildCap(b, -0.5f, -1, segments);
}

void buildTorus(MeshData& m, float tube, const Cut& cut) {
  tube = std::clamp(tube, 0.01f, 0.25f);
  const float ring = 0.5f - tube;  // outer edge at 0.5
  const int segments = cut.round, steps = cut.tube;
  Builder b(m);
  for (int s = 0; s <= segments; ++s) {
    float th = 2 * kPi * float(s) / float(segments);
    Vec3 dir{std::cos(th), 0, std::sin(th)};
    for (int t = 0; t <= steps; ++t) {
      float ph = 2 * kPi * float(t) / float(steps);
      Vec3 n = dir * std::cos(ph) + Vec3{0, std::sin(ph), 0};
      b.vertex(dir * ring + n * tube, n, float(s) / float(segments), float(t) / float(steps));
    }
  }
  const uint32_t row = uint32_t(steps + 1);
  for (uint32_t s = 0; s < uint32_t(segments); ++s)
    for (uint32_t t = 0; t < uint32_t(steps); ++t) {
      uint32_t a = s * row + t;
      b.quad(a, a + row, a + row + 1, a + 1, b.normalAt(a) + b.normalAt(a + row + 1));
    }
}

void buildQuad(MeshData& m, const std::vector<float>& xs, const std::vector<float>& ys) {
  Builder b(m);
  buildGridFace(b, m, {0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, xs, ys);
}

void finish(MeshData& m) {
  assert(!m.vertices.empty() && m.indices.size() % 3 == 0);
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : m.vertices) {
    lo = {std::min(lo.x, v.pos[0]), std::min(lo.y, v.pos[1]), std::min(lo.z, v.pos[2])};
    hi = {std::max(hi.x, v.pos[0]), std::max(hi.y, v.pos[1]), std::max(hi.z, v.pos[2])};
  }
  m.boundsMin = lo;
  m.boundsMax = hi;
}

}  // namespace

MeshData buildMesh(const MeshDesc& desc, MeshDetail detail) {
  MeshData m;
  const Cut& cut = kCuts[std::min<int>(detail.level, MeshDetail::kFull)];
  switch (desc.shape) {
    case MeshShape::Box: buildBox(m, BoxCuts{}); break;
    case MeshShape::RoundedBox:
      buildRoundedBox(m, std::isfinite(desc.param) ? desc.param : 0.1f, cut.corner);
      break;
    case MeshShape::Sphere: buildSphere(m, cut); break;
    case MeshShape::Cylinder: buildCylinder(m, cut.round); break;
    case MeshShape::Cone: buildCone(m, cut.round); break;
    case MeshShape::Torus: buildTorus(m, std::isfinite(desc.param) ? desc.param : 0.1f, cut); break;
    case MeshShape::Quad: buildQuad(m, kWhole, kWhole); break;
  }
  finish(m);
  return m;
}

MeshData buildCutBox(const BoxCuts& cuts, bool quad) {
#ifndef NDEBUG
  for (const std::vector<float>& l : cuts.lines) {
    assert(l.size() >= 2 && l.size() <= BoxCuts::kMaxLines && l.front() == -0.5f && l.back() == 0.5f);
    for (size_t i = 1; i < l.size(); ++i) assert(l[i] > l[i - 1]);
  }
#endif
  MeshData m;
  if (quad) buildQuad(m, cuts.lines[0], cuts.lines[1]);
  else buildBox(m, cuts);
  finish(m);
  return m;
}

}  // namespace smash::render
