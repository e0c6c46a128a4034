/*
 * Waits until the camera's z rises above -15, then takes 0.05 off the light each frame and
 * destroys its own object at zero.
 */
#include "frontend/intro_light.h"

#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash {

void IntroLight::start() { introlight = gameObject().getComponent<Light>(); }

void IntroLight::update() {
  if (!introlight || !introcamera) return;
  if (introcamera->position().z <= kNearZ) return;
  if (introlight->intensity > 0) introlight->intensity -= kDimStep;
  if (introlight->intensity <= 0) world().destroy(&gameObject());
}

SMASH_REGISTER(IntroLight)

}  // namespace smash
