#include "scenes/effects.h"

#include "shared/comfort.h"
#include <algorithm>

#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash {

/// The life of one explosion: its flash fades out fast, then the whole effect goes.
class ExplosionEffect : public Behaviour {
  SMASH_BEHAVIOUR(ExplosionEffect)

 public:
  float lifetime = 1.0f;    // seconds of game time until the effect is destroyed
  float flashTime = 0.35f;  // seconds the flash takes to fade out
  float flashPeak = 4.0f;   // the flash light's intensity at the start

  void awake() override {
    // Reduced motion: dark from its first frame (it is drawn before its first update).
    if (auto* flash = gameObject().getComponent<Light>(); flash && Comfort::reducedMotion) flash->enabled = false;
  }
  void start() override {
    startedAt_ = world().time();
    invoke("Expire", lifetime);
  }
  void update() override {
    float age = float(world().time() - startedAt_);
    // Reduced motion: no flash of light (bricks falling in a row would strobe the arena), and a
    // glow that fades gently over the effect's whole life; the sparks fly as ever.
    const bool calm = Comfort::reducedMotion;
    const float fade = calm ? lifetime : flashTime;
    float k = fade > 0 ? std::clamp(1.0f - age / fade, 0.0f, 1.0f) : 0.0f;
    if (auto* flash = gameObject().getComponent<Light>()) {
      flash->intensity = calm ? 0.0f : flashPeak * k * k;
      flash->enabled = !calm && k > 0;
    }
    if (auto* glow = gameObject().getComponent<Halo>()) {
      glow->color.a = (calm ? 0.2f : 0.5f) * k;
      glow->enabled = k > 0;
    }
  }
  void Expire() { world().destroy(&gameObject()); }

  static void describe(ClassBuilder<ExplosionEffect>& c) {
    c.field("lifetime", &ExplosionEffect::lifetime);
    c.field("flashTime", &ExplosionEffect::flashTime);
    c.field("flashPeak", &ExplosionEffect::flashPeak);
    c.op("Expire", &ExplosionEffect::Expire);
  }

 private:
  double startedAt_ = 0;
};
SMASH_REGISTER(ExplosionEffect)

GameObject* buildExplosion(World& w) {
  GameObject* root = w.create("explosion");
  auto& sparks = root->addComponent<ParticleEmitter>();
  sparks.burst = 70;
  sparks.rate = 0;
  // Shorter than the effect's own 1 s, so the opening burst can fade before the object goes.
  sparks.lifetime = 0.7f;
  sparks.speed = 3.2f;
  sparks.size = 0.11f;
  sparks.startColor = {1.0f, 0.9f, 0.55f, 1.0f};
  sparks.endColor = {1.0f, 0.25f, 0.05f, 0.0f};
  sparks.gravity = -3.0f;
  sparks.additive = true;
  auto& flash = root->addComponent<Light>();
  flash.type = LightType::Point;
  flash.color = {1.0f, 0.65f, 0.3f, 1};
  // Equals flashPeak, which update scales from then on; change both or the brightness jumps.
  flash.intensity = 4.0f;
  flash.range = 5.0f;
  auto& glow = root->addComponent<Halo>();
  glow.color = {1.0f, 0.6f, 0.25f, 0.5f};
  glow.size = 0.6f;
  auto& sound = root->addComponent<AudioSource>();
  sound.clip = "explosion";
  sound.playOnAwake = true;
  root->addComponent<ExplosionEffect>();
  return root;
}

void registerEffects() { SceneRegistry::addTemplate("explosion", buildExplosion); }

}  // namespace smash
