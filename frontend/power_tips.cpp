/*
 * Shows a one-line tip for a power-up button and hides it again after a set number of frames. Show
 * looks up the button to learn whether it can be pressed, tipText picks the wording from that and
 * the current game state, and update counts the tip down. Apart from the tips, update also keeps
 * the points held as the caption of the Quarro button.
 */
#include "frontend/power_tips.h"

#include <cstdio>

#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

namespace {

using Prefs = PlayerPrefsManager;

// What each power-up does and costs, and its name, by text key.
constexpr const char* kNames[PowerTips::kButtons] = {"powerup.fast",  "powerup.slow", "powerup.left",   "powerup.right",
                                                     "powerup.shape", "powerup.gun",  "powerup.quarro", "powerup.auto"};
constexpr const char* kDoes[PowerTips::kButtons] = {"tip.fast",  "tip.slow", "tip.left",   "tip.right",
                                                    "tip.shape", "tip.gun",  "tip.quarro", "tip.auto"};

bool speedChangeRunning() {
  return GameMenuState::ballboost1 || GameMenuState::ballboost2 || GameMenuState::ballboost3 || GameMenuState::ballslow1 ||
         GameMenuState::ballslow2 || GameMenuState::ballslow3;
}

constexpr int kShownPointsUpTo = 9999;  // the button is four digits wide

}  // namespace

// The order of the tests decides which reason a dimmed button gives, as several can hold at once.
// If no reason fits, the text falls through to the plain description, the same one a usable button
// gets.
std::string PowerTips::tipText(int index, bool usable) {
  if (index < 0 || index >= kButtons) return {};
  const std::string& name = tr(kNames[index]);
  // A reward of zero or less is replaced by 10 in the text.
  const int rounds = Staticsandvariables::aaroundincrement > 0 ? Staticsandvariables::aaroundincrement : 10;
  if (!usable && !LevelCycleState::gameisstarted) return tr("tip.before_play", {{"name", name}});
  if (!usable && index == kGun) return tr("tip.no_rounds", {{"rounds", rounds}});
  if (!usable && index == kQuarro)
    return tr("tip.few_points", {{"points", Prefs::pp_quarrogeddon}, {"reward", Staticsandvariables::quarrorewardincrement}});
  // Indices 0 to 4 are Fast to Shape. This comes before the speed test, so a dimmed Slow button
  // (index 1) gives this reason when a paddle other than 0 is active, even while a speed change
  // runs.
  if (!usable && index <= 4 && PaddleState::activepaddle != 0) return tr("tip.gun_out", {{"name", name}});
  if (!usable && index <= 1 && speedChangeRunning()) return tr("tip.speed_change", {{"name", name}});
  if (index == kGun) return tr(kDoes[index], {{"rounds", Prefs::pp_aagunrounds}});
  if (index == kQuarro) return tr(kDoes[index], {{"points", Prefs::pp_quarrogeddon}});
  return tr(kDoes[index]);
}

void PowerTips::Show(int index) {
  if (index < 0 || index >= kButtons) return;
  static constexpr const char* kButtonNames[kButtons] = {"boostbtn", "slowbtn", "leftbtn", "rightbtn",
                                                         "shapebtn", "aagunbtn", "quarrogeddonbtn", "autopilotbtn"};
  const GameObject* o = world().findAny(kButtonNames[index]);
  const Button* b = o ? o->getComponent<Button>() : nullptr;
  // A button that is not found counts as dimmed.
  if (Label* l = tip.get()) l->text = tipText(index, b && b->interactable);
  shown = index;
  // Starts the full time again, so a new tip replaces the old one and does not inherit its
  // remaining frames.
  frames = kShownFrames;
  if (plate) plate->setActive(true);
}

void PowerTips::update() {
  // The count goes down only while a tip is up. Set to 90 by Show, it reaches 0 on the 90th
  // update, and the plate is hidden once.
  if (frames > 0 && --frames == 0) {
    shown = -1;
    if (plate) plate->setActive(false);
  }
  // Placed after the countdown, so tips still expire where there is no Quarro button.
  if (!quarrobutton) return;
  char text[16];
  // Limits the caption alone, not the points: 12000 shows as 9999 and -5 as 0.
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
