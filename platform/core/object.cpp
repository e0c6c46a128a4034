/*
 * Keeps the object tree: names, tags, active state, parent links and transforms. Only the local
 * position, rotation and scale are stored; world values are worked out through the parents on each
 * call, and the world setters convert to local before storing. A transform change is announced
 * down the subtree by notifyTransformSet, an active change by refreshActive, and the World is told
 * of new names, tags and components.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <cassert>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"

namespace smash {

ObjectRef::ObjectRef(const GameObject* o) : id_(o ? o->id() : ObjectId{}) {}

GameObject* ObjectRef::get() const {
  if (!id_.valid() || !World::hasCurrent()) return nullptr;
  return World::current().resolve(id_);
}

World& Component::world() const { return owner_->world(); }

GameObject::GameObject(World& world, std::string name, ObjectId id)
    : world_(world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string_view n) {
  if (n == name_) return;
  std::string old = std::move(name_);
  name_ = std::string(n);
  world_.renamed(*this, old);
}

void GameObject::setTag(std::string_view t) {
  if (t == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::string(t);
  world_.retagged(*this, old);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Before the object is live only the flag is kept, and no hook runs.
  if (!live_) return;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the effective state from the parent's and calls hooks only where it changed. A child
// whose own flag is off stays inactive when its parent is shown, so nothing below it is notified
// either.
void GameObject::refreshActive(bool parentActive) {
  bool now = live_ && parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Components of this object first (parent before children), in the order they were added.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->onActiveChanged(now);
  }
  // A hook above may have re-parented or destroyed children: walk a copy.
  std::vector<GameObject*> kids = children_;
  // Children moved elsewhere by a hook are skipped. The member is passed rather than `now`, since
  // a hook may have changed this object's state again.
  for (GameObject* c : kids)
    if (c->parent_ == this) c->refreshActive(activeInHierarchy_);
}

// components_ and componentTypes_ grow together, so an index means the same component in both. The
// owner is set before the World hears of the component.
void GameObject::attach(std::unique_ptr<Component> c, std::type_index type) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  componentTypes_.push_back(type);
  world_.componentAttached(*this, *raw, type);
}

// Descendants are told too: their local values are unchanged, but their world pose has moved.
void GameObject::notifyTransformSet() {
  for (auto& c : components_) c->onTransformSet();
  for (GameObject* ch : children_) ch->notifyTransformSet();
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  notifyTransformSet();
}

void GameObject::setLocalRotation(Quat q) {
  localRotation_ = normalize(q);
  notifyTransformSet();
}

void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  notifyTransformSet();
}

Mat4 GameObject::localToWorld() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

// The object's own rotation and scale do not move its origin, so only the parent's matrix is
// applied.
Vec3 GameObject::position() const {
  return parent_ ? parent_->localToWorld().transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->localToWorld().inverse().transformPoint(p) : p);
}

Quat GameObject::rotation() const {
  return parent_ ? normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void GameObject::setRotation(Quat q) {
  setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* p = parent_; p; p = p->parent_) s = mul(s, p->localScale_);
  return s;
}

void GameObject::translate(Vec3 delta, Space space) {
  if (space == Space::Self) delta = rotation().rotate(delta);
  setPosition(position() + delta);
}

// The order of the product picks the axes: r on the right turns about the object's own axes, r on
// the left about the world's.
void GameObject::rotate(Vec3 degrees, Space space) {
  Quat r = Quat::euler(degrees);
  if (space == Space::Self) setLocalRotation(localRotation_ * r);
  else setRotation(r * rotation());
}

void GameObject::lookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (lengthSq(dir) < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, up));
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object there would close a loop, and localToWorld
  // would then recurse without end.
  for (GameObject* p = parent; p; p = p->parent_) {
    assert(p != this && "an object cannot become its own descendant");
    if (p == this) return;
  }
  // Read before the links change, because all three are computed through parent_.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0 it
    // stays 6 instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    localPosition_ = parent_ ? parent_->localToWorld().inverse().transformPoint(wp) : wp;
    localRotation_ = parent_ ? normalize(parent_->rotation().inverse() * wr) : wr;
  }
  notifyTransformSet();
  // The new parent may be in a different active state, so hooks can run during this call.
  if (live_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::child(int i) const {
  return i >= 0 && i < int(children_.size()) ? children_[size_t(i)] : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

}  // namespace smash
