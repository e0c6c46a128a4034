// Game objects, their transforms and their components.
//
// An object has a name, a tag, an own active flag and a transform (local position, rotation and
// scale under an optional parent, with ordered children). Components hang off objects; behaviours
// are the components with game logic and hooks (behaviour.h). Objects are owned by the World and
// created through it. Whatever a behaviour keeps past the current frame that belongs to another
// object is held as an ObjectRef (an object) or a Ref<T> (a component), which read null once that
// object is gone; a raw pointer is kept only to a component of the behaviour's own object, which
// dies with it.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/math/vec.h"

namespace smash {

class World;
class GameObject;

/// Handle of an object: index and generation, so a destroyed object's handle reads null.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  bool valid() const { return generation != 0; }
  bool operator==(const ObjectId&) const = default;
};

/// An object handle that is safe to keep across frames.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* o);  // NOLINT: implicit from a pointer is the point
  /// The object while it lives, else null.
  GameObject* get() const;
  GameObject* operator->() const {
    GameObject* o = get();
    assert(o && "ObjectRef used after its object was destroyed; check it first");
    return o;
  }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  /// Both read the same object (two handles of objects that are gone both read null).
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

 private:
  ObjectId id_;
};

enum class Space : uint8_t { Self, World };

class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }
  World& world() const;

 protected:
  friend class GameObject;
  friend class World;
  /// Engine components hook into their subsystem here (physics, audio, ...). Called once the owner
  /// is live in the world, and when it leaves it.
  virtual void onAttach() {}
  virtual void onDetach() {}
  /// The owner entered (true) or left (false) the active hierarchy.
  virtual void onActiveChanged(bool /*active*/) {}
  /// The owner's transform was set directly (a teleport, not a physics result).
  virtual void onTransformSet() {}

  GameObject* owner_ = nullptr;
};

class GameObject {
 public:
  GameObject(World& world, std::string name, ObjectId id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return world_; }
  ObjectId id() const { return id_; }

  const std::string& name() const { return name_; }
  void setName(std::string_view n);
  const std::string& tag() const { return tag_; }
  void setTag(std::string_view t);
  bool compareTag(std::string_view t) const { return tag_ == t; }

  // --- active state ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  /// Marked for destruction at the end of this frame (still found until then).
  bool destroyed() const { return destroyed_; }

  // --- transform ---
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  /// Local Euler angles in degrees, each read back in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  /// World scale, ignoring the shear that a rotated, non-uniformly scaled parent would add.
  Vec3 lossyScale() const;
  Mat4 localToWorld() const;

  /// Moves by `delta`, in the object's own axes (Space::Self) or the world's.
  void translate(Vec3 delta, Space space = Space::Self);
  /// Turns by Euler angles in degrees about the object's own axes (Space::Self) or the world's.
  void rotate(Vec3 degrees, Space space = Space::Self);
  /// Turns so that +z points at `target`.
  void lookAt(Vec3 target, Vec3 up = Vec3::up());
  void lookAt(const GameObject& target) { lookAt(target.position()); }
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }

  GameObject* parent() const { return parent_; }
  /// Re-parents; with `keepWorld` the world pose stays and the local one is recomputed.
  void setParent(GameObject* parent, bool keepWorld = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  GameObject* child(int i) const;
  /// First direct child with this name, active or not.
  GameObject* findChild(std::string_view name) const;

  // --- components ---
  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c), typeid(T));
    return ref;
  }
  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (GameObject* ch : children_)
      if (T* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    if (T* t = getComponent<T>()) out.push_back(t);
    for (GameObject* ch : children_) ch->getComponentsInChildren<T>(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c, std::type_index type);
  void refreshActive(bool parentActive);
  void notifyTransformSet();

  World& world_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true once live in the world and active
  bool live_ = false;               // built and handed to the world's hooks
  bool destroyed_ = false;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::type_index> componentTypes_;
};

/// A component on another object, safe to keep across frames: reads null once the owning object
/// is gone (destroyed at the end of a frame, or unloaded with its scene), where a raw pointer
/// would dangle. Every behaviour that keeps another object's component past the current frame
/// holds it this way.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) : owner_(c ? &c->gameObject() : nullptr), ptr_(c) {}  // NOLINT: implicit on purpose
  /// The component while its object lives, else null.
  T* get() const { return ptr_ && owner_.get() ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref used after its object was destroyed; check it first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Both read the same component (handles of components that are gone both read null).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  void reset() { *this = Ref(); }

 private:
  ObjectRef owner_;
  T* ptr_ = nullptr;
};

}  // namespace smash
