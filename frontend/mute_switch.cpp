#include "frontend/mute_switch.h"

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {
// The captions, in one place.
constexpr const char* kCaptionOff = "Mute: Off";
constexpr const char* kCaptionOn = "Mute: On";
}  // namespace

void MuteSwitch::awake() {
  const KeyValueStore* store = world().store();
  muted = store && store->getInt(kStoreKey) == 1;
  apply();
}

void MuteSwitch::update() {
  if (!button) return;
  const char* text = muted ? kCaptionOn : kCaptionOff;
  if (auto* b = button->getComponent<Button>(); b && b->text != text) b->text = text;
}

void MuteSwitch::Toggle() {
  muted = !muted;
  if (KeyValueStore* store = world().store()) store->setInt(kStoreKey, muted ? 1 : 0);
  apply();
  update();
}

void MuteSwitch::apply() {
  if (audio::Device* device = world().services().audio) device->setMuted(muted);
}

void MuteSwitch::describe(ClassBuilder<MuteSwitch>& c) {
  c.statics("muted", &muted, [] {});
  c.op("Toggle", &MuteSwitch::Toggle);
}

SMASH_REGISTER(MuteSwitch)

}  // namespace smash
