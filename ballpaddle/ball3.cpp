/*
 * Runs one extra ball from launch to removal. awake sets the velocity and draws the take-over
 * wait; update then tries the take-over, feeds the autopilot, handles removal, steps the four
 * modifiers and prepares the bounce sound. The modifier flags are shared through GameMenu, and a
 * stop here lowers the matching flag of every player ball. onTriggerEnter depends on update for
 * its clip, its volume and the end of the hush.
 */
#include "ballpaddle/ball3.h"

#include "ballpaddle/ball_rules.h"
#include "ballpaddle/paddle.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace smash {

namespace {
// What sets this ball apart from its twin: launch direction, its own flags and its take-over wait.
constexpr float kLaunchDirX = 1.0f;
// Bounds of the wait drawn once in awake; it is spent only on frames when no object is named
// "Ball".
constexpr int kWaitMin = 15;
constexpr int kWaitMax = 29;
constexpr const char* kName = "Ball3";
// The four accessors return the static flag itself, so update reads its current value each frame.
bool& boostFlag() { return GameMenu::ballboost3; }
bool& slowFlag() { return GameMenu::ballslow3; }
bool& leftFlag() { return GameMenu::ballmoveleft3; }
bool& rightFlag() { return GameMenu::ballmoveright3; }
}  // namespace

void Ball3::awake() {
  rb = gameObject().getComponent<Rigidbody>();
  boing = gameObject().getComponent<AudioSource>();
  destroy = 0;
  float d = PlayerPrefsManager::pp_difficulty;
  // Difficulty 2 launches at (7, 7); a value other than 1 or 2 falls back to (3, 3).
  float speed = d == 1.0f ? 5.0f : d == 2.0f ? 7.0f : 3.0f;
  if (rb) rb->setVelocity({kLaunchDirX * speed, speed, 0});
  gameObject().setName(kName);
  ballboostcounter = ballslowcounter = ballboostleftcounter = ballboostrightcounter = 1;
  boostfor = slowfor = leftfor = rightfor = ballrules::kModifierFrames;
  randomap = Random::range(kWaitMin, kWaitMax);
  ballchooser = false;
  activeball = false;
}

void Ball3::update() {
  // Take-over: while no ball bears the name "Ball", count down, then become it.
  ballchooser = world().find("Ball") == nullptr;
  // A "Ball" that reappears pauses the countdown where it stands. At randomap 0 the next free
  // frame renames this ball, and activeball is not lowered again by update.
  if (ballchooser) {
    if (randomap <= 0) {
      gameObject().setName("Ball");
      activeball = true;
    } else {
      --randomap;
    }
  }
  Vec3 p = gameObject().position();
  // Placed after the take-over so that the frame of the rename already steers the autopilot.
  if (activeball) Paddle::autopilotx = p.x;

  // Setting the latch first keeps the fall check below from also removing the ball, and later
  // frames from bursting it again.
  if (LevelCycle::destroyball && destroy == 0) {
    destroy = 1;
    DestroySelf();
  }
  if (p.y < ballrules::kLostBelowY && destroy == 0) world().destroy(&gameObject());

  using ballrules::ModifierAction;
  // With boostfor at 10, nine frames push while it goes from 9 to 1; the tenth brings it to 0 and
  // stops.
  ModifierAction a = ballrules::stepModifier(boostFlag(), ballboostcounter, boostfor);
  if (a == ModifierAction::Stop) BoostBallStop();
  else if (a == ModifierAction::Push) BoostballStart();
  a = ballrules::stepModifier(slowFlag(), ballslowcounter, slowfor);
  if (a == ModifierAction::Stop) SlowBallStop();
  else if (a == ModifierAction::Push) SlowballStart();
  a = ballrules::stepModifier(leftFlag(), ballboostleftcounter, leftfor);
  if (a == ModifierAction::Stop) LeftStop();
  else if (a == ModifierAction::Push) LeftStart();
  a = ballrules::stepModifier(rightFlag(), ballboostrightcounter, rightfor);
  if (a == ModifierAction::Stop) RightStop();
  else if (a == ModifierAction::Push) RightStart();

  if (boing && rb) {
    int band = ballrules::bounceBand(rb->velocity());
    boing->clip = ballrules::bounceClip(band);
    boing->setVolume(ballrules::playerBallVolume(band, PlayerPrefsManager::pp_volumesound));
  }
  // A template value of 2 keeps contacts silent until two updates have run.
  if (instantiationdelay > 0) --instantiationdelay;
}

void Ball3::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  // A contact made while the last bounce is still playing adds no sound and does not restart it.
  if ((tag == "Wall" || tag == "Player") && instantiationdelay <= 0 && boing && !boing->isPlaying()) boing->play();
}

void Ball3::DestroySelf() {
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

// At a vertical speed of exactly 0 the boost pushes up, and SlowballStart pushes down.
void Ball3::BoostballStart() {
  if (!rb) return;
  rb->addRelativeForce({0, rb->velocity().y < 0 ? -ballrules::kPushForce : ballrules::kPushForce, 0});
}

void Ball3::BoostBallStop() {
  GameMenu::ballboost1 = GameMenu::ballboost2 = GameMenu::ballboost3 = false;
  ballboostcounter = 1;
  boostfor = ballrules::kModifierFrames;
}

void Ball3::SlowballStart() {
  if (!rb) return;
  rb->addRelativeForce({0, rb->velocity().y < 0 ? ballrules::kPushForce : -ballrules::kPushForce, 0});
}

// Refilling the countdown here lets a flag raised again before this ball's next step start a full
// run.
void Ball3::SlowBallStop() {
  GameMenu::ballslow1 = GameMenu::ballslow2 = GameMenu::ballslow3 = false;
  ballslowcounter = 1;
  slowfor = ballrules::kModifierFrames;
}

void Ball3::LeftStart() {
  if (rb) rb->addRelativeForce({-ballrules::kPushForce, 0, 0});
}

void Ball3::LeftStop() {
  GameMenu::ballmoveleft1 = GameMenu::ballmoveleft2 = GameMenu::ballmoveleft3 = false;
  ballboostleftcounter = 1;
  leftfor = ballrules::kModifierFrames;
}

void Ball3::RightStart() {
  if (rb) rb->addRelativeForce({ballrules::kPushForce, 0, 0});
}

void Ball3::RightStop() {
  GameMenu::ballmoveright1 = GameMenu::ballmoveright2 = GameMenu::ballmoveright3 = false;
  ballboostrightcounter = 1;
  rightfor = ballrules::kModifierFrames;
}

SMASH_REGISTER(Ball3)

}  // namespace smash
