/*
 * Moves sparks on the CPU and hands them to the sprite batch as billboards. Each update matches
 * the world's active emitters to kept states, spawns into them, then ages and moves the particles
 * and drops finished states. Drawing reads only what the last update left, including each state's
 * own copy of its emitter's look, so it never follows an emitter pointer.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace smash::render {

float ParticleSystem::random01(uint32_t& s) {
  // xorshift32: quick, and private to the sparks.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  // The top 24 bits fit a float exactly, so the result stays in 0 <= x < 1 and never rounds up to
  // 1.
  return float(s >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::spawn(EmitterState& s, Vec3 origin, int count) {
  const ParticleEmitter& e = s.look;
  for (int i = 0; i < count; ++i) {
    // A direction evenly over the sphere, and a speed between half and all of the emitter's.
    float z = random01(s.rng) * 2 - 1;
    float a = random01(s.rng) * 2 * kPi;
    // Bands of equal height on a sphere have equal area, so a uniform z with a uniform angle does
    // not crowd the poles.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 dir{r * std::cos(a), r * std::sin(a), z};
    float speed = e.speed * (0.5f + 0.5f * random01(s.rng));
    Particle p;
    p.pos = origin;
    p.vel = dir * speed;
    p.age = random01(s.rng) * 0.1f * e.lifetime;  // a little spread so a burst does not die in one frame
    s.particles.push_back(p);
  }
}

void ParticleSystem::update(const World& world, float dt) {
  for (EmitterState& s : emitters_) s.seen = false;
  scratch_.clear();
  world.componentsOfType(scratch_);
  for (const ParticleEmitter* e : scratch_) {
    const GameObject& obj = e->gameObject();
    if (!obj.activeInHierarchy()) continue;
    ObjectId id = obj.id();
    // Matching the id as well as the address keeps a new emitter at a reused address from
    // inheriting an old state.
    auto it = std::find_if(emitters_.begin(), emitters_.end(),
                           [&](const EmitterState& s) { return s.emitter == e && s.owner == id; });
    Vec3 origin = obj.position();
    if (it == emitters_.end()) {
      EmitterState fresh;
      fresh.owner = id;
      fresh.emitter = e;
      fresh.look = *e;
      if (!spare_.empty()) {
        fresh.particles = std::move(spare_.back());
        spare_.pop_back();
      }
      fresh.rng = (e->seed * 2654435761u) ^ (id.index * 40503u + id.generation * 977u) ^ 0x9E3779B9u;
      // Zero must not get in: xorshift maps it to itself, and every draw would be 0.
      if (fresh.rng == 0) fresh.rng = 1;
      emitters_.push_back(std::move(fresh));
      // The push may have moved the array, so the iterator is taken afresh.
      it = emitters_.end() - 1;
      if (e->emitting) spawn(*it, origin, std::clamp(e->burst, 0, 4000));
    }
    EmitterState& s = *it;
    s.seen = true;
    s.look = *e;
    if (e->emitting && e->rate > 0 && std::isfinite(e->rate)) {
      // The fraction carries over: a rate of 50 at dt 0.05 gives 2.5, so 2 spawn and 0.5 waits for
      // the next update.
      s.rateCarry += e->rate * dt;
      int n = int(s.rateCarry);
      s.rateCarry -= float(n);
      spawn(s, origin, std::min(n, 4000));
    }
  }
  for (EmitterState& s : emitters_) {
    // A cleared pointer matches no emitter again, so one that is switched off and back on gets a
    // new state and bursts anew.
    if (!s.seen) s.emitter = nullptr;
    const float life = std::max(s.look.lifetime, 1e-3f);
    for (Particle& p : s.particles) {
      p.vel.y += s.look.gravity * dt;
      p.pos += p.vel * dt;
      p.age += dt;
    }
    s.particles.erase(std::remove_if(s.particles.begin(), s.particles.end(),
                                     [life](const Particle& p) { return p.age >= life; }),
                      s.particles.end());
  }
  // Finished emitters go; their particle lists are kept for the next ones (an explosion every
  // few frames then allocates nothing).
  for (size_t i = 0; i < emitters_.size();) {
    EmitterState& s = emitters_[i];
    if (s.emitter || !s.particles.empty()) {
      ++i;
      continue;
    }
    if (spare_.size() < 16) spare_.push_back(std::move(s.particles));
    // The last state fills the gap and i stays put, so that the moved state is tested too.
    if (i + 1 != emitters_.size()) s = std::move(emitters_.back());
    emitters_.pop_back();
  }
}

void ParticleSystem::draw(SpriteBatch& batch, Vec3 right, Vec3 up) const {
  for (const EmitterState& s : emitters_) {
    const ParticleEmitter& e = s.look;
    batch.setBlend(e.additive ? SpriteBlend::Additive : SpriteBlend::Alpha);
    const float life = std::max(e.lifetime, 1e-3f);
    for (const Particle& p : s.particles) {
      float t = std::clamp(p.age / life, 0.0f, 1.0f);
      Color c{e.startColor.r + (e.endColor.r - e.startColor.r) * t, e.startColor.g + (e.endColor.g - e.startColor.g) * t,
              e.startColor.b + (e.endColor.b - e.startColor.b) * t, e.startColor.a + (e.endColor.a - e.startColor.a) * t};
      // Particles shrink to half their size by the end of their life.
      batch.billboard(kSpriteParticle, p.pos, right, up, e.size * (1.0f - 0.5f * t), c);
    }
  }
}

size_t ParticleSystem::liveParticles() const {
  size_t n = 0;
  for (const EmitterState& s : emitters_) n += s.particles.size();
  return n;
}

}  // namespace smash::render
