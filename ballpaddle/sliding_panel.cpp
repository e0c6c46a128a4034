/*
 * Slides a panel back while a matching object is inside its trigger and the level is active, and
 * forward otherwise. The trigger callbacks only set the movement flag; update turns it into depth,
 * one step a frame. Both panel kinds run this code and differ here in their row of tags.
 */
#include "ballpaddle/sliding_panel.h"

#include "platform/core/physics_components.h"
#include "shared/game_state.h"

namespace smash {

namespace {
constexpr std::string_view kCeilingPanelTags[] = {"Brick", "InvasionFighter", "InvasionBomber", "BlitzFighter",
                                                  "Bomber3D"};
constexpr std::string_view kSidePanelTags[] = {"Player"};
}  // namespace

const SlidingPanel::Row SliderMovement::row = {.tags = kCeilingPanelTags};
const SlidingPanel::Row SliderMovementSides::row = {.tags = kSidePanelTags};

bool SlidingPanel::slidesFor(std::string_view tag) const {
  for (std::string_view t : row_->tags)
    if (t == tag) return true;
  return false;
}

void SlidingPanel::awake() {
  movement = false;
  z = kForwardZ;
}

// One frame of the slide.
void SlidingPanel::update() {
  GameObject& panel = gameObject();
  Vec3 p = panel.localPosition();
  if (LevelCycleState::levelisactive && movement) {
    if (p.z > kBackZ) z -= kStep;
  } else if (p.z < kForwardZ) {
    z += kStep;
  }
  panel.setLocalPosition({p.x, p.y, z});
}

void SlidingPanel::onTriggerEnter(Collider& other) {
  if (slidesFor(other.gameObject().tag())) movement = true;
}

// Objects inside are not counted: the first matching one to leave clears the flag, even if another
// is still inside.
void SlidingPanel::onTriggerExit(Collider& other) {
  if (slidesFor(other.gameObject().tag())) movement = false;
}

SMASH_REGISTER(SliderMovement)
SMASH_REGISTER(SliderMovementSides)

}  // namespace smash
