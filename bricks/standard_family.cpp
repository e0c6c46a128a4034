#include "bricks/standard_family.h"

#include <algorithm>

#include "bricks/colour_help.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "shared/comfort.h"
#include "shared/game_events.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace br = brickrules;

namespace {

// The hit counter a member starts with on `level`, from its four start-table levels. False (and
// `out` untouched) for a difficulty other than 0, 1 or 2.
bool startHits(int level, float difficulty, const std::array<int, 4>& tableLevels, int& out) {
  int rank = 0;  // 1..4 for the first..fourth start-table level, 0 off the table
  for (int i = 0; i < 4; ++i)
    if (level == tableLevels[size_t(i)]) rank = i + 1;
  if (difficulty == 0.0f) {
    out = rank == 0 ? 0 : 5 - rank;
  } else if (difficulty == 1.0f) {
    out = rank == 1 ? 2 : rank == 2 ? 1 : 0;
  } else if (difficulty == 2.0f) {
    out = 0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void StandardFamily::awake() {
  const Row& r = row();
  GameObject& self = gameObject();
  parent = br::place(self, r.place);
  audiosource = self.getComponent<AudioSource>();
  if (!meshrenderer) {
    if (r.swap == Swap::Own) meshrenderer = self.getComponent<MeshRenderer>();
    if (r.swap == Swap::Child && r.child && this->*r.child) meshrenderer = (this->*r.child)->getComponent<MeshRenderer>();
  }
  if (r.place.motion == br::Motion::Fighter) br::wireFighter(plane, meshrenderer, dive, diveaudio);
  wear(one);
  counter = 0;
  destroyself = 0;
  firerate = 0;
  criticalhit = false;
  if (r.weapon == Weapon::Invasion) {
    isfiring = false;
    firingrate = Random::range(40, 119);
  }
  if (!startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, r.startLevels, hits))
    Log::line("Issue here with difficulty");
  showMark();
}

// The brick breaks on the hit that finds the counter above 3: hits left = 5 - hits.
void StandardFamily::showMark() {
  const int left = 5 - hits;
  const Color shade = colourhelp::palette()[size_t(std::clamp(left, 1, 5) - 1)];
  colourhelp::show(gameObject(), Comfort::colourHelp ? colourhelp::standardMark(left) : std::string(),
                   colourhelp::inkOn(shade));
  if (Comfort::colourHelp) dress(colourhelp::material(left));
  else if (helped_ && worn_) dress(worn_);
  helped_ = Comfort::colourHelp;
}

// The order within a tick is each placement's own: the falling members move before the check,
// the snake counts down before it, the fighter fires and then cruises or dives.
void StandardFamily::tick() {
  const Row& r = row();
  GameObject& self = gameObject();
  if (r.place.motion == br::Motion::Fall) br::move(self, br::Motion::Fall, false);
  if (r.countsDownFirst) coolDown();
  if (br::clearNow(self, r.place, &destroyself)) DestroySelf();
  if (r.weapon == Weapon::InArena && !criticalhit) fireInArena();
  if (r.weapon == Weapon::Invasion) fireOnceMarching();
  if (r.spinsChild && r.child && this->*r.child)
    (this->*r.child)->setLocalEulerAngles({180, 0, Staticsandvariables::proprotate * 0.25f});
  if (r.place.motion == br::Motion::Fighter) br::move(self, br::Motion::Fighter, criticalhit);
  if (!r.countsDownFirst) coolDown();
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
  if (r.place.motion == br::Motion::Fighter) br::showDive(dive, diveaudio, criticalhit);
}

void StandardFamily::coolDown() {
  if (counter > 0) --counter;
}

void StandardFamily::fireInArena() {
  if (gameObject().position().y >= br::kFiringHeight) return;
  if (firerate <= 0) {
    firerate = Random::range(60, 119);
    FireWeapon();
  } else {
    --firerate;
  }
}

// Firing starts the first time the invasion marches and goes on after the march stops.
void StandardFamily::fireOnceMarching() {
  if (InvasionBombersState::invasionmoverint == 1) isfiring = true;
  // The countdown counts rendered frames; a paused game holds it, so no bombs pile up at the
  // muzzles to fall all at once when play goes on.
  if (!isfiring || world().timeScale() == 0) return;
  if (firingrate > 0) {
    --firingrate;
  } else {
    Fire();
  }
}

void StandardFamily::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (br::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    GameEvents::tell(world(), GameEvent::Scored, 1);
    invoke("DestroySelf", br::kRemoveDelay);
  }
}

void StandardFamily::BrickHit() {
  if (counter > 0) return;
  counter = br::kCooldownTicks;
  if (hits > 3) {
    GameEvents::tell(world(), GameEvent::Scored, 1);
    invoke("DestroySelf", br::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  if (hits >= 0) wear(*next[hits]);
  // The fighter's critical hit: crippled, no more firing, into the dive.
  if (hits == 3 && row().place.motion == br::Motion::Fighter) criticalhit = true;
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void StandardFamily::wear(const MaterialRef& look) {
  if (!look) return;
  worn_ = look;
  if (Comfort::colourHelp) showMark();
  else dress(look);
}

void StandardFamily::dress(const MaterialRef& look) {
  if (row().swap != Swap::AllOfMaterialswap) {
    if (meshrenderer) meshrenderer->material = look;
    return;
  }
  for (const ObjectRef& part : materialswap)
    if (auto* r = part ? part->getComponent<MeshRenderer>() : nullptr) r->material = look;
}

void StandardFamily::FireWeapon() {
  const Vec3 at = firingpoint ? firingpoint->position() : gameObject().position();
  world().instantiate(fighterround, at, Quat::identity());
}

void StandardFamily::Fire() {
  firingrate = Random::range(90, 139);
  const Vec3 at = firingpoint ? firingpoint->position() : gameObject().position();
  world().instantiate(brickbomb, at, Quat::identity());
}

void StandardFamily::DestroySelf() { br::removeWithExplosion(gameObject(), explosion, !row().explosionInArenaOnly); }

}  // namespace smash
