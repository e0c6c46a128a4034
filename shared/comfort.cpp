/*
 * Loads, checks and saves four player settings held as process-wide values. Loading passes each
 * stored entry through one check that falls back to a default, while a setter changes the value
 * first and then writes it if there is a store. Text size and hand must also be pushed to the
 * layout preferences, which hold their own copies.
 */
#include "shared/comfort.h"

#include <string>

#include "platform/core/log.h"
#include "platform/store/store.h"
#include "platform/ui/layout.h"

namespace smash {

namespace {

bool validScale(int percent) {
  for (int s : Comfort::kTextScales)
    if (s == percent) return true;
  return false;
}

/// A stored whole number, or `fallback` when absent or not one of the values `valid` accepts.
template <class Valid>
int storedChoice(const KeyValueStore* store, const char* key, int fallback, const char* expected, Valid valid) {
  if (!store) return fallback;
  const auto it = store->entries().find(key);
  if (it == store->entries().end()) return fallback;
  const StoreEntry& e = it->second;
  // A float entry is refused even if it holds a whole number such as 1.0; only integer entries
  // reach `valid`.
  if (!e.isFloat && valid(e.i)) return e.i;
  std::string held = e.isFloat ? std::to_string(e.f) : std::to_string(e.i);
  Log::line(std::string("Comfort: ") + key + " holds " + held + ", not " + expected + "; the default is used");
  return fallback;
}

}  // namespace

void Comfort::load(const KeyValueStore* store, bool systemReducedMotion) {
  auto flag = [](int v) { return v == 0 || v == 1; };
  reducedMotion = storedChoice(store, kReducedMotionKey, systemReducedMotion ? 1 : 0, "0 or 1", flag) == 1;
  colourHelp = storedChoice(store, kColourHelpKey, 0, "0 or 1", flag) == 1;
  textScale = storedChoice(store, kTextScaleKey, 100, "100, 125 or 150", validScale);
  leftHanded = storedChoice(store, kLeftHandedKey, 0, "0 or 1", flag) == 1;
  applyToLayout();
}

void Comfort::setReducedMotion(KeyValueStore* store, bool on) {
  reducedMotion = on;
  if (store) store->setInt(kReducedMotionKey, on ? 1 : 0);
}

void Comfort::setColourHelp(KeyValueStore* store, bool on) {
  colourHelp = on;
  if (store) store->setInt(kColourHelpKey, on ? 1 : 0);
}

void Comfort::setTextScale(KeyValueStore* store, int percent) {
  // The corrected size is also the one stored: a request for 130 sets 100 and writes 100.
  textScale = validScale(percent) ? percent : 100;
  if (store) store->setInt(kTextScaleKey, textScale);
  applyToLayout();
}

void Comfort::setLeftHanded(KeyValueStore* store, bool on) {
  leftHanded = on;
  if (store) store->setInt(kLeftHandedKey, on ? 1 : 0);
  applyToLayout();
}

// The remainder wraps the cycle: 150 is at index 2, and (2 + 1) % 3 gives index 0, so 100. A size
// not in the list also yields 100.
int Comfort::nextTextScale(int percent) {
  for (int i = 0; i < 3; ++i)
    if (kTextScales[i] == percent) return kTextScales[(i + 1) % 3];
  return kTextScales[0];
}

void Comfort::applyToLayout() {
  layoutPreferences.textScale = float(textScale) / 100.0f;
  layoutPreferences.leftHanded = leftHanded;
}

}  // namespace smash
