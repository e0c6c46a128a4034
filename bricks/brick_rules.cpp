/*
 * Carries out what a brick's `Placement` says: `place` names and parents it, `move` steps it, and
 * `clearNow` tells when it must go. `removeWithExplosion` ends it. The remaining helpers wire,
 * start and show a fighter's dive, on state the brick itself holds and passes in.
 */
#include "bricks/brick_rules.h"

#include "platform/core/log.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash::brickrules {

GameObject* attachTo(GameObject& brick, std::string_view containerName) {
  GameObject* container = world().find(containerName);
  if (!container) {
    Log::line("Missing container " + std::string(containerName));
    return nullptr;
  }
  brick.setParent(container, true);
  return container;
}

GameObject* place(GameObject& brick, const Placement& p) {
  brick.setName(p.objectName);
  if (!p.container) return nullptr;
  if (p.containerMustExist) return attachTo(brick, p.container);
  GameObject* container = world().find(p.container);
  if (container) brick.setParent(container, true);
  return container;
}

bool mustClear(const GameObject& brick, const Placement& p) {
  const bool flag = p.clearAll == ClearAll::Statics ? LevelCycleState::destroystatics : LevelCycleState::destroyfalling;
  return flag || (p.fallsOut && brick.position().y < kFallOutHeight);
}

// With a null guard this is true on every call while the condition holds, so the caller must cope
// with repeats.
bool clearNow(const GameObject& brick, const Placement& p, int* guard) {
  if (!mustClear(brick, p) || (guard && *guard != 0)) return false;
  if (guard) *guard = 1;
  return true;
}

void move(GameObject& brick, Motion m, bool diving) {
  if (m == Motion::None) return;
  if (m == Motion::Fighter && diving) {
    // Replaces the whole local rotation, so an earlier tilt is lost. Fifty diving ticks cover 50 x
    // 0.02 = 1 unit, against 0.25 when cruising.
    brick.setLocalEulerAngles({0, Staticsandvariables::planediverotate, 0});
    brick.translate({0, -kDiveStep, 0});
  } else {
    brick.translate({0, -kFallStep, 0});
  }
}

void removeWithExplosion(GameObject& o, const std::string& explosion, bool always) {
  if (o.destroyed()) return;
  // Without `always`, a brick at height 5.2 vanishes with no explosion, one at 4.9 leaves one.
  if (always || o.position().y < kArenaCeiling) world().instantiate(explosion, o.position(), Quat::identity());
  world().destroy(&o);
}

void wireFighter(const ObjectRef& plane, Ref<MeshRenderer>& meshrenderer, const ObjectRef& dive,
                 Ref<AudioSource>& diveaudio) {
  if (!meshrenderer && plane) meshrenderer = plane->getComponent<MeshRenderer>();
  if (!diveaudio && dive) diveaudio = dive->getComponent<AudioSource>();
}

void startDive(bool& criticalhit, const Ref<MeshRenderer>& meshrenderer, const MaterialRef& five) {
  // Set before the material check: a fighter lacking a renderer or `five` still dives.
  criticalhit = true;
  if (meshrenderer && five) meshrenderer->material = five;
}

void showDive(const ObjectRef& dive, const Ref<AudioSource>& diveaudio, bool diving) {
  if (diveaudio) diveaudio->setVolume(PlayerPrefsManager::pp_volumesound);
  if (dive && dive->activeSelf() != diving) dive->setActive(diving);
}

}  // namespace smash::brickrules
