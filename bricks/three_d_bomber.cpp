#include "bricks/three_d_bomber.h"

#include "bricks/brick_rules.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "shared/game_events.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

/// The bomber's station: this far below its spawn point it stops and opens its bays.
constexpr float kStationDepth = -3.0f;

/// Where each damage material starts, where the kill starts (by the hit count that a hit finds),
/// and whether non-fatal hits clang. The bays close from the fourth material on.
struct DamageBands {
  int two, three, four, five, kill;
  bool hitSound;
};
constexpr DamageBands kBands[3] = {
    {4, 6, 8, 10, 12, true},      // difficulty 0: 13 hits
    {8, 12, 16, 20, 24, false},   // difficulty 1: 25 hits
    {16, 24, 32, 40, 48, false},  // difficulty 2: 49 hits
};
/// Any other difficulty: the difficulty-0 bands, silent, and a log line on every hit.
constexpr DamageBands kUnknownDifficulty{4, 6, 8, 10, 12, false};

const DamageBands& bandsFor(float difficulty) {
  if (difficulty == 0.0f) return kBands[0];
  if (difficulty == 1.0f) return kBands[1];
  if (difficulty == 2.0f) return kBands[2];
  return kUnknownDifficulty;
}

/// The spawn container by the bomber's own x: the first point stands at x = 0 exactly, the
/// second to the left, the third to the right.
const char* spawnContainerFor(float x) {
  if (x == 0.0f) return "Blitzbomberspawn1";
  return x < 0 ? "Blitzbomberspawn2" : "Blitzbomberspawn3";
}

/// One bay's countdown: at 0 it rearms and drops a bomb.
void stepBay(int& counter, const ObjectRef& bay, const std::string& bomb, GameObject& bomber) {
  if (counter > 0) {
    --counter;
    return;
  }
  counter = Random::range(60, 119);
  world().instantiate(bomb, bay ? bay->position() : bomber.position(), Quat::identity());
}

}  // namespace

void ThreeDBomber::awake() {
  GameObject& self = gameObject();
  parent = brickrules::attachTo(self, spawnContainerFor(self.position().x));
  for (const Ref<MeshRenderer>& r : materialswap)
    if (r && one) r->material = one;
  audiosource = self.getComponent<AudioSource>();
  self.setName("BomberBrick");
  destroyself = 1;
  hits = 0;
  triggeronce = 0;
  randomcounter1 = Random::range(30, 119);
  randomcounter2 = Random::range(60, 119);
  randomcounter3 = Random::range(90, 119);
}

void ThreeDBomber::fixedUpdate() {
  GameObject& self = gameObject();
  if (LevelCycleState::destroyfalling && destroyself == 1) {
    destroyself = 0;
    DestroySelf();
  }
  // The approach: 1 unit a second down to the station, then the bays open, once.
  if (self.localPosition().y > kStationDepth) {
    self.translate({0, -world().deltaTime(), 0});
  } else if (triggeronce == 0) {
    triggeronce = 1;
    bomberisactive = true;
  }
  if (bomberisactive) {
    stepBay(randomcounter1, b1b1, standardbomb, self);
    stepBay(randomcounter2, b1b2, standardbomb, self);
    stepBay(randomcounter3, b1b3, standardbomb, self);
  }
  if (testdestroyed && destroyonce == 0) {
    DestroySelf();
    destroyonce = 1;
  }
  // The drone fades in slowly to just above the effects volume, and never fades out.
  const float volume = PlayerPrefsManager::pp_volumesound;
  if (audiosource) audiosource->setVolume(volume);
  if (droneaudio < volume + 0.1f) droneaudio += 0.0001f;
  if (propdrone) propdrone->setVolume(droneaudio);
}

void ThreeDBomber::onTriggerEnter(Collider& other) {
  if (brickrules::isPlayerBallTag(other.gameObject().tag())) BrickHit();
}

void ThreeDBomber::BrickHit() {
  // No cooldown: every ball contact counts.
  const float difficulty = PlayerPrefsManager::pp_difficulty;
  const DamageBands& bands = bandsFor(difficulty);
  if (&bands == &kUnknownDifficulty) Log::line("Issue here");
  const int h = hits;
  hits = satAdd(hits, 1);
  if (h >= bands.kill) {
    // Every hit at or past the threshold scores, even in the moment before the bomber is gone.
    GameEvents::tell(world(), GameEvent::Scored, 1);
    if (destroyself == 1) {
      // The last bomber of a run goes down without the message.
      if (world().countWithTag("BomberBrick") >= 2)
        GameEvents::tell(world(), GameEvent::Cheered, 0, tr("billboard.bomber_destroyed"));
      invoke("DestroySelf", brickrules::kRemoveDelay);
      destroyself = 0;
    }
    return;
  }
  const MaterialRef& worn = h < bands.two ? one : h < bands.three ? two : h < bands.four ? three : h < bands.five ? four : five;
  for (const Ref<MeshRenderer>& r : materialswap)
    if (r && worn) r->material = worn;
  if (h >= bands.four) bomberisactive = false;  // crippled: the bays close for good
  if (bands.hitSound && audiosource && !audiosource->isPlaying()) audiosource->play();
}

void ThreeDBomber::DestroySelf() {
  GameObject& self = gameObject();
  if (self.destroyed()) return;  // the clear-all flag and a kill in one frame leave one wreck
  world().instantiate(bomberdestroyed, self.position(), Quat::identity());
  world().destroy(&self);
}

SMASH_REGISTER(ThreeDBomber)

}  // namespace smash
