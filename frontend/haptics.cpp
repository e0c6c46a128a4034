/*
 * Gates each buzz on one static switch, which awake loads from the store and Toggle flips and
 * saves; the caption is checked against it every frame.
 */
#include "frontend/haptics.h"

#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {

void Haptics::BrickKill(World& w) {
  if (enabled) w.vibrate(kBrickKillMs);
}

void Haptics::LifeLost(World& w) {
  if (enabled) w.vibrate(kLifeLostMs);
}

void Haptics::Tick(World& w) {
  if (enabled) w.vibrate(kTickMs);
}

void Haptics::awake() {
  const KeyValueStore* store = world().store();
  // Only a stored 0 switches it off; no store or no key leaves it on.
  enabled = !store || !store->hasKey(kStoreKey) || store->getInt(kStoreKey) != 0;
  showSwitch();
}

void Haptics::update() { showSwitch(); }

void Haptics::Toggle() {
  enabled = !enabled;
  // Without a store the flip still works, but the next awake turns vibration back on.
  if (KeyValueStore* store = world().store()) store->setInt(kStoreKey, enabled ? 1 : 0);
  showSwitch();
}

void Haptics::showSwitch() {
  if (!switchlabel) return;
  const std::string& text = tr(enabled ? "options.vibration_on" : "options.vibration_off");
  if (auto* b = switchlabel->getComponent<Button>(); b && b->text != text) b->text = text;
}

void Haptics::describe(ClassBuilder<Haptics>& c) {
  c.statics("enabled", &enabled);
  c.op("Toggle", &Haptics::Toggle);
}

SMASH_REGISTER(Haptics)

}  // namespace smash
