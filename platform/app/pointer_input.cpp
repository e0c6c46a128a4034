#include "platform/app/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "platform/app/input_recorder.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/ui_painter.h"
#include "platform/replay/replay_recorder.h"

namespace smash {
namespace {

// The harness addresses widgets by name: say so when a recorded one is not the one it would find.
void checkReplayable(World& w, const GameObject& o) {
  // Only a warning: the input is still recorded under the shared name.
  if (w.findAny(o.name()) != &o) Log::line("Record: \"" + o.name() + "\" shares its name; the replay may press another");
}

}  // namespace

Widget* UiInput::hitTest(float x, float y, const CanvasLayout& layout) {
  // The qualifier is needed: unqualified, the name would find this member instead of the free
  // function.
  return smash::hitTest(order_.collect(world_), x, y, layout);
}

// The result points into `held_`, so adding or erasing an entry invalidates it.
UiInput::Held* UiInput::find(int id) {
  for (Held& h : held_)
    if (h.id == id) return &h;
  return nullptr;
}

void UiInput::dragTo(Slider& s, float x, const CanvasLayout& layout) {
  float v = render::sliderValueAt(s, layout.rectOf(s), x);
  // On the nearest of the range's steps (a step is far below a pixel on any phone).
  int step = 0;
  if (s.maxValue > s.minValue && std::isfinite(v)) {
    const float share = std::clamp((v - s.minValue) / (s.maxValue - s.minValue), 0.0f, 1.0f);
    step = int(std::lround(share * float(replay::kSliderSteps)));
    v = replay::sliderStepValue(s.minValue, s.maxValue, step);
  }
  float before = s.value();
  if (!s.drag(v) || s.value() == before) return;
  if (replays_) replays_->sliderStep(s.gameObject(), step);
  if (recorder_) {
    checkReplayable(world_, s.gameObject());
    recorder_->slider(s.gameObject().name(), v);
  }
}

void UiInput::pointer(int id, PointerPhase phase, float x, float y, const CanvasLayout& layout) {
  Held* h = find(id);
  if (phase == PointerPhase::Down) {
    if (h) held_.erase(held_.begin() + (h - held_.data()));  // a lost lift: start afresh
    Widget* w = hitTest(x, y, layout);
    if (!w) return;
    Held fresh{id, {}, false};
    if (auto* s = dynamic_cast<Slider*>(w)) {
      fresh.target = &s->gameObject();
      fresh.slider = true;
      held_.push_back(fresh);
      s->grab();
      dragTo(*s, x, layout);
    } else if (auto* b = dynamic_cast<Button*>(w)) {
      fresh.target = &b->gameObject();
      held_.push_back(fresh);
    } else {
      held_.push_back(fresh);  // swallowed by a panel or a blocking image
    }
    return;
  }
  if (!h) return;
  GameObject* o = h->target.get();
  if (phase == PointerPhase::Move) {
    if (o && h->slider)
      if (auto* s = o->getComponent<Slider>()) dragTo(*s, x, layout);
    return;
  }
  // Up: a button is pressed when the pointer lifts over it, and it is still the top widget there.
  bool isSlider = h->slider, longPressed = h->longPressed;
  held_.erase(held_.begin() + (h - held_.data()));
  if (!o || isSlider || longPressed) return;
  auto* b = o->getComponent<Button>();
  if (!b || hitTest(x, y, layout) != b) return;
  // A dimmed button refuses the press yet answers with its tip: the recordings keep it too.
  const bool refused = b->visible() && !b->interactable;
  if (!b->press() && !refused) return;
  if (replays_) replays_->press(*o);
  if (recorder_) {
    checkReplayable(world_, *o);
    recorder_->press(o->name());
  }
}

bool UiInput::pressNamed(std::string_view name) {
  GameObject* o = world_.find(name);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  if (!b || !b->press()) return false;
  if (replays_) replays_->press(*o);
  if (recorder_) {
    checkReplayable(world_, *o);
    recorder_->press(o->name());
  }
  return true;
}

bool UiInput::nudgeSlider(std::string_view name, float fraction) {
  GameObject* o = world_.find(name);
  Slider* s = o ? o->getComponent<Slider>() : nullptr;
  if (!s) return false;
  float v = s->value() + (s->maxValue - s->minValue) * fraction;
  float before = s->value();
  if (!s->drag(v)) return false;
  if (s->value() != before && replays_) replays_->slider(*o, v);
  if (s->value() != before && recorder_) {
    checkReplayable(world_, *o);
    recorder_->slider(o->name(), v);
  }
  return true;
}

void UiInput::frameDone() {
  buttons_.clear();
  world_.componentsOfType(buttons_);
  for (Button* b : buttons_)
    if (b->pressFeedback > 0) --b->pressFeedback;
  for (Held& h : held_) {
    GameObject* o = h.target.get();
    Button* b = o && !h.slider ? o->getComponent<Button>() : nullptr;
    if (!b) continue;
    b->pressFeedback = std::max(b->pressFeedback, 2);
    if (++h.frames >= Button::kLongPressFrames && !h.longPressed && b->onLongPress) h.longPressed = b->longPress();
  }
}

}  // namespace smash
