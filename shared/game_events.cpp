/*
 * Keeps one process-wide table of answers, indexed by event, which `answer` fills and `tell`
 * reads.
 */
#include "shared/game_events.h"

#include <array>

#include "platform/core/log.h"

namespace smash {

namespace {
// Sized from the last enumerator: an event added after StallFramesAsked must be named here
// instead, or its index falls outside the array.
constexpr size_t kGameEvents = size_t(GameEvent::StallFramesAsked) + 1;
std::array<GameEvents::Answer, kGameEvents>& answers() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static std::array<GameEvents::Answer, kGameEvents> a;
  return a;
}
}  // namespace

bool GameEvents::answer(GameEvent event, Answer a) {
  Answer& slot = answers()[size_t(event)];
  if (slot) {
    Log::line("game event " + std::to_string(int(event)) + " has an answer already; the second is ignored");
    return false;
  }
  slot = std::move(a);
  return true;
}

int GameEvents::tell(World& world, GameEvent event, int amount, const std::string& text) {
  const Answer& a = answers()[size_t(event)];
  return a ? a(world, amount, text) : 0;
}

}  // namespace smash
