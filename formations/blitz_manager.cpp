#include "formations/blitz_manager.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {

namespace {
/// The scene's spawn point, found by name the first time it is needed.
GameObject* spawnPoint(ObjectRef& field, const char* name) {
  if (!field) field = world().findAny(name);
  if (!field) Log::line(std::string("Missing bomber spawn point ") + name);
  return field.get();
}
}  // namespace

void BlitzManager::BombingRunTriggered() {
  const char* names[3] = {"Blitzbomberspawn1", "Blitzbomberspawn2", "Blitzbomberspawn3"};
  ObjectRef* fields[3] = {&bomberspawn1, &bomberspawn2, &bomberspawn3};
  for (size_t i = 0; i < 3; ++i) {
    GameObject* spawn = spawnPoint(*fields[i], names[i]);
    if (!spawn) continue;
    if (spawnhomes.size() == i) spawnhomes.push_back(spawn->position());  // no run has moved it yet
    world().instantiate(bomber, i < spawnhomes.size() ? spawnhomes[i] : spawn->position(), Quat::identity());
  }
}

SMASH_REGISTER(BlitzManager)

}  // namespace smash
