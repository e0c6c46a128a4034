/*
 * Moves five walls along local x by small steps in fixedUpdate, which compares each wall's current
 * position with the bounds below. The switch methods only set flags and counters, so a wall that
 * is switched off glides back instead of jumping. Walls 1 and 2 also switch themselves off when
 * their counters run out, while walls 3 and 4 sweep until told to stop. While the shared
 * quarrogeddon flag is 1, it overrides wall 1's own state and brings in wall 11, whose arrival
 * starts the ball release.
 */
#include "ballpaddle/static_wall_manager.h"

#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace {
// Local x bounds of the walls (their parents place these on screen).
constexpr float kWall1Rest = 2.64f, kWall1In = 0.309f;
constexpr float kWall2Rest = -4.46f, kWall2In = -1.38f;
constexpr float kWall3Right = 2.76f, kWall3Left = -3.69f;
constexpr float kWall4Left = -3.85f, kWall4Right = 2.41f;
constexpr float kWall11Rest = -4.24f, kWall11In = -1.994f;
// Bounds are tested before a move, so a wall may pass one by less than a step: wall 11 goes from
// -4.24 to about -1.94 in 23 steps, past -1.994.
constexpr float kSlideStep = 0.1f;
constexpr int kMaxQuarroBalls = 4;

// Steps a wall stays in once switched on, by difficulty (the longest stay for an unknown value).
int stayForDifficulty() {
  float d = PlayerPrefsManager::pp_difficulty;
  if (d == 1.0f) return 500;
  if (d == 2.0f) return 300;
  return 700;
}

float localX(const ObjectRef& wall) {
  const GameObject* w = wall.get();
  return w ? w->localPosition().x : 0.0f;
}

void moveX(const ObjectRef& wall, float dx) {
  GameObject* w = wall.get();
  if (!w) return;
  Vec3 p = w->localPosition();
  w->setLocalPosition({p.x + dx, p.y, p.z});
}
}  // namespace

void StaticWallManager::awake() {
  float d = PlayerPrefsManager::pp_difficulty;
  if (d == 0.0f) {
    counter1 = counter2 = 700;
    speed3 = speed4 = 0.03f;
  } else if (d == 1.0f) {
    counter1 = counter2 = 500;
    speed3 = speed4 = 0.05f;
  } else if (d == 2.0f) {
    counter1 = counter2 = 300;
    speed3 = speed4 = 0.07f;
  } else {
    counter1 = counter2 = 0;
    speed3 = speed4 = 0.03f;
  }
  balls = 0;
  quarrowallinplace = false;
  wall1isactive = wall2isactive = wall3isactive = wall4isactive = false;
  wall3oscillation = wall4oscillation = 0;
}

void StaticWallManager::Wall1ActivateDeactivate(int active) {
  // Switching on again during a stay restarts the full count.
  counter1 = active == 1 ? stayForDifficulty() : 0;
  wall1isactive = active == 1;
}

void StaticWallManager::Wall2ActivateDeactivate(int active) {
  counter2 = active == 1 ? stayForDifficulty() : 0;
  wall2isactive = active == 1;
}

void StaticWallManager::Wall3ActivateDeactivate(int active) { wall3isactive = active == 1; }

void StaticWallManager::Wall4ActivateDeactivate(int active) { wall4isactive = active == 1; }

void StaticWallManager::InstantiateQuarroBalls() {
  if (balls >= kMaxQuarroBalls) return;
  ++balls;
  const GameObject* marker = Quarrogeddonballinstantiation.get();
  // Without a marker the ball appears at the origin.
  Vec3 at = marker ? marker->position() : Vec3{};
  world().instantiate(quarroball, at, Quat::identity());
}

void StaticWallManager::fixedUpdate() {
  // Walls 1 and 11: the Quarrogeddon wall while the power runs, else wall 1's own stay.
  if (Staticsandvariables::quarrogeddon == 1) {
    // counter1 is not touched in this branch, so a stay already running is paused and resumes
    // afterwards.
    if (localX(wall1) > kWall1In) moveX(wall1, -kSlideStep);
    if (localX(wall11) < kWall11In) {
      moveX(wall11, kSlideStep);
    } else {
      quarrowallinplace = true;
      // Called on each step once wall 11 is in, so the balls come one per step until the cap of
      // four stops them.
      InstantiateQuarroBalls();
    }
  } else {
    // Taken before the countdown, so the step that brings counter1 from 1 to 0 still counts as in;
    // the retreat starts one step later.
    bool wasOn = wall1isactive;
    if (wall1isactive) {
      counter1 = satSub(counter1, 1);
      if (counter1 <= 0) wall1isactive = false;
    }
    if (wasOn) {
      if (localX(wall1) > kWall1In) moveX(wall1, -kSlideStep);
    } else if (localX(wall1) < kWall1Rest) {
      moveX(wall1, kSlideStep);
    }
    if (localX(wall11) > kWall11Rest) moveX(wall11, -kSlideStep);
    // Clearing the count here lets the next Quarrogeddon release its balls again.
    balls = 0;
    quarrowallinplace = false;
  }

  // Wall 2, the higher wall.
  bool wasOn2 = wall2isactive;
  // Unlike wall 1's, this stay keeps counting down during a Quarrogeddon.
  if (wall2isactive) {
    counter2 = satSub(counter2, 1);
    if (counter2 <= 0) wall2isactive = false;
  }
  if (wasOn2) {
    if (localX(wall2) < kWall2In) moveX(wall2, kSlideStep);
  } else if (localX(wall2) > kWall2Rest) {
    moveX(wall2, -kSlideStep);
  }

  // Wall 3 sweeps left first; on reaching the left end it turns and moves back in the same step.
  if (wall3isactive) {
    if (wall3oscillation == 0) {
      if (localX(wall3) > kWall3Left) moveX(wall3, -speed3);
      else wall3oscillation = 1;
    }
    // A separate test, not an else, so the turn at the left end loses no step. At the right end
    // only the direction flips, and the wall waits one step before moving left.
    if (wall3oscillation == 1) {
      if (localX(wall3) < kWall3Right) moveX(wall3, speed3);
      else wall3oscillation = 0;
    }
  } else if (localX(wall3) < kWall3Right) {
    moveX(wall3, speed3);
  }

  // Wall 4 is its mirror: right first, then back.
  if (wall4isactive) {
    if (wall4oscillation == 0) {
      if (localX(wall4) < kWall4Right) moveX(wall4, speed4);
      else wall4oscillation = 1;
    }
    if (wall4oscillation == 1) {
      if (localX(wall4) > kWall4Left) moveX(wall4, -speed4);
      else wall4oscillation = 0;
    }
  } else if (localX(wall4) > kWall4Left) {
    // The sweep direction is kept when the wall is switched off, so switching it on midway through
    // a return continues that return.
    moveX(wall4, -speed4);
  }
}

SMASH_REGISTER(StaticWallManager)

}  // namespace smash
