/*
 * Sends a rocket down at creation, turns it on every physics step, and ends it through one burst
 * call, whether on contact, below the removal height or on the clear-all flag.
 */
#include "bricks/rocket_brick.h"

#include "bricks/ordnance_rules.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "shared/game_state.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace {
constexpr float kLaunchSpeed = 3.0f;
constexpr float kRemoveHeight = -8.0f;

bool burstsOn(const std::string& tag) {
  return tag == "Ball" || tag == "Ball2" || tag == "Ball3" || tag == "ExplodingBrick" || tag == "Player";
}
}  // namespace

void RocketBrick::awake() {
  if (!meshrenderer && rocketmodel) meshrenderer = rocketmodel->getComponent<MeshRenderer>();
  if (MeshRenderer* r = meshrenderer.get(); r && one) r->material = one;
  rb = gameObject().getComponent<Rigidbody>();
  gameObject().setName("Bomb");
  destroyself = 0;
  if (rb) rb->setVelocity({0, -kLaunchSpeed, 0});
}

void RocketBrick::fixedUpdate() {
  // The height test stays true while the rocket falls on, so `destroyself` lets this path call for
  // removal once; contacts neither check nor set it.
  if ((gameObject().position().y < kRemoveHeight || LevelCycleState::destroyfalling) && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  // The angle is set outright from a shared value, so rockets turn in step.
  gameObject().setEulerAngles({0, Staticsandvariables::proprotate, 0});
}

void RocketBrick::onTriggerEnter(Collider& other) {
  if (burstsOn(other.gameObject().tag())) DestroySelf();
}

void RocketBrick::DestroySelf() { ordnancerules::burst(gameObject(), explosion); }

SMASH_REGISTER(RocketBrick)

}  // namespace smash
