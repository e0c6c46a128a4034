// Layout: like the sound and camera sub-panels, a card low on a portrait screen and at the left on
// a landscape one (the arena shows beside it, so colour help and the text size show on the bricks
// and the billboard as they change), the four switches one under the other, Close at the bottom.
#include "scenes/comfort_ui.h"

#include "frontend/comfort_panel.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "scenes/options_ui.h"
#include "scenes/ui_build.h"

namespace smash {

namespace {

constexpr float kSwitchTop = 150, kSwitchStep = 170, kLandSwitchTop = 120, kLandSwitchStep = 160;

}  // namespace

Button& buildComfortUi(World& w, GameObject* canvas, GameObject* options, GameObject* pauseCard) {
  auto& comfort = canvas->addComponent<ComfortPanel>();
  comfort.click = options->getComponent<AudioSource>();
  Button& opener = ui::button(w, pauseCard, "ComfortOptions", "pause.comfort", {}, [&comfort] { comfort.OpenComfort(); });

  GameObject* panel = subPanel(w, options, "comfortpanel", "comfort.title", 1000);
  GameObject* card = panel->children().front();
  struct Switch {
    const char* name;
    void (ComfortPanel::*press)();
    ObjectRef ComfortPanel::*caption;
  };
  const Switch switches[4] = {
      {"reducedmotionswitch", &ComfortPanel::ToggleReducedMotion, &ComfortPanel::motionswitch},
      {"colourhelpswitch", &ComfortPanel::ToggleColourHelp, &ComfortPanel::colourswitch},
      {"textsizeswitch", &ComfortPanel::NextTextScale, &ComfortPanel::textswitch},
      {"lefthandedswitch", &ComfortPanel::ToggleLeftHanded, &ComfortPanel::handswitch},
  };
  for (int i = 0; i < 4; ++i) {
    const Switch& s = switches[i];
    auto press = s.press;
    // The caption is the panel's: it says the setting's state in words.
    auto& b = ui::button(w, card, s.name, "", ui::pinned(0.5f, 1, 0, -(kSwitchTop + kSwitchStep * float(i)), 900, ui::kTouch),
                         [&comfort, press] { (comfort.*press)(); }, ui::kButton, 44);
    ui::landscape(b, ui::pinned(0.5f, 1, 0, -(kLandSwitchTop + kLandSwitchStep * float(i)), 740, ui::kTouch));
    comfort.*s.caption = &b.gameObject();
  }
  auto& close = ui::button(w, card, "comfortclose", "comfort.close", ui::pinned(0.5f, 0, 0, 30, 420, ui::kTouch),
                           [&comfort] { comfort.CloseComfort(); }, ui::kGo);
  ui::landscape(close, ui::pinned(0.5f, 0, 0, 24, 420, ui::kTouch));
  comfort.comfortpanel = panel;
  panel->setActive(false);
  return opener;
}

}  // namespace smash
