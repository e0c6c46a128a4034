#include "platform/harness/scene_dump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/harness/json.h"

namespace smash {
namespace {

/// Every component of type T in the world, active objects or not, by object name; objects of one
/// name keep the order they were created in, and so do an object's own components.
template <typename T>
std::vector<T*> byName(const World& world) {
  std::vector<T*> out;
  for (GameObject* o : world.objects())
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  std::stable_sort(out.begin(), out.end(),
                   [](const T* a, const T* b) { return a->gameObject().name() < b->gameObject().name(); });
  return out;
}

/// Opens a list entry with what every entry starts with: its object's name and whether the object
/// is in the active hierarchy.
void beginEntry(JsonWriter& j, const GameObject& o) {
  j.beginObject();
  j.key("name").value(o.name());
  j.key("active").value(o.activeInHierarchy());
}

const char* kindName(LightType t) {
  switch (t) {
    case LightType::Directional: return "directional";
    case LightType::Spot: return "spot";
    case LightType::Point: break;
  }
  return "point";
}

void writeLights(JsonWriter& j, const World& world) {
  j.key("lights").beginArray();
  for (const Light* l : byName<Light>(world)) {
    const GameObject& o = l->gameObject();
    beginEntry(j, o);
    j.key("on").value(l->enabled);
    j.key("intensity").value(l->intensity);
    j.key("color");
    writeColor(j, l->color);
    j.key("kind").value(kindName(l->type));
    j.key("range").value(l->range);
    j.key("spotAngle").value(l->spotAngle);
    j.key("pos");
    writeVec(j, o.position());
    j.key("dir");
    writeVec(j, o.forward());
    j.endObject();
  }
  j.endArray();
}

/// Euler angles to the thousandth of a degree, each in [0, 360): a tilt of 10 reads 10, not the
/// 9.999998 that the rotation's round trip leaves.
Vec3 readableDegrees(Vec3 e) {
  auto one = [](float a) {
    float r = std::round(a * 1000.0f) / 1000.0f;
    return r >= 360.0f ? r - 360.0f : r;
  };
  return {one(e.x), one(e.y), one(e.z)};
}

/// The camera the game draws with: the first one on an active object, else null.
void writeCamera(JsonWriter& j, const World& world) {
  j.key("camera");
  for (const Camera* c : byName<Camera>(world)) {
    const GameObject& o = c->gameObject();
    if (!o.activeInHierarchy()) continue;
    j.beginObject();
    j.key("name").value(o.name());
    j.key("fieldOfView").value(c->fieldOfView);
    j.key("rotation");
    writeVec(j, readableDegrees(o.eulerAngles()));
    j.key("pos");
    writeVec(j, o.position());
    j.endObject();
    return;
  }
  j.null();
}

void writeAudio(JsonWriter& j, const World& world) {
  j.key("audio").beginArray();
  for (const AudioSource* s : byName<AudioSource>(world)) {
    beginEntry(j, s->gameObject());
    j.key("clip").value(s->clip);
    j.key("volume").value(s->volume);
    j.key("loop").value(s->loop);
    j.key("playing").value(s->isPlaying());
    j.key("time").value(s->time());
    j.endObject();
  }
  j.endArray();
}

}  // namespace

void writeVec(JsonWriter& j, Vec3 v) { j.beginArray().value(v.x).value(v.y).value(v.z).endArray(); }

void writeColor(JsonWriter& j, const Color& c) {
  j.beginArray().value(c.r).value(c.g).value(c.b).value(c.a).endArray();
}

void writeObjectLook(JsonWriter& j, const GameObject& o) {
  const MeshRenderer* r = o.getComponent<MeshRenderer>();
  if (!r) return;
  const Material* m = r->material.get();
  j.key("material");
  if (!m) {
    j.null();
    return;
  }
  j.value(m->name);
  if (!m->tinted) return;
  j.key("color");
  writeColor(j, m->color);
  if (m->floats.empty()) return;
  j.key("floats").beginObject();
  for (const auto& [name, v] : m->floats) j.key(name).value(v);
  j.endObject();
}

void writeSceneMembers(JsonWriter& j, World& world) {
  writeLights(j, world);
  writeCamera(j, world);
  writeAudio(j, world);
}

}  // namespace smash
