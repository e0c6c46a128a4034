/*
 * Raises a flag when a collider tagged Player enters the trigger and clears it on exit, then
 * passes the flag and the panel's depth to the shared slide step every update.
 */
#include "ballpaddle/slider_movement_sides.h"

#include "ballpaddle/panel_slide.h"
#include "platform/core/physics_components.h"

namespace smash {

void SliderMovementSides::awake() {
  movement = false;
  z = panelslide::kForwardZ;
}

void SliderMovementSides::update() { panelslide::step(gameObject(), movement, z); }

void SliderMovementSides::onTriggerEnter(Collider& other) {
  if (other.gameObject().tag() == "Player") movement = true;
}

void SliderMovementSides::onTriggerExit(Collider& other) {
  if (other.gameObject().tag() == "Player") movement = false;
}

SMASH_REGISTER(SliderMovementSides)

}  // namespace smash
