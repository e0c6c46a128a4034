// The render side's particles: bursts, steady rates, lifetimes, and sparks that outlive their
// emitter.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/render/particles.h"

namespace smash::render {
namespace {

constexpr float kDt = 1.0f / 30.0f;

TEST(Particles, ABurstFliesItsLifetimeAndIsGone) {
  World world;
  GameObject* o = world.create("sparks");
  o->setPosition({1, 2, 0});
  auto& e = o->addComponent<ParticleEmitter>();
  e.burst = 50;
  e.lifetime = 0.5f;
  ParticleSystem ps;
  ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 50u);
  SpriteBatch batch;
  ps.draw(batch, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(batch.quadCount(), 50u);
  EXPECT_EQ(batch.ranges().back().blend, SpriteBlend::Additive);
  // Paused: nothing moves, nothing dies.
  for (int i = 0; i < 100; ++i) ps.update(world, 0);
  EXPECT_EQ(ps.liveParticles(), 50u);
  for (int i = 0; i < 16; ++i) ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 0u);
  // The burst comes once per emitter, not again.
  for (int i = 0; i < 5; ++i) ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 0u);
  EXPECT_EQ(ps.emitterCount(), 1u);
}

TEST(Particles, ARateEmitsThatManyASecondAndStopsWithTheEmitter) {
  World world;
  GameObject* o = world.create("trail");
  auto& e = o->addComponent<ParticleEmitter>();
  e.burst = 0;
  e.rate = 45;  // 1.5 a frame
  e.lifetime = 10;
  ParticleSystem ps;
  for (int i = 0; i < 30; ++i) ps.update(world, kDt);
  EXPECT_NEAR(double(ps.liveParticles()), 45.0, 1.0);
  e.emitting = false;
  for (int i = 0; i < 30; ++i) ps.update(world, kDt);
  EXPECT_NEAR(double(ps.liveParticles()), 45.0, 1.0);
  o->setActive(false);  // a hidden emitter's sparks fly on, but no more come
  e.emitting = true;
  for (int i = 0; i < 30; ++i) ps.update(world, kDt);
  EXPECT_NEAR(double(ps.liveParticles()), 45.0, 1.0);
}

TEST(Particles, SparksOutliveADestroyedEmitterThenItsStateGoes) {
  World world;
  GameObject* o = world.create("explosion");
  auto& e = o->addComponent<ParticleEmitter>();
  e.burst = 30;
  e.lifetime = 0.3f;
  e.gravity = -10;
  ParticleSystem ps;
  ps.update(world, kDt);
  world.destroy(o);
  world.frame();  // destroyed at the end of the frame
  ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 30u);
  for (int i = 0; i < 12; ++i) ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 0u);
  EXPECT_EQ(ps.emitterCount(), 0u);
  // A fresh explosion at the same place starts its own burst.
  GameObject* again = world.create("explosion");
  again->addComponent<ParticleEmitter>().burst = 12;
  ps.update(world, kDt);
  EXPECT_EQ(ps.liveParticles(), 12u);
}

TEST(Particles, AbsurdSettingsStayBounded) {
  World world;
  GameObject* o = world.create("bad");
  auto& e = o->addComponent<ParticleEmitter>();
  e.burst = 1000000;
  e.rate = std::numeric_limits<float>::infinity();
  e.lifetime = -1;
  ParticleSystem ps;
  ps.update(world, kDt);
  EXPECT_LE(ps.liveParticles(), 4000u);
  ps.update(world, kDt);
  EXPECT_LE(ps.liveParticles(), 4000u);
}

}  // namespace
}  // namespace smash::render
