/*
 * Fills in materials from looks and assembles the small objects that templates are built from.
 * Each look becomes a newly made material, and a glowing one starts out as the lit one.
 */
#include "scenes/templates_parts.h"

#include "platform/core/audio_source.h"

namespace smash::parts {

MaterialRef material(const Look& l) {
  MaterialRef m = makeMaterial(l.name, l.color);
  m->emission = l.glow;
  m->metallic = l.metallic;
  m->smoothness = l.smoothness;
  return m;
}

MaterialRef glowing(const Look& l) {
  MaterialRef m = material(l);
  // Only shader and blending change here; colour, emission, metalness and smoothness stay as
  // material() set them.
  m->shader = "Glow";
  m->blend = BlendMode::Additive;
  return m;
}

GameObject* part(World& w, GameObject* parent, const char* name, Vec3 pos, Vec3 scale, MeshShape shape,
                 const MaterialRef& m, Vec3 euler, float rounding) {
  GameObject* o = w.create(name);
  // The parent comes first, since the position, angles and scale below are local to it.
  o->setParent(parent, false);
  o->setLocalPosition(pos);
  o->setLocalEulerAngles(euler);
  o->setLocalScale(scale);
  auto& r = o->addComponent<MeshRenderer>();
  r.mesh.shape = shape;
  r.mesh.param = rounding;
  r.material = m;
  return o;
}

GameObject* point(World& w, GameObject* parent, const char* name, Vec3 pos) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  o->setLocalPosition(pos);
  return o;
}

Collider& solidBox(GameObject& o, Vec3 size) {
  Collider& c = Collider::box(o, size);
  c.bounciness = 1.0f;
  c.friction = 0.0f;
  return c;
}

// Adds a new source on each call, so call it once per object.
void hitSound(GameObject& o, const char* clip) { o.addComponent<AudioSource>().clip = clip; }

}  // namespace smash::parts
