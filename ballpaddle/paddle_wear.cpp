/*
 * Turns a hit count into one of five materials for the listed parts.
 */
#include "ballpaddle/paddle_wear.h"

namespace smash::paddlewear {

void show(int hits, const MaterialRef* const (&looks)[kLooks], const std::vector<ObjectRef>& parts) {
  if (hits >= kHitsPerLook * kLooks) return;
  // 99 hits pick index 0, 100 pick 1 and 499 pick 4; 500 has already returned.
  const MaterialRef& wear = *looks[hits < 0 ? 0 : hits / kHitsPerLook];  // a count set below 0 shows new
  if (!wear) return;
  for (const ObjectRef& ref : parts) {
    GameObject* part = ref.get();
    if (!part) continue;
    if (auto* r = part->getComponent<MeshRenderer>())
      if (r->material != wear) r->material = wear;
  }
}

}  // namespace smash::paddlewear
