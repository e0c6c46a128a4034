// Layout: "Sound" and "Camera" on the pause card each open a sub-panel: a card that lists its
// sliders, each under a read-out of its value, with "Defaults" and "Done" (close, which stores
// every setting) along its bottom, over a clear scrim that keeps the pause card out of reach. The
// card sits low on a portrait screen and to the left on a landscape one, so that the arena shows
// beside it and a change of the light or the camera can be seen as it is made.
//
// Slider ranges (the options screen's only bounds): volumes 0..1, light 0.5..6, difficulty 0..2
// in whole steps (so it yields exactly 0, 1 or 2), field of view 45..90 degrees, tilt -15..15
// degrees, height -2..2.
#include "scenes/options_ui.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/in_game_options.h"
#include "frontend/options_readout.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "frontend/haptics.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_build.h"

namespace smash {

void PauseBackdrop::start() {
  backdrop_ = world().findAny("blurpanel");
  card_ = world().findAny("pausecard");
  sound_ = world().findAny("soundsoptions");
  camera_ = world().findAny("cameraoptions");
  comfort_ = world().findAny("comfortpanel");
}

void PauseBackdrop::update() {
  Image* image = backdrop_ ? backdrop_->getComponent<Image>() : nullptr;
  if (!image) return;
  const bool beside = (sound_ && sound_->activeInHierarchy()) || (camera_ && camera_->activeInHierarchy()) ||
                      (comfort_ && comfort_->activeInHierarchy());
  image->color.a = beside ? kDimBesideCard : kDim;
  // The pause card steps aside for a sub-panel's card, and is back once the sub-panel closes.
  if (card_ && card_->activeSelf() == beside) card_->setActive(!beside);
}
SMASH_REGISTER(PauseBackdrop)

namespace {

constexpr Color kDefaults{0.35f, 0.25f, 0.1f, 1};

// Portrait card: 1000 wide, above the safe bottom; landscape card: 800 wide, at the left.
constexpr float kCardW = 1000, kLandCardW = 800, kLandCardH = 1020;
constexpr float kRowTop = 130, kRowStep = 190, kLandRowTop = 104, kLandRowStep = 176;

Button& button(World& w, GameObject* parent, const char* name, const char* caption, Color c,
               void (InGameOptions::*op)(), InGameOptions& options) {
  return ui::button(w, parent, name, caption, {}, [&options, op] { (options.*op)(); }, c);
}

}  // namespace

GameObject* subPanel(World& w, GameObject* parent, const char* name, const char* title, float portraitH) {
  GameObject* card = nullptr;
  const std::string cardName = std::string(name) + "card";
  GameObject* scrim = ui::modal(w, parent, name, cardName.c_str(), ui::pinned(0.5f, 0, 0, 24, kCardW, portraitH), 0,
                                14, card);
  ui::landscape(card, ui::pinned(0, 0.5f, 24, 0, kLandCardW, kLandCardH));
  const std::string titleName = std::string(name) + "title";
  auto& l = ui::label(w, card, titleName.c_str(), title, ui::pinned(0.5f, 1, 0, -30, 900, 80), 60, ui::kTitle);
  ui::landscape(l, ui::pinned(0.5f, 1, 0, -24, 740, 70));
  return scrim;
}

namespace {

struct SliderPlan {
  const char* name;
  const char* caption;
  float lo, hi;
  bool whole;
  OptionsReadout::Kind kind;
};

/// A read-out label and its slider, `row` rows down the card.
GameObject* slider(World& w, GameObject* card, OptionsReadout& readout, const SliderPlan& plan, int row) {
  const float top = kRowTop + kRowStep * float(row), landTop = kLandRowTop + kLandRowStep * float(row);
  std::string labelName = std::string(plan.name) + "label";
  auto& l = ui::label(w, card, labelName.c_str(), plan.caption, ui::pinned(0.5f, 1, 0, -top, 900, 52), 42,
                      {0.85f, 0.9f, 1.0f, 1}, false);
  ui::landscape(l, ui::pinned(0.5f, 1, 0, -landTop, 740, 48));
  GameObject* o = ui::child(w, card, plan.name);
  auto& s = o->addComponent<Slider>();
  s.minValue = plan.lo;
  s.maxValue = plan.hi;
  s.wholeNumbers = plan.whole;
  s.rect = ui::pinned(0.5f, 1, 0, -(top + 56), 900, 120);
  ui::landscape(s, ui::pinned(0.5f, 1, 0, -(landTop + 50), 740, 120));
  s.trackColor = {0.22f, 0.25f, 0.38f, 1};
  s.handleColor = {1.0f, 0.85f, 0.4f, 1};
  readout.add(s, l, plan.caption, plan.kind);
  return o;
}

/// "Defaults" and "Done" along the card's bottom (and, in landscape, a third button in the middle).
void bottomRow(Button& defaults, Button& done, Button* middle) {
  defaults.rect = ui::pinned(0.5f, 0, -230, 30, 420, ui::kTouch);
  done.rect = ui::pinned(0.5f, 0, 230, 30, 420, ui::kTouch);
  const float land = middle ? 272 : 140, side = middle ? 220 : 240;
  ui::landscape(defaults, ui::pinned(0.5f, 0, -land, 24, side, ui::kTouch));
  ui::landscape(done, ui::pinned(0.5f, 0, land, 24, side, ui::kTouch));
  if (middle) ui::landscape(*middle, ui::pinned(0.5f, 0, 0, 24, 304, ui::kTouch));
}

}  // namespace

OptionsButtons buildOptionsUi(World& w, GameObject* options, GameObject* pauseCard) {
  using K = OptionsReadout::Kind;
  // The click first: the options find their own source when they are created.
  auto& click = options->addComponent<AudioSource>();
  click.clip = "click";
  auto& opts = options->addComponent<InGameOptions>();
  auto& readout = options->addComponent<OptionsReadout>();

  OptionsButtons out;
  out.sound = &button(w, pauseCard, "SoundsOptions", "pause.sound", ui::kButton, &InGameOptions::SoundsOptions, opts);
  out.camera = &button(w, pauseCard, "CameraOptions", "pause.camera", ui::kButton, &InGameOptions::CameraOptions, opts);

  GameObject* sound = subPanel(w, options, "soundsoptions", "options.sound_title", 1240);
  GameObject* card = sound->children().front();
  opts.volumemusicslider = slider(w, card, readout, {"volumemusicslider", "options.music", 0, 1, false, K::Percent}, 0);
  opts.volumesoundsslider = slider(w, card, readout, {"volumesoundsslider", "options.effects", 0, 1, false, K::Percent}, 1);
  opts.lightslider = slider(w, card, readout, {"lightslider", "options.light", 0.5f, 6, false, K::RangePercent}, 2);
  opts.difficultyslider = slider(w, card, readout, {"difficultyslider", "options.difficulty", 0, 2, true, K::Difficulty}, 3);
  // The vibration switch: its caption follows the Haptics object's state.
  GameObject* hapticsObj = w.create("Haptics");
  auto& haptics = hapticsObj->addComponent<Haptics>();
  auto& vibration = ui::button(w, card, "hapticsswitch", tr("options.vibration_on"), ui::pinned(0.5f, 1, 0, -900, 600, ui::kTouch),
                               [&haptics] { haptics.Toggle(); }, ui::kButton, 38);
  haptics.switchlabel = &vibration.gameObject();
  // One statement each: the objects are made in the same order by every compiler.
  Button& soundDefaults =
      button(w, card, "SoundOptionDefaults", "options.defaults", kDefaults, &InGameOptions::SoundOptionDefaults, opts);
  Button& soundDone = button(w, card, "SoundsOptionsClose", "options.done", ui::kGo, &InGameOptions::SoundsOptionsClose, opts);
  bottomRow(soundDefaults, soundDone, &vibration);
  opts.soundsoptions = sound;

  GameObject* camera = subPanel(w, options, "cameraoptions", "options.camera_title", 900);
  card = camera->children().front();
  opts.camerazoomslider = slider(w, card, readout, {"camerazoomslider", "options.field_of_view", 45, 90, false, K::Degrees}, 0);
  opts.camerarotateslider = slider(w, card, readout, {"camerarotateslider", "options.tilt", -15, 15, false, K::Degrees}, 1);
  opts.cameraupdownslider = slider(w, card, readout, {"cameraupdownslider", "options.height", -2, 2, false, K::RangePercent}, 2);
  Button& cameraDefaults =
      button(w, card, "CameraOptionDefaults", "options.defaults", kDefaults, &InGameOptions::CameraOptionDefaults, opts);
  Button& cameraDone = button(w, card, "CameraOptionsClose", "options.done", ui::kGo, &InGameOptions::CameraOptionsClose, opts);
  bottomRow(cameraDefaults, cameraDone, nullptr);
  opts.cameraoptions = camera;
  return out;
}

}  // namespace smash
