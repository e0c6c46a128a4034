/*
 * Slides a cover between two depths and pulses a light's metallic value, both driven by the shared
 * flags ballcover and ballwarning. Other code may raise the flags; awake() clears both, and a
 * departing ball clears ballcover. The cover moves even when there is no light.
 */
#include "ballpaddle/ball_slider_movement.h"

#include "shared/comfort.h"
#include <memory>

#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "shared/game_state.h"

namespace smash {

namespace {
constexpr float kClosedZ = -0.5f;
constexpr float kOpenZ = -0.76f;
constexpr float kCoverStep = 0.01f;
constexpr float kPulseStep = 0.1f;
constexpr float kCalmPulseStep = 0.04f;  // reduced motion: a pulse of 1.7 s, not 0.7 s
}  // namespace

void BallSliderMovement::awake() {
  z = kClosedZ;
  MeshRenderer* light = meshrenderer.get();
  if (light && light->material) {
    // The light gets its own instance so that its pulse recolours nothing else.
    material = std::make_shared<Material>(*light->material);
    material->shader = "Standard";
    light->material = material;
    metallic = material->getFloat("_Metallic");
  }
  updown = 0;
  ballcover = false;
  ballwarning = false;
}

void BallSliderMovement::update() {
  Vec3 p = gameObject().localPosition();
  if (LevelCycleState::levelisactive && ballcover) {
    // The limit is tested on the position set last frame, so z can pass it by at most one 0.01
    // step.
    if (p.z > kOpenZ) z -= kCoverStep;
  } else if (p.z < kClosedZ) {
    z += kCoverStep;
  }
  gameObject().setLocalPosition({p.x, p.y, z});

  if (!material) return;
  if (ballwarning) {
    const float step = Comfort::reducedMotion ? kCalmPulseStep : kPulseStep;
    // A turning frame only flips the direction and leaves the value unchanged, so the pulse rests
    // briefly at each end.
    if (updown == 1) {
      if (metallic > 0) metallic -= step;
      else updown = 0;
    } else {
      if (metallic < 1) metallic += step;
      else updown = 1;
    }
    material->setFloat("_Metallic", metallic);
  } else {
    // Only the material is set to 1; the metallic field keeps its value, and the next warning
    // resumes the pulse from there.
    material->setFloat("_Metallic", 1.0f);
  }
}

void BallSliderMovement::onTriggerExit(Collider& other) {
  if (other.gameObject().tag() == "Ball") ballcover = false;
}

SMASH_REGISTER(BallSliderMovement)

}  // namespace smash
