#include "ballpaddle/paddle.h"

#include "ballpaddle/ball_slider_movement.h"
#include "platform/core/physics_components.h"
#include "platform/core/physics_system.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/game_events.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

#include <vector>

namespace smash {

namespace {
constexpr float kOffLeft = -3.5f;   // the carrier is off-screen left here
constexpr float kOffRight = 3.5f;   // and comes back in from here
constexpr float kRunStep = 0.4f;    // distance per frame of a swap run
constexpr int kDestroyedAbove = 500;
// The autopilot stands the paddle a little right of the ball while it climbs.
constexpr float kAutopilotLead = 0.2f;

// Moves the carrier without sweeping its colliders across the arena: a moved collider pushes
// every ball in its way, and the jump from the left edge to the right one is not a real move.
void jumpWithoutSweep(GameObject& carrier, Vec3 to) {
  std::vector<Collider*> cols;
  carrier.getComponentsInChildren<Collider>(cols);
  std::vector<Collider*> wasOn;
  for (Collider* c : cols)
    if (c->enabled()) {
      wasOn.push_back(c);
      c->setEnabled(false);
    }
  carrier.setLocalPosition(to);
  for (Collider* c : wasOn) c->setEnabled(true);
}

void setShown(const ObjectRef& body, bool shown) {
  if (GameObject* o = body.get()) o->setActive(shown);
}
}  // namespace

void Paddle::awake() {
  autopilotx = 0;
  setShown(paddlemixplayer, true);
  setShown(aagun, false);
  activepaddle = 0;
  guninplace = 0;
  paddlehits = 0;
  paddledestroyed = 0;
  paddleswapper = false;
  tobepaddle = 0;
  autopilotonoff = 0;
}

void Paddle::start() {
  if (GameObject* s = world().findAny("playermover")) playermover = s->getComponent<Slider>();
  if (GameObject* b = world().findAny("boostbtn")) boostbtn = b->getComponent<Button>();
  if (GameObject* b = world().findAny("leftbtn")) leftbtn = b->getComponent<Button>();
  if (GameObject* b = world().findAny("rightbtn")) rightbtn = b->getComponent<Button>();
}

// Two balls that meet share their energy out anew: one can be left with so little that it only
// bounces on the paddle, under bricks it can never reach again, and the autopilot would keep it
// there for ever. A player taps boost then; so does the autopilot, once its aim finds that the ball
// it follows cannot reach any target even straight up (only when the button is usable).
void Paddle::boostWeakBalls() {
  if (autopilotonoff == 0 || activepaddle != 0 || !boostbtn) return;
  if (aim.wantsBoost()) boostbtn->press();
}

// Aimed as it is, a ball can still be held in a loop (a moving block in its way, a target behind
// another). A player is shown the push buttons then (the menu's stall hint); the autopilot taps
// the push towards the targets, once at each 20 s of play that cleared and scored nothing.
void Paddle::nudgeStalledBall() {
  if (autopilotonoff == 0 || activepaddle != 0 || world().timeScale() == 0) return;
  const int stalled = GameEvents::tell(world(), GameEvent::StallFramesAsked);
  if (stalled == 0 || stalled % GameMenuState::kStallHintFrames != 0 || stalled == nudgedat) return;
  nudgedat = stalled;
  float sumx = 0;
  int n = 0;
  for (const GameObject* o : world().objects())
    if (o->activeInHierarchy() && PaddleAim::isTarget(o->tag())) {
      sumx += o->position().x;
      ++n;
    }
  if (n == 0) return;
  const bool left = sumx / float(n) < autopilotx;
  if (const Ref<Button>& btn = left ? leftbtn : rightbtn) btn->press();
}

void Paddle::update() {
  GameObject& carrier = gameObject();
  Slider* slider = playermover.get();
  Vec3 p = carrier.localPosition();
  if (paddleswapper) {
    if (slider) slider->interactable = false;
    if (movementtracker == 0) {
      if (p.x > kOffLeft) {
        carrier.setLocalPosition({p.x - kRunStep, p.y, p.z});
      } else {
        movementtracker = 1;
        if (paddlehits > kDestroyedAbove) paddlehits = 0;
      }
    } else if (movementtracker == 1) {
      jumpWithoutSweep(carrier, {kOffRight, p.y, p.z});
      movementtracker = 2;
      if (slider) slider->setValue(0);
      activepaddle = tobepaddle;
    } else {
      if (p.x > 0) {
        carrier.setLocalPosition({p.x - kRunStep, p.y, p.z});
      } else {
        movementtracker = 0;
        paddledestroyed = 0;
        paddleswapper = false;
        guninplace = activepaddle == 1 ? 1 : 0;
      }
    }
  } else {
    if (slider) slider->interactable = true;
    // The menu copies the slider's value every frame, but it runs after the paddle: read the
    // slider itself so that a drag moves the paddle on the same frame.
    float x = slider ? slider->value() : GameMenuState::playermovementvector;
    // The autopilot stands the paddle a little right of the ball, and aims the ball at a target
    // as it comes down; the gun body sweeps instead.
    if (autopilotonoff != 0 && activepaddle == 0) {
      x = aim.steer(world(), autopilotx, kAutopilotLead);
    } else if (autopilotonoff != 0) {
      x = Staticsandvariables::cosx;
    }
    carrier.setLocalPosition({x, p.y, p.z});
    boostWeakBalls();
    nudgeStalledBall();
  }

  const bool gun = activepaddle == 1;
  setShown(paddlemixplayer, !gun);
  setShown(aagun, gun);
  setShown(balldummy, gun || BallSliderMovement::ballwarning);

  if (paddlehits > kDestroyedAbove) PaddleDestroyed();
}

void Paddle::onTriggerEnter(Collider& other) {
  // A ball enters with its solid and with its sensing skin: one contact counts, the solid's.
  if (other.isTrigger) return;
  // The carrier's own bodies sit inside its volume: they are not hits.
  for (const GameObject* o = &other.gameObject(); o; o = o->parent())
    if (o == &gameObject()) return;
  const std::string& tag = other.gameObject().tag();
  if (tag != "Untagged" && tag != "Ball") paddlehits = satAdd(paddlehits, 1);
}

void Paddle::PaddleSwap(int updatedpaddle, int howmanygunrounds) {
  PlayerPrefsManager::pp_aagunrounds = howmanygunrounds;
  paddleswapper = true;
  tobepaddle = PlayerPrefsManager::pp_aagunrounds <= 0 ? 0 : updatedpaddle;
}

void Paddle::PaddleDestroyed() {
  if (paddledestroyed != 0) return;
  paddledestroyed = 1;
  PlayerPrefsManager::pp_lives = satSub(PlayerPrefsManager::pp_lives, 1);
  PlayerPrefsManager::SetMasterLives(PlayerPrefsManager::pp_lives);
  paddleswapper = true;
}

void Paddle::SwapPaddleAfterDestruction() { paddleswapper = true; }

SMASH_REGISTER(Paddle)

}  // namespace smash
