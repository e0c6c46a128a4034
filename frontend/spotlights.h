// The arena lighting.
// Placeholder: the sweeping, colour-cycling spotlights come with the lighting work; for now the
// class holds the lighting mode that the level plan sets.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Spotlights : public Behaviour {
  SMASH_BEHAVIOUR(Spotlights)

 public:
  /// 0 normal lighting, 1 air-raid lighting.
  static inline int lightcontroller = 0;

  static void describe(ClassBuilder<Spotlights>& c) { c.statics("lightcontroller", &lightcontroller); }
};

}  // namespace smash
