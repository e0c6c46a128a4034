// Layout: a strip under the pause panel holds "Sound" and "Camera"; each opens its sub-panel
// over the pause panel. A sub-panel lists its sliders, each under a read-out of its value, with
// "Defaults" and "Done" (close, which stores every setting) along its bottom.
//
// Slider ranges (the options screen's only bounds): volumes 0..1, light 0.5..6, difficulty 0..2
// in whole steps (so it yields exactly 0, 1 or 2), field of view 45..90 degrees, tilt -15..15
// degrees, height -2..2.
#include "scenes/options_ui.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/in_game_options.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {

/// Scene data of the options panels: shows each slider's value in the label above it, rewritten
/// only when the shown text changes.
class OptionsReadout : public Behaviour {
  SMASH_BEHAVIOUR(OptionsReadout)

 public:
  enum class Kind : uint8_t { Percent, Decimal, Degrees, Difficulty };
  struct Row {
    Slider* slider = nullptr;
    Label* label = nullptr;
    const char* caption = "";
    Kind kind = Kind::Decimal;
  };
  static constexpr int kMaxRows = 8;
  Row rows[kMaxRows];
  int count = 0;

  void add(Slider& s, Label& l, const char* caption, Kind kind) {
    if (count < kMaxRows) rows[count++] = {&s, &l, caption, kind};
  }

  void update() override {
    char text[64];
    for (int i = 0; i < count; ++i) {
      const Row& r = rows[i];
      const float v = r.slider->value();
      switch (r.kind) {
        case Kind::Percent: std::snprintf(text, sizeof text, "%s  %d%%", r.caption, int(std::lround(v * 100))); break;
        case Kind::Degrees: std::snprintf(text, sizeof text, "%s  %.0f\xC2\xB0", r.caption, double(v)); break;
        case Kind::Difficulty:
          std::snprintf(text, sizeof text, "%s  %s", r.caption, v == 0 ? "Easy" : v == 1 ? "Normal" : "Hard");
          break;
        default: std::snprintf(text, sizeof text, "%s  %.2f", r.caption, double(v)); break;
      }
      if (r.label->text != text) r.label->text = text;
    }
  }

  static void describe(ClassBuilder<OptionsReadout>& c) { c.field("count", &OptionsReadout::count); }
};
SMASH_REGISTER(OptionsReadout)

namespace {

constexpr Color kSubPanel{0.06f, 0.08f, 0.16f, 1.0f};
constexpr Color kButton{0.15f, 0.2f, 0.35f, 0.9f};
constexpr Color kDefaults{0.35f, 0.25f, 0.1f, 0.9f};
constexpr Color kDone{0.1f, 0.5f, 0.25f, 0.95f};

UiRect at(float ax, float ay, float w, float h) {
  UiRect r;
  r.anchor = {ax, ay};
  r.size = {w, h};
  return r;
}

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  return o;
}

Button& button(World& w, GameObject* parent, const char* name, const char* caption, UiRect rect, Color c,
               void (InGameOptions::*op)(), InGameOptions& options) {
  auto& b = child(w, parent, name)->addComponent<Button>();
  b.text = caption;
  b.rect = rect;
  b.color = c;
  b.fontSize = 46;
  b.onClick = [&options, op] { (options.*op)(); };
  return b;
}

GameObject* subPanel(World& w, GameObject* parent, const char* name, const char* title) {
  GameObject* o = child(w, parent, name);
  auto& p = o->addComponent<Panel>();
  p.rect = at(0.5f, 0.5f, 900, 1140);
  p.background = kSubPanel;
  p.layer = 14;
  auto& l = child(w, o, "title")->addComponent<Label>();
  l.text = title;
  l.rect = at(0.5f, 0.93f, 800, 90);
  l.fontSize = 66;
  l.bold = true;
  l.color = {1.0f, 0.85f, 0.35f, 1};
  return o;
}

struct SliderPlan {
  const char* name;
  const char* caption;
  float lo, hi;
  bool whole;
  OptionsReadout::Kind kind;
};

/// A read-out label and its slider, `row` rows down the sub-panel.
GameObject* slider(World& w, GameObject* panel, OptionsReadout& readout, const SliderPlan& plan, int row) {
  const float y = 0.8f - 0.155f * float(row);
  std::string labelName = std::string(plan.name) + "label";
  auto& l = child(w, panel, labelName.c_str())->addComponent<Label>();
  l.rect = at(0.5f, y, 800, 60);
  l.fontSize = 42;
  l.color = {0.85f, 0.9f, 1.0f, 1};
  l.text = plan.caption;
  GameObject* o = child(w, panel, plan.name);
  auto& s = o->addComponent<Slider>();
  s.minValue = plan.lo;
  s.maxValue = plan.hi;
  s.wholeNumbers = plan.whole;
  s.rect = at(0.5f, y - 0.06f, 780, 90);
  s.trackColor = {0.22f, 0.25f, 0.38f, 0.95f};
  s.handleColor = {1.0f, 0.85f, 0.4f, 1};
  readout.add(s, l, plan.caption, plan.kind);
  return o;
}

}  // namespace

void buildOptionsUi(World& w, GameObject* options) {
  using K = OptionsReadout::Kind;
  // The click first: the options find their own source when they are created.
  auto& click = options->addComponent<AudioSource>();
  click.clip = "click";
  auto& opts = options->addComponent<InGameOptions>();
  auto& readout = options->addComponent<OptionsReadout>();

  // The strip under the pause panel.
  GameObject* strip = child(w, options, "settingsstrip");
  auto& sp = strip->addComponent<Panel>();
  sp.rect = at(0.5f, 0, 860, 170);
  sp.rect.pivot = {0.5f, 1};
  sp.rect.offset = {0, -24};
  sp.background = {0.08f, 0.09f, 0.14f, 0.92f};
  button(w, strip, "SoundsOptions", "Sound", at(0.27f, 0.5f, 380, 120), kButton, &InGameOptions::SoundsOptions, opts);
  button(w, strip, "CameraOptions", "Camera", at(0.73f, 0.5f, 380, 120), kButton, &InGameOptions::CameraOptions, opts);

  GameObject* sound = subPanel(w, options, "soundsoptions", "Sound and light");
  opts.volumemusicslider = slider(w, sound, readout, {"volumemusicslider", "Music", 0, 1, false, K::Percent}, 0);
  opts.volumesoundsslider = slider(w, sound, readout, {"volumesoundsslider", "Effects", 0, 1, false, K::Percent}, 1);
  opts.lightslider = slider(w, sound, readout, {"lightslider", "Arena light", 0.5f, 6, false, K::Decimal}, 2);
  opts.difficultyslider = slider(w, sound, readout, {"difficultyslider", "Difficulty", 0, 2, true, K::Difficulty}, 3);
  button(w, sound, "SoundOptionDefaults", "Defaults", at(0.28f, 0.08f, 340, 120), kDefaults,
         &InGameOptions::SoundOptionDefaults, opts);
  button(w, sound, "SoundsOptionsClose", "Done", at(0.72f, 0.08f, 340, 120), kDone, &InGameOptions::SoundsOptionsClose,
         opts);
  opts.soundsoptions = sound;

  GameObject* camera = subPanel(w, options, "cameraoptions", "Camera");
  opts.camerazoomslider = slider(w, camera, readout, {"camerazoomslider", "Field of view", 45, 90, false, K::Degrees}, 0);
  opts.camerarotateslider = slider(w, camera, readout, {"camerarotateslider", "Tilt", -15, 15, false, K::Degrees}, 1);
  opts.cameraupdownslider = slider(w, camera, readout, {"cameraupdownslider", "Height", -2, 2, false, K::Decimal}, 2);
  button(w, camera, "CameraOptionDefaults", "Defaults", at(0.28f, 0.08f, 340, 120), kDefaults,
         &InGameOptions::CameraOptionDefaults, opts);
  button(w, camera, "CameraOptionsClose", "Done", at(0.72f, 0.08f, 340, 120), kDone, &InGameOptions::CameraOptionsClose,
         opts);
  opts.cameraoptions = camera;
}

}  // namespace smash
