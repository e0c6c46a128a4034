/*
 * Runs a player ball from launch to removal, with the differences between the three balls held in
 * constant rows. awake() launches the ball and arms its modifiers; each update() then handles
 * take-over, removal, the autopilot's target, the modifier pushes, and the clip and volume for the
 * next bounce. The balls affect one another through shared state: the object name "Ball",
 * Paddle::autopilotx and the GameMenuState flags, which one ball's stop clears for the others too.
 */
#include "ballpaddle/ball.h"

#include "ballpaddle/ball_rules.h"
#include "ballpaddle/paddle.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

// --- the member table --------------------------------------------------------------------------

const PlayerBall::Row Ball::row = {
    .objectName = "Ball",
    .launchX = 0,
    .launchY = -1,  // the serve: straight down
    .boost = &GameMenuState::ballboost1,
    .slow = &GameMenuState::ballslow1,
    .left = &GameMenuState::ballmoveleft1,
    .right = &GameMenuState::ballmoveright1,
    .looksByLevel = true,
    .instantiationdelay = 30,
};

// The wait range lies wholly below Ball3's, so when both count from the same frame this ball takes
// the name first; Ball3 then finds a "Ball" and stops counting.
const PlayerBall::Row Ball2::row = {
    .objectName = "Ball2",
    .launchX = -1,
    .launchY = 1,  // up and to the left
    .boost = &GameMenuState::ballboost2,
    .slow = &GameMenuState::ballslow2,
    .left = &GameMenuState::ballmoveleft2,
    .right = &GameMenuState::ballmoveright2,
    .takesOver = true,
    .waitFrom = 1,
    .waitTo = 14,
};

const PlayerBall::Row Ball3::row = {
    .objectName = "Ball3",
    .launchX = 1,
    .launchY = 1,  // up and to the right
    .boost = &GameMenuState::ballboost3,
    .slow = &GameMenuState::ballslow3,
    .left = &GameMenuState::ballmoveleft3,
    .right = &GameMenuState::ballmoveright3,
    .takesOver = true,
    .waitFrom = 15,
    .waitTo = 29,
};

SMASH_REGISTER(Ball)
SMASH_REGISTER(Ball2)
SMASH_REGISTER(Ball3)

// --- the rules ---------------------------------------------------------------------------------

void PlayerBall::awake() {
  const Row& r = row();
  const float d = PlayerPrefsManager::pp_difficulty;
  // Any difficulty other than 1 or 2 gives 3. The value applies per axis: at difficulty 2, Ball2
  // leaves at (-7, 7) and Ball at (0, -7).
  const float speed = d == 1.0f ? 5.0f : d == 2.0f ? 7.0f : 3.0f;
  launch({r.launchX * speed, r.launchY * speed, 0}, r.objectName);
  ballboostcounter = ballslowcounter = ballboostleftcounter = ballboostrightcounter = 1;
  boostfor = slowfor = leftfor = rightfor = ballrules::kModifierFrames;
  if (r.looksByLevel) wearLevelLook();
  if (r.instantiationdelay != kTemplateDelay) instantiationdelay = r.instantiationdelay;
  if (r.takesOver) {
    randomap = Random::range(r.waitFrom, r.waitTo);
    ballchooser = false;
    activeball = false;
  }
}

void PlayerBall::update() {
  const Row& r = row();
  if (r.takesOver) {
    takeOver();
    // Tested after takeOver(), so the ball feeds the autopilot on the very frame it takes the
    // name.
    if (activeball) Paddle::autopilotx = gameObject().position().x;
  }
  // The latch keeps the burst to one run while destroyball stays set, and stops the fall check
  // below from removing a bursting ball a second time.
  if (LevelCycleState::destroyball && destroy == 0) {
    destroy = 1;
    DestroySelf();
  }
  const Vec3 p = gameObject().position();
  // Lost through the bottom of the arena: gone without a burst.
  if (p.y < ballrules::kLostBelowY && destroy == 0) world().destroy(&gameObject());
  if (!r.takesOver) Paddle::autopilotx = p.x;
  stepModifiers();
  // Prepared ahead of any contact, because onTriggerEnter() only plays what is already loaded. The
  // band comes from |vx + vy|: (-5, 5) gives 0, so bounce1 at a tenth of the volume, while (5, 5)
  // gives 10, so bounce3 at full volume.
  if (boing && rb) {
    const int band = ballrules::bounceBand(rb->velocity());
    boing->clip = ballrules::bounceClip(band);
    boing->setVolume(ballrules::playerBallVolume(band, PlayerPrefsManager::pp_volumesound));
  }
  hush();
}

void PlayerBall::takeOver() {
  // Once renamed, the ball satisfies this lookup itself, so ballchooser falls back to false while
  // activeball stays true. While another "Ball" exists the count is held, not redrawn: 4 frames
  // left remain 4.
  ballchooser = world().find("Ball") == nullptr;
  if (!ballchooser) return;
  if (randomap <= 0) {
    gameObject().setName("Ball");
    activeball = true;
  } else {
    --randomap;
  }
}

void PlayerBall::stepModifiers() {
  using ballrules::ModifierAction;
  const Row& r = row();
  // With the flag up, the countdown falls from 10 through 9 to 1 with a push each frame, then
  // reaches 0 and stops. If another ball's stop clears the flag sooner, the countdown is rearmed
  // here without a further push.
  ModifierAction a = ballrules::stepModifier(*r.boost, ballboostcounter, boostfor);
  if (a == ModifierAction::Stop) BoostBallStop();
  else if (a == ModifierAction::Push) BoostballStart();
  a = ballrules::stepModifier(*r.slow, ballslowcounter, slowfor);
  if (a == ModifierAction::Stop) SlowBallStop();
  else if (a == ModifierAction::Push) SlowballStart();
  a = ballrules::stepModifier(*r.left, ballboostleftcounter, leftfor);
  if (a == ModifierAction::Stop) LeftStop();
  else if (a == ModifierAction::Push) LeftStart();
  a = ballrules::stepModifier(*r.right, ballboostrightcounter, rightfor);
  if (a == ModifierAction::Stop) RightStop();
  else if (a == ModifierAction::Push) RightStart();
}


void PlayerBall::BoostballStart() {
  if (!rb) return;
  // The sign follows the vertical velocity: vy = -3 gives a force of -20, and vy = 0 counts as
  // rising.
  rb->addRelativeForce({0, rb->velocity().y < 0 ? -ballrules::kPushForce : ballrules::kPushForce, 0});
}

void PlayerBall::BoostBallStop() {
  GameMenuState::ballboost1 = GameMenuState::ballboost2 = GameMenuState::ballboost3 = false;
  ballboostcounter = 1;
  boostfor = ballrules::kModifierFrames;
}

void PlayerBall::SlowballStart() {
  if (!rb) return;
  // Opposes the vertical motion: vy = -3 gives +20, and vy = 0 gives -20.
  rb->addRelativeForce({0, rb->velocity().y < 0 ? ballrules::kPushForce : -ballrules::kPushForce, 0});
}

void PlayerBall::SlowBallStop() {
  GameMenuState::ballslow1 = GameMenuState::ballslow2 = GameMenuState::ballslow3 = false;
  ballslowcounter = 1;
  slowfor = ballrules::kModifierFrames;
}

void PlayerBall::LeftStart() {
  if (rb) rb->addRelativeForce({-ballrules::kPushForce, 0, 0});
}

void PlayerBall::LeftStop() {
  // The push ends for all three balls together, whichever reaches its stop first.
  GameMenuState::ballmoveleft1 = GameMenuState::ballmoveleft2 = GameMenuState::ballmoveleft3 = false;
  ballboostleftcounter = 1;
  leftfor = ballrules::kModifierFrames;
}

void PlayerBall::RightStart() {
  if (rb) rb->addRelativeForce({ballrules::kPushForce, 0, 0});
}

void PlayerBall::RightStop() {
  GameMenuState::ballmoveright1 = GameMenuState::ballmoveright2 = GameMenuState::ballmoveright3 = false;
  ballboostrightcounter = 1;
  rightfor = ballrules::kModifierFrames;
}

}  // namespace smash
