/*
 * Runs the splash from two hooks that share the labels' font sizes as the record of how far the
 * text sequence has got. start() sets the opening sizes, flags a gesture on the robot if one is
 * found and handles the first-run mark; update() then turns the object a little about z and reads
 * the sizes back to decide which text grows next.
 */
#include "frontend/splash_script.h"

#include "frontend/robot.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "shared/comfort.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {
Label* labelOf(const ObjectRef& o) { return o ? o->getComponent<Label>() : nullptr; }
}  // namespace

void SplashScript::start() {
  robotscript = world().findObjectOfType<Robot>();
  const int gesture = Random::range(0, 3);
  if (Robot* robot = robotscript.get()) {
    switch (gesture) {
      case 0: robot->twohandedwave = true; break;
      case 1: robot->onehandwave = true; break;
      case 2: robot->flapping = true; break;
      default: robot->whatgives = true; break;
    }
  }
  // The texts grow in from nothing; with reduced motion they stand at their size from the start.
  const bool calm = Comfort::reducedMotion;
  const float sizes[3] = {kPresentingSize, kTitleSize, kArcadeSize};
  int i = 0;
  // The count goes up even when a label is missing, so texts and sizes stay matched: without a
  // title, arcade still reads sizes[2], 100.
  for (ObjectRef* text : {&presenting, &title, &arcade})
    if (Label* l = labelOf(*text); i++, l) l->fontSize = calm ? sizes[i - 1] : 0;
  FirstRunInitiated();
}

void SplashScript::update() {
  GameObject& self = gameObject();
  Vec3 e = self.localEulerAngles();
  self.setLocalEulerAngles({e.x, e.y, e.z + 1});

  // The texts grow in turn: each starts once the one before has reached its size.
  Label* p = labelOf(presenting);
  Label* t = labelOf(title);
  Label* a = labelOf(arcade);
  // A missing label counts as finished. From zero the three texts take 25, 24 and 25 updates; once
  // all are at size no branch runs.
  if (p && p->fontSize < kPresentingSize) p->fontSize += kPresentingStep;
  else if (t && t->fontSize < kTitleSize) t->fontSize += kTitleStep;
  else if (a && a->fontSize < kArcadeSize) a->fontSize += kArcadeStep;
}

void SplashScript::FirstRunInitiated() {
  using Prefs = PlayerPrefsManager;
  // Any positive value means the first run is done, so later splashes leave the how-to key alone.
  if (Prefs::pp_firstRun > 0) return;
  if (KeyValueStore* store = world().store(); store && store->hasKey(kHowToSeenKey)) store->deleteKey(kHowToSeenKey);
  Prefs::pp_firstRun = 1;
  Prefs::SetMasterFirstrun(Prefs::pp_firstRun);
  Log::line("First Run Triggered");
}

SMASH_REGISTER(SplashScript)

}  // namespace smash
