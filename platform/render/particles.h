// Particles of every ParticleEmitter, simulated on the render side: a burst when the emitter first
// shows, then its steady rate, each particle flying from the emitter's position, falling with the
// emitter's gravity and fading from its start to its end colour. Nothing here touches game state
// (its random numbers are its own), so the faces may differ in these sparks and the game does not.
// Particles already flying live out their lifetime after their emitter is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/render_components.h"
#include "platform/render/sprite_batch.h"

namespace smash {
class World;
}

namespace smash::render {

class ParticleSystem {
 public:
  /// Advances every emitter of the world by `dt` seconds of game time (0 while paused).
  void update(const World& world, float dt);
  /// Adds the live particles as camera-facing quads.
  void draw(SpriteBatch& batch, Vec3 cameraRight, Vec3 cameraUp) const;
  size_t liveParticles() const;
  size_t emitterCount() const { return emitters_.size(); }
  void clear() { emitters_.clear(); }

 private:
  struct Particle {
    Vec3 pos, vel;
    float age = 0;
  };
  struct EmitterState {
    ObjectId owner;
    const ParticleEmitter* emitter = nullptr;  // null once it is gone: its particles fly on
    ParticleEmitter look;                      // colours, size, lifetime, gravity, blend
    std::vector<Particle> particles;
    float rateCarry = 0;
    uint32_t rng = 1;
    bool seen = false;
  };
  void spawn(EmitterState& s, Vec3 origin, int count);
  static float random01(uint32_t& state);

  std::vector<EmitterState> emitters_;
  std::vector<const ParticleEmitter*> scratch_;
  std::vector<std::vector<Particle>> spare_;  // particle lists of finished emitters, for reuse
};

}  // namespace smash::render
