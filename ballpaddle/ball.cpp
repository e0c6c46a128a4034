#include "ballpaddle/ball.h"

#include "ballpaddle/ball_rules.h"
#include "ballpaddle/paddle.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/world.h"

namespace smash {

namespace {

/// The bombing-run levels, where the ball wears its air-raid look.
bool isBombingRunLevel(int level) {
  return level == 21 || level == 23 || level == 25 || level == 27 || level == 29;
}

}  // namespace

void Ball::awake() {
  rb = gameObject().getComponent<Rigidbody>();
  boing = gameObject().getComponent<AudioSource>();
  destroy = 0;
  float d = PlayerPrefsManager::pp_difficulty;
  float speed = d == 1.0f ? 5.0f : d == 2.0f ? 7.0f : 3.0f;
  if (rb) rb->setVelocity({0, -speed, 0});
  gameObject().setName("Ball");
  ballboostcounter = ballslowcounter = ballboostleftcounter = ballboostrightcounter = 1;
  boostfor = slowfor = leftfor = rightfor = ballrules::kModifierFrames;
  meshrenderer = gameObject().getComponent<MeshRenderer>();
  bool airraid = isBombingRunLevel(PlayerPrefsManager::pp_level);
  if (meshrenderer) meshrenderer->material = airraid ? airraidmaterial : defaultmaterial;
  if (halo) halo->setActive(airraid);
  instantiationdelay = 30;
}

void Ball::update() {
  if (LevelCycle::destroyball && destroy == 0) {
    destroy = 1;
    DestroySelf();
  }
  Vec3 p = gameObject().position();
  // Lost through the bottom of the arena: gone without a burst.
  if (p.y < ballrules::kLostBelowY && destroy == 0) world().destroy(&gameObject());
  Paddle::autopilotx = p.x;

  using ballrules::ModifierAction;
  ModifierAction a = ballrules::stepModifier(GameMenu::ballboost1, ballboostcounter, boostfor);
  if (a == ModifierAction::Stop) BoostBallStop();
  else if (a == ModifierAction::Push) BoostballStart();
  a = ballrules::stepModifier(GameMenu::ballslow1, ballslowcounter, slowfor);
  if (a == ModifierAction::Stop) SlowBallStop();
  else if (a == ModifierAction::Push) SlowballStart();
  a = ballrules::stepModifier(GameMenu::ballmoveleft1, ballboostleftcounter, leftfor);
  if (a == ModifierAction::Stop) LeftStop();
  else if (a == ModifierAction::Push) LeftStart();
  a = ballrules::stepModifier(GameMenu::ballmoveright1, ballboostrightcounter, rightfor);
  if (a == ModifierAction::Stop) RightStop();
  else if (a == ModifierAction::Push) RightStart();

  if (boing && rb) {
    int band = ballrules::bounceBand(rb->velocity());
    boing->clip = ballrules::bounceClip(band);
    boing->setVolume(ballrules::playerBallVolume(band, PlayerPrefsManager::pp_volumesound));
  }
  if (instantiationdelay > 0) --instantiationdelay;
}

void Ball::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if ((tag == "Wall" || tag == "Player") && instantiationdelay <= 0 && boing && !boing->isPlaying()) boing->play();
}

void Ball::DestroySelf() {
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

void Ball::BoostballStart() {
  if (!rb) return;
  rb->addRelativeForce({0, rb->velocity().y < 0 ? -ballrules::kPushForce : ballrules::kPushForce, 0});
}

void Ball::BoostBallStop() {
  GameMenu::ballboost1 = GameMenu::ballboost2 = GameMenu::ballboost3 = false;
  ballboostcounter = 1;
  boostfor = ballrules::kModifierFrames;
}

void Ball::SlowballStart() {
  if (!rb) return;
  rb->addRelativeForce({0, rb->velocity().y < 0 ? ballrules::kPushForce : -ballrules::kPushForce, 0});
}

void Ball::SlowBallStop() {
  GameMenu::ballslow1 = GameMenu::ballslow2 = GameMenu::ballslow3 = false;
  ballslowcounter = 1;
  slowfor = ballrules::kModifierFrames;
}

void Ball::LeftStart() {
  if (rb) rb->addRelativeForce({-ballrules::kPushForce, 0, 0});
}

void Ball::LeftStop() {
  GameMenu::ballmoveleft1 = GameMenu::ballmoveleft2 = GameMenu::ballmoveleft3 = false;
  ballboostleftcounter = 1;
  leftfor = ballrules::kModifierFrames;
}

void Ball::RightStart() {
  if (rb) rb->addRelativeForce({ballrules::kPushForce, 0, 0});
}

void Ball::RightStop() {
  GameMenu::ballmoveright1 = GameMenu::ballmoveright2 = GameMenu::ballmoveright3 = false;
  ballboostrightcounter = 1;
  rightfor = ballrules::kModifierFrames;
}

SMASH_REGISTER(Ball)

}  // namespace smash
