// TEMPORARY stand-ins (see the header).
#include "bricks/snake_moving_standins.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/dropping_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

namespace {
// Carries out the drawn effect for both joker bricks, which share the field names used here. The
// callers test triggeronce before calling.
template <class B>
void jokerEffect(B& b) {
  GameObject& o = b.gameObject();
  switch (b.jokerselected) {
    case 1:
      dr::newBalls(o, b.instantiate1.get(), b.instantiate2.get(), b.ballholes, b.balldiamond);
      b.invoke("DestroySelf", dr::kRemoveDelay);
      break;
    // Unlike the other three draws, this one queues no DestroySelf here.
    case 2: dr::explodingBrick(o, b.explodingbrick); break;
    case 3:
      dr::playerWall(b.wallmanager.get());
      b.invoke("DestroySelf", dr::kRemoveDelay);
      break;
    case 4:
      dr::higherWall(o, b.wallmanager.get(), b.explodingbrick);
      b.invoke("DestroySelf", dr::kRemoveDelay);
      break;
    default: break;
  }
  // Set whatever the draw was, so that later touches during the removal delay do not repeat the
  // effect.
  b.triggeronce = 1;
}
// Counts one ball hit for both standard bricks. Up to hits 3 the brick puts on the next material;
// above that it scores and goes. Starting at hits 2, the first hit shows four, the second shows
// five and leaves hits at 4, and the third scores one point and queues the removal.
template <class B>
void standardHit(B& b, const std::vector<MeshRenderer*>& renderers) {
  // The owner's update counts the cooldown down, so repeated contacts from one bounce count as a
  // single hit.
  if (b.counter > 0) return;
  b.counter = dr::kCooldownTicks;
  if (b.hits > 3) {
    if (b.gameMenu) b.gameMenu->AddScore(1);
    b.invoke("DestroySelf", dr::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&b.two, &b.three, &b.four, &b.five};
  // The return above keeps hits at 3 or less and this test keeps it from going negative, so the
  // index stays inside next. An unset material leaves the old one on.
  if (b.hits >= 0)
    for (MeshRenderer* r : renderers)
      if (r && *next[b.hits]) r->material = *next[b.hits];
  ++b.hits;
  // A sound still playing is left to finish rather than restarted.
  if (b.audiosource && !b.audiosource->isPlaying()) b.audiosource->play();
}
}  // namespace

void BrickStandardSnake::awake() {
  gameObject().setName("SnakeBrick");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  // startHits sets the starting wear, and a higher start means fewer hits to break the brick. A
  // refusal is logged and the brick stays in play.
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {11, 13, 15, 17}, hits))
    Log::line("Issue here with difficulty");
}
void BrickStandardSnake::update() {
  if (counter > 0) --counter;
  // The guard is set before the call, so the removal is asked for once however long the flag stays
  // up.
  if (LevelCycle::destroyfalling && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  // Read again every frame, so a changed volume setting is heard at once.
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}
void BrickStandardSnake::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) BrickHit();
  else if (tag == "ExplodingBrick") {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}
// Collects the renderers of all segments so that they change material together. An empty reference
// is skipped here, and a segment without a renderer adds a null that standardHit passes over.
void BrickStandardSnake::BrickHit() {
  std::vector<MeshRenderer*> rs;
  for (const ObjectRef& o : materialswap)
    if (o) rs.push_back(o->getComponent<MeshRenderer>());
  standardHit(*this, rs);
}
void BrickStandardSnake::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, false); }

void MovingBrickStandard::awake() {
  gameObject().setName("MovingBrick");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  // Falls back to the brick's own renderer; if there is none, the brick still counts hits but
  // shows no wear.
  if (!meshrenderer) meshrenderer = gameObject().getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {12, 14, 16, 18}, hits))
    Log::line("Issue here with difficulty");
}
void MovingBrickStandard::update() {
  // This brick answers to destroystatics, the snake brick to destroyfalling.
  if (LevelCycle::destroystatics && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}
void MovingBrickStandard::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) BrickHit();
  else if (tag == "ExplodingBrick") {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}
void MovingBrickStandard::BrickHit() { standardHit(*this, {meshrenderer}); }
void MovingBrickStandard::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

void BrickRewardSnake::awake() {
  randomreward = Random::range(1, 19);
  gameObject().setName("SnakeBrick");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}
void BrickRewardSnake::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // One guard serves the touch and the fall-out, so a brick whose prize is taken is left to its
  // queued removal.
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}
void BrickRewardSnake::onTriggerEnter(Collider& other) {
  // Touches after the first, while the brick waits out its delay, grant nothing.
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  dr::grantPrize(randomreward, gamemenu.get(), billboardmanager.get());
  triggeronce = 1;
  invoke("DestroySelf", dr::kRemoveDelay);
}
void BrickRewardSnake::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

void MovingBrickReward::awake() {
  randomreward = Random::range(1, 19);
  gameObject().setName("MovingBrick");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}
void MovingBrickReward::update() {
  // Tests destroyself, not triggeronce, so the clear-all also takes a brick that was touched and
  // is still waiting.
  if (LevelCycle::destroystatics && destroyself == 0) {
    DestroySelf();
    destroyself = 1;
  }
}
void MovingBrickReward::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  dr::grantPrize(randomreward, gamemenu.get(), billboardmanager.get());
  triggeronce = 1;
  invoke("DestroySelf", dr::kRemoveDelay);
}
void MovingBrickReward::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

void BrickJokerSnake::awake() {
  jokerselected = Random::range(1, 4);
  gameObject().setName("SnakeBrick");
  // Needed by draws 3 and 4, the two wall effects.
  wallmanager = world().findObjectOfType<StaticWallManager>();
}
void BrickJokerSnake::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // Once a touch has set triggeronce, neither the fall-out height nor the clear-all flag removes
  // the brick from here.
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}
void BrickJokerSnake::onTriggerEnter(Collider& other) {
  // The tag is tested first, so a contact that does not qualify leaves the joker unspent.
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  jokerEffect(*this);
}
void BrickJokerSnake::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

void MovingBrickJoker::awake() {
  jokerselected = Random::range(1, 4);
  gameObject().setName("MovingBrick");
  wallmanager = world().findObjectOfType<StaticWallManager>();
}
void MovingBrickJoker::update() {
  // Independent of the joker's own guard: a brick whose effect has run can still be cleared here.
  if (LevelCycle::destroystatics && destroyself == 0) {
    DestroySelf();
    destroyself = 1;
  }
}
void MovingBrickJoker::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  jokerEffect(*this);
}
void MovingBrickJoker::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(BrickStandardSnake)
SMASH_REGISTER(MovingBrickStandard)
SMASH_REGISTER(BrickRewardSnake)
SMASH_REGISTER(MovingBrickReward)
SMASH_REGISTER(BrickJokerSnake)
SMASH_REGISTER(MovingBrickJoker)

}  // namespace smash
