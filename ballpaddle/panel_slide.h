// The slide both kinds of sliding panel share: back while something is inside, forward otherwise.
#pragma once

#include "platform/core/object.h"
#include "shared/game_state.h"

namespace smash::panelslide {

constexpr float kForwardZ = -0.5f;
constexpr float kBackZ = -0.76f;
constexpr float kStep = 0.02f;

/// One frame of a panel's slide; `z` is the panel's depth field.
inline void step(GameObject& panel, bool movement, float& z) {
  Vec3 p = panel.localPosition();
  if (LevelCycleState::levelisactive && movement) {
    if (p.z > kBackZ) z -= kStep;
  } else if (p.z < kForwardZ) {
    z += kStep;
  }
  panel.setLocalPosition({p.x, p.y, z});
}

}  // namespace smash::panelslide
