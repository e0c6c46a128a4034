#include "frontend/power_tips.h"

#include <cstdio>

#include "ballpaddle/paddle.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {

using Prefs = PlayerPrefsManager;

// The tips, in one place: what each power-up does and what it costs.
constexpr const char* kNames[PowerTips::kButtons] = {"Fast", "Slow", "Left", "Right", "Shape", "Gun", "Quarro", "Auto"};
constexpr const char* kDoes[PowerTips::kButtons] = {
    "Fast: the balls speed up for a moment. Free.",
    "Slow: the balls slow down for a moment. Free.",
    "Left: every ball is pushed to the left. Free.",
    "Right: every ball is pushed to the right. Free.",
    "Shape: the paddle takes its next shape. Free.",
    "Gun: a gun paddle that shoots planes. %d rounds held.",
    "Quarro: a wall of balls for 10 s. Costs 100 points, %d held.",
    "Auto: the autopilot steers; tap again to steer. Free.",
};
constexpr const char* kBeforePlay = "%s: wakes up once play starts.";
constexpr const char* kGunOut = "%s: waits while the gun paddle is out.";
constexpr const char* kSpeedChange = "%s: waits for the last speed change to end.";
constexpr const char* kNoRounds = "Gun: no rounds. Reward bricks give %d each.";
constexpr const char* kFewPoints = "Quarro: needs 100 points, %d held. Reward bricks give %d.";

bool speedChangeRunning() {
  return GameMenu::ballboost1 || GameMenu::ballboost2 || GameMenu::ballboost3 || GameMenu::ballslow1 ||
         GameMenu::ballslow2 || GameMenu::ballslow3;
}

constexpr int kShownPointsUpTo = 9999;  // the button is four digits wide

}  // namespace

std::string PowerTips::tipText(int index, bool usable) {
  if (index < 0 || index >= kButtons) return {};
  char text[160];
  const char* name = kNames[index];
  if (!usable && !LevelCycle::gameisstarted) std::snprintf(text, sizeof text, kBeforePlay, name);
  else if (!usable && index == kGun)
    std::snprintf(text, sizeof text, kNoRounds, Staticsandvariables::aaroundincrement > 0 ? Staticsandvariables::aaroundincrement : 10);
  else if (!usable && index == kQuarro)
    std::snprintf(text, sizeof text, kFewPoints, Prefs::pp_quarrogeddon, Staticsandvariables::quarrorewardincrement);
  else if (!usable && index <= 4 && Paddle::activepaddle != 0) std::snprintf(text, sizeof text, kGunOut, name);
  else if (!usable && index <= 1 && speedChangeRunning()) std::snprintf(text, sizeof text, kSpeedChange, name);
  else if (index == kGun) std::snprintf(text, sizeof text, kDoes[index], Prefs::pp_aagunrounds);
  else if (index == kQuarro) std::snprintf(text, sizeof text, kDoes[index], Prefs::pp_quarrogeddon);
  else std::snprintf(text, sizeof text, "%s", kDoes[index]);
  return text;
}

void PowerTips::Show(int index) {
  if (index < 0 || index >= kButtons) return;
  static constexpr const char* kButtonNames[kButtons] = {"boostbtn", "slowbtn", "leftbtn", "rightbtn",
                                                         "shapebtn", "aagunbtn", "quarrogeddonbtn", "autopilotbtn"};
  const GameObject* o = world().findAny(kButtonNames[index]);
  const Button* b = o ? o->getComponent<Button>() : nullptr;
  if (Label* l = tip.get()) l->text = tipText(index, b && b->interactable);
  shown = index;
  frames = kShownFrames;
  if (plate) plate->setActive(true);
}

void PowerTips::update() {
  if (frames > 0 && --frames == 0) {
    shown = -1;
    if (plate) plate->setActive(false);
  }
  if (!quarrobutton) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", Prefs::pp_quarrogeddon > kShownPointsUpTo ? kShownPointsUpTo
                                         : Prefs::pp_quarrogeddon < 0                ? 0
                                                                                     : Prefs::pp_quarrogeddon);
  if (auto* b = quarrobutton->getComponent<Button>(); b && b->text != text) b->text = text;
}

void PowerTips::describe(ClassBuilder<PowerTips>& c) {
  c.field("frames", &PowerTips::frames);
  c.field("shown", &PowerTips::shown);
  c.op("Show", &PowerTips::Show);
}

SMASH_REGISTER(PowerTips)

}  // namespace smash
