/*
 * Restores the mute flag from the store when the object is created and hands it to the sound
 * device. Toggle flips the flag, stores it, applies it and refreshes the caption, while update
 * keeps the button's caption matching the flag.
 */
#include "frontend/mute_switch.h"

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {

namespace {
constexpr const char* kCaptionOff = "pause.mute_off";
constexpr const char* kCaptionOn = "pause.mute_on";
}  // namespace

void MuteSwitch::awake() {
  const KeyValueStore* store = world().store();
  // Just a stored 1 mutes. With no store the flag becomes false, even if it was true before,
  // because it is static and outlives the object.
  muted = store && store->getInt(kStoreKey) == 1;
  apply();
}

void MuteSwitch::update() {
  if (!button) return;
  const char* key = muted ? kCaptionOn : kCaptionOff;
  auto* b = button->getComponent<Button>();
  if (!b || b->key == key) return;
  b->key = key;
  b->text = tr(key);
}

void MuteSwitch::Toggle() {
  muted = !muted;
  if (KeyValueStore* store = world().store()) store->setInt(kStoreKey, muted ? 1 : 0);
  apply();
  // Called directly so the caption changes with the press instead of on the next frame.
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
