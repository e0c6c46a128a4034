/*
 * Copies a session's starting state into a replay and puts it back. Field values carry no names
 * and are matched by position, so capture and restore must walk processWideFields() in the same
 * order. The random state, store entries and clock travel with them.
 */
#include "platform/replay/replay_state.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/replay/replay_format.h"
#include "platform/store/store.h"

namespace smash::replay {

ProcessState captureProcess() {
  ProcessState s;
  for (const FieldRef& f : processWideFields()) s.statics.push_back(f.var.get());
  Random::getState(s.random);
  return s;
}

// Stops at the shorter list: with five fields and three saved values, the last two fields keep
// what they hold.
void restoreProcess(const ProcessState& s) {
  const auto& fields = processWideFields();
  // Written straight into the fields: their stored mirrors are the store's business.
  for (size_t i = 0; i < fields.size() && i < s.statics.size(); ++i) fields[i].var.set(s.statics[i]);
  Random::setState(s.random);
}

void captureStart(Replay& r, World& world) {
  ProcessState p = captureProcess();
  r.statics = std::move(p.statics);
  for (int i = 0; i < 4; ++i) r.random[i] = p.random[i];
  r.frameCount = world.frameCount();
  r.gameTicks = world.gameTicks();
  r.stepCount = world.stepCount();
  r.store = world.store() ? world.store()->entries() : StoreMap{};
  r.reducedMotion = world.services().prefersReducedMotion;
}

void enterStart(const Replay& r, World& world, KeyValueStore& store) {
  ProcessState p;
  p.statics = r.statics;
  for (int i = 0; i < 4; ++i) p.random[i] = r.random[i];
  restoreProcess(p);
  store.deleteAll();
  for (const auto& [key, e] : r.store) {
    // The type must survive, since getInt on a float entry returns 0.
    if (e.isFloat) store.setFloat(key, e.f);
    else store.setInt(key, e.i);
  }
  world.setClock(r.frameCount, r.gameTicks, r.stepCount);
  // Comes last, so the scene loads on the restored fields, random state, store and clock.
  world.loadScene(r.scene);
}

int64_t processWideInt(std::string_view name) {
  for (const FieldRef& f : processWideFields()) {
    if (f.name != name) continue;
    Value v = f.var.get();
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    // Truncates toward zero, so 2.9 gives 2; NaN and infinities give 0.
    if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? int64_t(*d) : 0;
    return 0;
  }
  return 0;
}

}  // namespace smash::replay
