// Small rules the static bricks share: which tags count as a ball, and attaching to the container.
#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash::brickrules {

inline bool isPlayerBallTag(const std::string& tag) { return tag == "Ball" || tag == "Ball2" || tag == "Ball3"; }

/// Seconds between a kill and the brick's removal.
constexpr float kRemoveDelay = 0.1f;

/// Puts the brick under the container of that name, keeping its world position; the container
/// of the static bricks is expected to exist (one log line and no parent when it does not).
inline GameObject* attachTo(GameObject& brick, std::string_view containerName) {
  GameObject* container = world().find(containerName);
  if (!container) {
    Log::line("Missing container " + std::string(containerName));
    return nullptr;
  }
  brick.setParent(container, true);
  return container;
}

}  // namespace smash::brickrules
