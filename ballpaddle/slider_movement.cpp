#include "ballpaddle/slider_movement.h"

#include "ballpaddle/panel_slide.h"
#include "platform/core/physics_components.h"

namespace smash {

namespace {
bool slidesFor(const std::string& tag) {
  return tag == "Brick" || tag == "InvasionFighter" || tag == "InvasionBomber" || tag == "BlitzFighter" ||
         tag == "Bomber3D";
}
}  // namespace

void SliderMovement::awake() {
  movement = false;
  z = panelslide::kForwardZ;
}

void SliderMovement::update() { panelslide::step(gameObject(), movement, z); }

// The first one out sends the panel forward even if another is still inside.
void SliderMovement::onTriggerEnter(Collider& other) {
  if (slidesFor(other.gameObject().tag())) movement = true;
}

void SliderMovement::onTriggerExit(Collider& other) {
  if (slidesFor(other.gameObject().tag())) movement = false;
}

SMASH_REGISTER(SliderMovement)

}  // namespace smash
