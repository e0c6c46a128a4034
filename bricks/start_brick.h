// The start brick: stands in the arena until the start button, then bursts.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class ParticleEmitter;

class StartBrick : public Behaviour {
  SMASH_BEHAVIOUR(StartBrick)

 public:
  std::string explosion = "explosion";
  /// The brick's sparkle (the scene's; nothing here drives it).
  ParticleEmitter* particlesystem = nullptr;

  /// Bursts and removes the start brick (the level cycle calls it at the start button).
  void DestroySelf();

  static void describe(ClassBuilder<StartBrick>& c) {
    c.field("explosion", &StartBrick::explosion);
    c.op("DestroySelf", &StartBrick::DestroySelf);
  }
};

}  // namespace smash
