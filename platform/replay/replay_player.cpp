/*
 * Replays a recorded session by feeding stored inputs back into a world one frame at a time. The
 * constructor puts the start into the world and store and sets the held controls; each step then
 * applies the events due, runs the controls and the world, and flushes the store. The frame
 * counter decides which events are due and when the replay ends.
 */
#include "platform/replay/replay_player.h"

#include "platform/core/world.h"
#include "platform/replay/replay_state.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace smash::replay {

Player::Player(World& world, KeyValueStore& store, Replay replay)
    : world_(world), store_(store), replay_(std::move(replay)), controls_(world) {
  world_.makeCurrent();
  enterStart(replay_, world_, store_);
  controls_.setHeld(replay_.controls);
}

void Player::apply(const Event& e) {
  // An index past the name table gives an empty name instead of reading outside it.
  const std::string& name = e.name < replay_.names.size() ? replay_.names[e.name] : std::string();
  switch (e.kind) {
    case Event::Kind::Press: {
      // The shown button of that name, as the tap found it; else a hidden one, which ignores it.
      GameObject* o = world_.find(name);
      if (!o || !o->getComponent<Button>()) o = world_.findAny(name);
      if (Button* b = o ? o->getComponent<Button>() : nullptr) b->press();
      break;
    }
    case Event::Kind::Slider:
    case Event::Kind::SliderStep: {
      GameObject* o = world_.find(name);
      if (!o || !o->getComponent<Slider>()) o = world_.findAny(name);
      Slider* s = o ? o->getComponent<Slider>() : nullptr;
      if (!s) break;
      s->drag(e.kind == Event::Kind::Slider ? e.value : sliderStepValue(s->minValue, s->maxValue, e.step));
      break;
    }
    case Event::Kind::Key: controls_.key(e.key, e.down); break;
    case Event::Kind::Pad: controls_.pad(e.pad); break;
    case Event::Kind::Focus: controls_.focusLost(); break;
  }
}

bool Player::step() {
  if (finished()) return false;
  world_.makeCurrent();
  while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame_) apply(replay_.events[next_++]);
  controls_.beforeFrame();
  world_.frame();
  store_.flush();
  ++frame_;
  return true;
}

bool Player::skipToLevel(uint32_t maxFrames) {
  // The budget is checked before a frame runs. With the level starting at 120 and a budget of 50,
  // successive calls stop at 50, 100 and 120, and only the third returns true.
  for (uint32_t i = 0; i < maxFrames && frame_ < replay_.levelStart && step(); ++i) {
  }
  return frame_ >= replay_.levelStart;
}

}  // namespace smash::replay
