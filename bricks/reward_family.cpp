/*
 * Carries a reward brick from creation to its prize. On awake it draws a number that fixes the
 * prize; a qualifying touch then has Reward turn that number into a game event and a billboard
 * text. The prize is granted through events, so this code changes no lives, rounds or points
 * itself. The triggeronce flag keeps the grant to the first touch, for plain bricks and fighters
 * alike.
 */
#include "bricks/reward_family.h"

#include "bricks/colour_help.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "platform/text/text.h"
#include "shared/comfort.h"
#include "shared/game_events.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace br = brickrules;

void RewardFamily::awake() {
  randomreward = Random::range(1, 19);
  startOnce();
  showMark();
}

void RewardFamily::showMark() {
  const auto* look = gameObject().getComponent<MeshRenderer>();
  // A brick with no renderer or material is treated as white, which gives dark ink.
  const Color shade = look && look->material ? look->material->color : Color::white();
  colourhelp::show(gameObject(), Comfort::colourHelp ? colourhelp::kRewardMark : "", colourhelp::inkOn(shade));
}

void RewardFamily::onTriggerEnter(Collider& other) {
  if (!br::isQualifyingTag(other.gameObject().tag())) return;
  if (isFighter()) {
    // The first touch grants the prize and sends the fighter into its dive; the second ends it.
    if (triggeronce != 0) {
      DestroySelf();
      return;
    }
    Reward();
    br::startDive(criticalhit, meshrenderer, five);
    triggeronce = 1;
    return;
  }
  // The brick remains for the removal delay after its prize, and this check stops another touch in
  // that time from granting a second one.
  if (triggeronce != 0) return;
  Reward();
  triggeronce = 1;
  invoke("DestroySelf", br::kRemoveDelay);
}

void RewardFamily::Reward() {
  std::string text;
  if (randomreward >= 1 && randomreward <= 6) {
    GameEvents::tell(world(), GameEvent::LifeWon, 1);
    text = tr("billboard.new_life");
  } else if (randomreward >= 7 && randomreward <= 13 && PlayerPrefsManager::pp_aagunrounds < 989) {
    // Reached with a stock of up to 988; from 989 the same draw pays points in the next branch.
    // Event and text use the same increment, so the two agree.
    GameEvents::tell(world(), GameEvent::GunRoundsWon, Staticsandvariables::aaroundincrement);
    text = tr("billboard.gun_rounds", Staticsandvariables::aaroundincrement);
  } else if (randomreward >= 7 && randomreward <= 13) {
    Log::line("AA rounds exceeded so quarropoints instead");
    GameEvents::tell(world(), GameEvent::QuarroPointsWon, Staticsandvariables::quarrorewardincrement);
    text = tr("billboard.quarro_points", Staticsandvariables::quarrorewardincrement);
  } else if (randomreward >= 14 && randomreward <= 19) {
    GameEvents::tell(world(), GameEvent::QuarroPointsWon, Staticsandvariables::quarrorewardincrement);
    text = tr("billboard.quarro_points", Staticsandvariables::quarrorewardincrement);
  } else {
    Log::line("Problem Here");  // a prize outside 1..19 grants nothing
    return;
  }
  // Sent after the prize event, and skipped when nothing was granted; the amount is 0 because the
  // text carries the message.
  GameEvents::tell(world(), GameEvent::Cheered, 0, text);
}


}  // namespace smash
