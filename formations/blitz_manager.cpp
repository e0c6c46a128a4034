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
  for (int i = 0; i < 3; ++i)
    if (GameObject* spawn = spawnPoint(*fields[i], names[i]))
      world().instantiate(bomber, spawn->position(), Quat::identity());
}

SMASH_REGISTER(BlitzManager)

}  // namespace smash
