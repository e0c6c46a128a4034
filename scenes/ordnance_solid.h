// Scene data of the ordnance (bombs and rockets): the solid that the paddle feels comes on only
// below the lowest height of the targets, so that a bomb or rocket never bounces off a fighter,
// bomber or alien under the one that released it; higher up only its sensing volume works.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Collider;

class OrdnanceSolid : public Behaviour {
  SMASH_BEHAVIOUR(OrdnanceSolid)

 public:
  /// The ordnance's own solid collider.
  Collider* solid = nullptr;
  /// Below this world height the solid is on.
  float armheight = -2.45f;

  void fixedUpdate() override;

  static void describe(ClassBuilder<OrdnanceSolid>& c) { c.field("armheight", &OrdnanceSolid::armheight); }
};

}  // namespace smash
