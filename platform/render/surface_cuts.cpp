#include "platform/render/surface_cuts.h"

#include <algorithm>
#include <cmath>

namespace smash::render {
namespace {

// The faces of the unit box, in the order of BoxCuts::faces: normal axis and sign.
constexpr int kFaceAxis[6] = {0, 0, 1, 1, 2, 2};
constexpr float kFaceSign[6] = {1, -1, 1, -1, 1, -1};

// A stretch of one axis (world units from its -0.5 end) that wants cells no longer than `step`.
struct Focus {
  float from, to, step;
};

Vec3 axisOf(const Mat4& m, int k) { return {m.m[k * 4], m.m[k * 4 + 1], m.m[k * 4 + 2]}; }
float component(Vec3 v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

/// The lines of one axis of length `length`: kCoarseCell apart, closer inside the focus stretches.
void linesOf(float length, const std::vector<Focus>& focus, std::vector<float>& out) {
  out.assign(1, -0.5f);
  if (!(length > 0)) {
    out.push_back(0.5f);
    return;
  }
  const size_t most = BoxCuts::kMaxLines;
  // The finest step anywhere bounds the count; a box with too many asks gets coarser everywhere.
  float scale = 1;
  for (int tries = 0; tries < 8; ++tries) {
    out.assign(1, -0.5f);
    float x = 0;
    while (x < length && out.size() < most) {
      float step = kCoarseCell;
      float nextStart = length;
      for (const Focus& f : focus) {
        if (x >= f.from && x < f.to) step = std::min(step, f.step);
        if (f.from > x) nextStart = std::min(nextStart, f.from);
      }
      step = std::max(step * scale, 1e-4f);
      float next = std::min({x + step, nextStart, length});
      // A last sliver shorter than a quarter step joins the cell before it.
      if (length - next < step * 0.25f) next = length;
      x = next;
      float local = std::round((x / length - 0.5f) * 1024.0f) / 1024.0f;
      if (local > out.back()) out.push_back(std::min(local, 0.5f));
    }
    if (out.back() >= 0.5f) break;
    scale *= 1.6f;
  }
  out.back() = 0.5f;
}

}  // namespace

uint8_t facesSeen(const Mat4& model, Vec3 eye) {
  uint8_t seen = 0;
  for (int i = 0; i < 6; ++i) {
    int k = kFaceAxis[i];
    Vec3 local{k == 0 ? kFaceSign[i] * 0.5f : 0, k == 1 ? kFaceSign[i] * 0.5f : 0, k == 2 ? kFaceSign[i] * 0.5f : 0};
    Vec3 centre = model.transformPoint(local);
    // The face's outward normal: across the other two axes, pointing away from the box's centre.
    Vec3 a = axisOf(model, (k + 1) % 3), b = axisOf(model, (k + 2) % 3);
    Vec3 n = cross(a, b);
    if (dot(n, centre - model.transformPoint({0, 0, 0})) < 0) n = n * -1.0f;
    if (dot(eye - centre, n) > 0) seen |= uint8_t(1 << i);
  }
  return seen;
}

void cutForLights(const Mat4& model, Vec3 side, Vec3 eye, float shininess, const std::vector<CutLight>& lights,
                  BoxCuts& out) {
  out.faces = facesSeen(model, eye);
  // How far off its peak a highlight falls to half, as an angle of the half-way vector.
  const float halfAngle = std::sqrt(2.0f * 0.6931f / std::max(shininess, 1.0f));
  const float sides[3] = {side.x, side.y, side.z};
  std::vector<Focus> focus[3];
  Mat4 toLocal = model.inverse();
  for (int i = 0; i < 6; ++i) {
    if (!((out.faces >> i) & 1)) continue;
    int k = kFaceAxis[i];
    Vec3 local{k == 0 ? kFaceSign[i] * 0.5f : 0, k == 1 ? kFaceSign[i] * 0.5f : 0, k == 2 ? kFaceSign[i] * 0.5f : 0};
    Vec3 centre = model.transformPoint(local);
    Vec3 n = normalize(cross(axisOf(model, (k + 1) % 3), axisOf(model, (k + 2) % 3)));
    if (dot(n, centre - model.transformPoint({0, 0, 0})) < 0) n = n * -1.0f;
    // A focus round the world point p on the face's plane, along the face's two axes.
    auto focusAt = [&](Vec3 p, float radius, float step) {
      Vec3 l = toLocal.transformPoint(p);
      for (int a : {(k + 1) % 3, (k + 2) % 3}) {
        float at = (component(l, a) + 0.5f) * sides[a];
        focus[a].push_back({at - radius, at + radius, std::max(step, kFinestCell)});
      }
    };
    float eyeHeight = dot(eye - centre, n);
    for (const CutLight& light : lights) {
      // The highlight's peak: where the eye sees the light mirrored in the face.
      Vec3 ray;
      float lightDistance = 1e30f;
      if (light.directional) {
        Vec3 toLight = light.direction * -1.0f;
        if (dot(toLight, n) <= 0) continue;  // lit from behind
        ray = toLight - n * (2 * dot(toLight, n));
      } else {
        float lightHeight = dot(light.position - centre, n);
        if (lightHeight <= 0) continue;
        ray = light.position - n * (2 * lightHeight) - eye;
        // A lamp whose reach is a few cells lights a pool: fine cells over it.
        if (light.range < 4 * kCoarseCell) {
          float reach = std::sqrt(std::max(light.range * light.range - lightHeight * lightHeight, 0.0f));
          if (reach > 0) focusAt(light.position - n * lightHeight, reach, light.range / 6);
        }
      }
      float along = dot(ray, n);
      if (eyeHeight <= 0 || along >= 0) continue;
      Vec3 peak = eye + ray * (-eyeHeight / along);
      float eyeDistance = length(peak - eye);
      if (!light.directional) lightDistance = length(peak - light.position);
      // The highlight's half width: the half-way vector turns by about (1/d_light + 1/d_eye) / 2
      // radians for each unit across the face.
      float radius = 2 * halfAngle / (1 / std::max(lightDistance, 1e-3f) + 1 / std::max(eyeDistance, 1e-3f));
      focusAt(peak, 2.5f * radius, 0.6f * radius);
    }
  }
  for (int a = 0; a < 3; ++a) linesOf(sides[a], focus[a], out.lines[a]);
}

}  // namespace smash::render
