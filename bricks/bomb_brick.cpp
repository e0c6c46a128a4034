/*
 * Ends a bomb once, by whichever comes first: the physics-step check of height and clear flag, or
 * a bursting contact; both set `destroyself` before calling `DestroySelf()`.
 */
#include "bricks/bomb_brick.h"

#include "bricks/ordnance_rules.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "shared/game_state.h"

namespace smash {

namespace {
constexpr float kRemoveHeight = -8.0f;

bool burstsOn(const std::string& tag) {
  return tag == "Ball" || tag == "ExplodingBrick" || tag == "Player" || tag == "Ball2" || tag == "Ball3";
}
}  // namespace

void BombBrick::awake() {
  gameObject().setName("Bomb");
  destroyself = 0;
}

void BombBrick::fixedUpdate() {
  if ((gameObject().position().y < kRemoveHeight || LevelCycleState::destroyfalling) && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
}

void BombBrick::onTriggerEnter(Collider& other) {
  if (destroyself == 0 && burstsOn(other.gameObject().tag())) {
    destroyself = 1;
    DestroySelf();
  }
}

// Neither tests nor sets `destroyself`: a new caller must do both first, as the two above do.
void BombBrick::DestroySelf() { ordnancerules::burst(gameObject(), explosion); }

SMASH_REGISTER(BombBrick)

}  // namespace smash
