// Where to cut a large flat box that is lit at its vertices (renderer.h), so that the lighting
// worked out there follows its lights: coarse cells where the light changes slowly, fine ones
// round each light's highlight and round a near lamp's pool of light. A software rasteriser pays
// for every cell's edges, so the cells are only as fine as the light needs, and only where it
// needs them.
#pragma once

#include <vector>

#include "platform/math/vec.h"
#include "platform/render/mesh_gen.h"

namespace smash::render {

/// A light as the cuts see it: a point light at `position` reaching `range`, or a directional
/// light shining along `direction`.
struct CutLight {
  Vec3 position;
  Vec3 direction;
  float range = 0;
  bool directional = false;
};

/// Cells where nothing asks for finer ones, and the finest any light gets, in world units.
constexpr float kCoarseCell = 1.5f;
constexpr float kFinestCell = 0.25f;

/// The cuts of the unit box `model` places in the world (its sides `side` long), seen from `eye`,
/// its surface of `shininess` (the specular power), under `lights`. Only the faces the eye sees
/// are cut. Line positions are rounded to 1/1024 of a side, so that lights that do not move give
/// the same cuts frame after frame.
void cutForLights(const Mat4& model, Vec3 side, Vec3 eye, float shininess, const std::vector<CutLight>& lights,
                  BoxCuts& out);

/// The faces of the unit box `model` places that face `eye` (bits as BoxCuts::faces).
uint8_t facesSeen(const Mat4& model, Vec3 eye);

}  // namespace smash::render
