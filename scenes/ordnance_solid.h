// Scene data of the ordnance (bombs and rockets): the solid that the paddle feels comes on only
// below the lowest height of the targets, so that a bomb or rocket never bounces off a fighter,
// bomber or alien under the one that released it; higher up only its sensing volume works.
//
// The paddle counts a hit when a solid enters its volume, and the raised ends of its trough stand
// a little above that volume's top. So the solid is a thin upright box reaching below the
// ordnance's sensing sphere: it is inside the paddle's volume by the time the sensing sphere
// touches the paddle and the ordnance bursts, wherever it lands, and it is the ordnance's only
// solid, so each bomb or rocket counts one hit. A body collides as the sphere inside its box's
// thinnest side, a point above the sensing sphere's bottom: it never bounces off the paddle first.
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
