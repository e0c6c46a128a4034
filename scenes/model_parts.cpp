/*
 * Helpers that make materials and scene objects for larger models. glowing() starts from look()
 * and then changes how the material is drawn; part() and point() both hang a new object under a
 * parent, and part() adds a mesh to it.
 */
#include "scenes/model_parts.h"

namespace smash::modelparts {

MaterialRef look(const char* name, Color color, Color glow, float metallic, float smoothness) {
  MaterialRef m = makeMaterial(name, color);
  m->emission = glow;
  m->metallic = metallic;
  m->smoothness = smoothness;
  return m;
}

MaterialRef glowing(const char* name, Color color, Color glow) {
  MaterialRef m = look(name, color, glow, 0.0f, 0.5f);
  m->shader = "Glow";
  m->blend = BlendMode::Additive;
  return m;
}

GameObject* part(World& w, GameObject* parent, const char* name, Vec3 pos, Vec3 scale, MeshShape shape,
                 const MaterialRef& m, Vec3 euler) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  o->setLocalPosition(pos);
  o->setLocalEulerAngles(euler);
  o->setLocalScale(scale);
  auto& r = o->addComponent<MeshRenderer>();
  r.mesh.shape = shape;
  // Every shape gets the same 0.25; a caller that needs another value sets it on the returned
  // object's MeshRenderer.
  r.mesh.param = 0.25f;
  r.material = m;
  return o;
}

GameObject* point(World& w, GameObject* parent, const char* name, Vec3 pos) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  o->setLocalPosition(pos);
  return o;
}

}  // namespace smash::modelparts
