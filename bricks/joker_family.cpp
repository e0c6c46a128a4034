/*
 * Carries a joker from creation to its effect. On awake it draws the effect, looks up the wall
 * manager and sets the mark; the first qualifying touch then runs takeEffect, whose result tells
 * onTriggerEnter whether a plain joker needs a delayed removal. The triggeronce flag separates
 * that touch from later ones, which a plain joker ignores and a fighter answers with its
 * destruction.
 */
#include "bricks/joker_family.h"

#include "bricks/colour_help.h"
#include "shared/comfort.h"

#include <algorithm>

#include "ballpaddle/static_wall_manager.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace br = brickrules;

void JokerFamily::awake() {
  jokerselected = Random::range(1, row().drawUpTo);
  wallmanager = world().findObjectOfType<StaticWallManager>();
  startOnce();
  showMark();
}

void JokerFamily::showMark() {
  const auto* look = gameObject().getComponent<MeshRenderer>();
  // Without a renderer or a material the shade counts as white, so the ink comes out dark.
  const Color shade = look && look->material ? look->material->color : Color::white();
  // With colour help off the text is empty, which blanks a mark shown earlier.
  colourhelp::show(gameObject(), Comfort::colourHelp ? colourhelp::kJokerMark : "", colourhelp::inkOn(shade));
}

void JokerFamily::onTriggerEnter(Collider& other) {
  if (!br::isQualifyingTag(other.gameObject().tag())) return;
  if (triggeronce != 0) {
    if (isFighter()) DestroySelf();  // the diving fighter's second touch
    return;
  }
  const bool removeLater = takeEffect();
  triggeronce = 1;
  if (isFighter()) {
    // Unless its effect was a blast (and the fighter is gone), it dives; no removal is scheduled.
    if (!gameObject().destroyed()) br::startDive(criticalhit, meshrenderer, five);
    return;
  }
  // After a higher wall that fell back to a blast the joker is already gone: the call never runs.
  if (removeLater) invoke("DestroySelf", br::kRemoveDelay);
}

bool JokerFamily::takeEffect() {
  switch (jokerselected) {
    case 1:
      NewBalls();
      return true;
    case 2:
    // A draw of 5 needs a row whose drawUpTo is 5. The result is false because the blast destroys
    // the joker at once, leaving nothing to remove later.
    case 5:
      ExplodingBrick();
      return false;
    case 3:
      PlayerWall();
      return true;
    case 4:
      HigherWall();
      return true;
    default:
      return false;
  }
}

void JokerFamily::NewBalls() {
  const Vec3 at1 = instantiate1 ? instantiate1->position() : gameObject().position();
  const Vec3 at2 = instantiate2 ? instantiate2->position() : gameObject().position();
  world().instantiate(ballholes, at1, Quat::identity());
  world().instantiate(balldiamond, at2, Quat::identity());
}

void JokerFamily::ExplodingBrick() {
  // A joker already destroyed places no second blast.
  if (gameObject().destroyed()) return;
  world().instantiate(explodingbrick, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

void JokerFamily::PlayerWall() {
  if (wallmanager) wallmanager->Wall1ActivateDeactivate(1);
}

void JokerFamily::HigherWall() {
  const auto& levels = row().higherWallLevels;
  // With the default row, level 3 raises wall 2 and level 4 sets off a blast.
  if (std::find(levels.begin(), levels.end(), PlayerPrefsManager::pp_level) != levels.end()) {
    if (wallmanager) wallmanager->Wall2ActivateDeactivate(1);
  } else {
    ExplodingBrick();
  }
}


}  // namespace smash
