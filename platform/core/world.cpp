/*
 * Keeps the game objects of a scene in slots, moves them through attaching, starting, updating and
 * destruction, and runs the clock that drives all of it. Objects are owned by the slots; the name,
 * tag, type and order lists hold raw pointers, so creation and teardown must keep them all in
 * step. Objects made while a builder runs stay dormant until makeLive switches on the finished
 * tree. Destruction and scene changes asked for during a frame are only noted, and carried out
 * once the frame's hook loops and delayed calls are over.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_log.h"
#include "platform/core/cutscene.h"
#include "platform/core/log.h"
#include "platform/core/physics_system.h"

namespace smash {
namespace {

// Game time is kept in integer ticks so that frames of 1/30 s and steps of 0.02 s add up exactly.
constexpr int64_t kTicksPerSecond = 150000;
constexpr int64_t kTicksPerFrame = kTicksPerSecond / World::kFramesPerSecond;  // 5000
// Must stay equal to World::kFixedStep in ticks (0.02 x 150000 = 3000): the accumulator counts in
// this, while physics and deltaTime() use the float.
constexpr int64_t kTicksPerStep = 3000;                                         // 0.02 s

// Not owned. The constructor and makeCurrent() set it, and the destructor clears it only if it
// still names the world being destroyed.
World* s_current = nullptr;

struct Registry {
  std::map<std::string, SceneBuilder, std::less<>> scenes;
  std::map<std::string, TemplateBuilder, std::less<>> templates;
};
// Built on first use, so a registration made during static initialisation finds the maps ready.
Registry& sceneRegistry() {
  static Registry r;
  return r;
}

// The standard heap keeps its greatest element at the front, so "greater" here means sooner and
// the comparison is reversed. With equal due ticks, seq 4 comes out before seq 7.
bool callLater(const auto& a, const auto& b) {  // heap order: earliest due, then earliest scheduled
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
}  // namespace

// --- registry ---

void SceneRegistry::addScene(std::string name, SceneBuilder build) {
  // Registering a name again replaces its builder.
  sceneRegistry().scenes[std::move(name)] = std::move(build);
}
const SceneBuilder* SceneRegistry::findScene(std::string_view name) {
  auto it = sceneRegistry().scenes.find(name);
  return it == sceneRegistry().scenes.end() ? nullptr : &it->second;
}
std::vector<std::string> SceneRegistry::sceneNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : sceneRegistry().scenes) out.push_back(k);
  return out;
}
void SceneRegistry::addTemplate(std::string name, TemplateBuilder build) {
  sceneRegistry().templates[std::move(name)] = std::move(build);
}
const TemplateBuilder* SceneRegistry::findTemplate(std::string_view name) {
  auto it = sceneRegistry().templates.find(name);
  return it == sceneRegistry().templates.end() ? nullptr : &it->second;
}

// --- world ---

World::World(WorldServices services) : services_(std::move(services)) {
  s_current = this;
  audio::setLogHandler([](std::string_view line) { Log::line(line); });
  physics_ = std::make_unique<PhysicsSystem>(*this);
  slots_.reserve(1024);
}

World::~World() {
  // Runs while the physics system still exists, because it ends by clearing it, and while
  // s_current is untouched, so teardown hooks can still ask for the current world.
  clearScene();
  physics_.reset();
  if (s_current == this) s_current = nullptr;
}

World& World::current() {
  assert(s_current && "no world is running");
  return *s_current;
}
bool World::hasCurrent() { return s_current != nullptr; }
void World::makeCurrent() { s_current = this; }

// A reused slot already carries the generation raised by destroyNow, so ids of its former object
// do not resolve to the new one.
GameObject* World::create(std::string_view name) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.obj = std::make_unique<GameObject>(*this, std::string(name), ObjectId{index, s.generation});
  // Taken before makeLive: hooks there may create objects and reallocate slots_, which would leave
  // s dangling, while the object itself stays where it is on the heap.
  GameObject* o = s.obj.get();
  order_.push_back(o);
  byName_[o->name_].push_back(o);
  byTag_[o->tag_].push_back(o);
  if (building_ == 0) makeLive(o);
  return o;
}

// An object marked by destroy() still resolves until the end-of-frame pass removes it.
GameObject* World::resolve(ObjectId id) const {
  if (!id.valid() || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return s.generation == id.generation ? s.obj.get() : nullptr;
}

GameObject* World::instantiate(std::string_view templateName, Vec3 position, Quat rotation) {
  const TemplateBuilder* build = SceneRegistry::findTemplate(templateName);
  if (!build) {
    Log::line("Scene error: no template named " + std::string(templateName));
    return nullptr;
  }
  // A counter rather than a flag, because a builder may instantiate other templates: only when the
  // outermost build ends does it return to 0.
  ++building_;
  GameObject* root = (*build)(*this);
  --building_;
  if (!root) return nullptr;
  // Placed before makeLive, so the creation hooks already see the final position and rotation.
  // Inside another build the tree stays dormant and goes live with the outer one.
  root->setPosition(position);
  root->setRotation(rotation);
  if (building_ == 0) makeLive(root);
  return root;
}

// On an object that is not live yet the component is only listed; makeLive calls its onAttach
// later.
void World::componentAttached(GameObject& obj, Component& c, std::type_index type) {
  byType_[type].push_back(&c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
  if (obj.live_) {
    c.onAttach();
    if (obj.activeInHierarchy_) c.onActiveChanged(true);
  }
}

void World::makeLive(GameObject* root) {
  // Attach every component of the tree first, then switch the tree on (awake and onEnable).
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->live_) continue;
    o->live_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->onAttach();
    // Pushed in reverse so that the stack yields the children in their own order, each subtree
    // finished before the next sibling.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // An object without a parent counts as standing under an active one.
  root->refreshActive(root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

void World::destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  // The whole tree is flagged but only its root is queued, since destroyNow takes the children
  // along. A second call on any flagged object returns early.
  toDestroy_.push_back(obj->id());
}

// Keeps the order of the rest, which lookups rely on to return the first match. An object not in
// the list changes nothing.
void World::eraseFrom(std::vector<GameObject*>& v, GameObject* o) {
  auto it = std::find(v.begin(), v.end(), o);
  if (it != v.end()) v.erase(it);
}

void World::destroyNow(GameObject* obj) {
  // Switch the tree off first (onDisable), then tear it down bottom-up (onDestroy, detach).
  obj->live_ = false;
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    o->live_ = false;
    o->destroyed_ = true;
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  obj->refreshActive(false);
  // Reversed, the list puts children before parents: A with children B and C is collected as A, C,
  // B and handled as B, C, A. The hooks get a pass of their own, so that each onDestroy runs while
  // the whole tree is still allocated.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    for (auto& c : o->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->awoken_) b->onDestroy();
        // Done even for a behaviour that never awoke: a queued call holds a raw pointer to it.
        cancel(*b);
      }
    }
  }
  if (obj->parent_) eraseFrom(obj->parent_->children_, obj);
  obj->parent_ = nullptr;
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->onDetach();
      auto& list = byType_[o->componentTypes_[i]];
      list.erase(std::find(list.begin(), list.end(), c));
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        auto bi = std::find(behaviours_.begin(), behaviours_.end(), b);
        if (bi != behaviours_.end()) *bi = nullptr;  // compacted after the frame's loops
        behavioursDirty_ = true;
        if (b->queuedForStart_) {
          startQueue_.erase(std::find(startQueue_.begin(), startQueue_.end(), b));
          b->queuedForStart_ = false;
        }
      }
    }
    // The name and tag are read from the object to find its lists, so this must come before its
    // slot is reset.
    eraseFrom(byName_[o->name_], o);
    eraseFrom(byTag_[o->tag_], o);
    eraseFrom(order_, o);
    Slot& s = slots_[o->id_.index];
    // Starts again at 1 after the largest value, so a slot never carries generation 0.
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    freeSlots_.push_back(o->id_.index);
    s.obj.reset();
  }
}

void World::destroyMarked() {
  // onDestroy hooks may mark more objects; they go in this same pass.
  for (size_t i = 0; i < toDestroy_.size(); ++i) {
    // Children of an object destroyed earlier in the pass are already gone: resolve by id.
    if (GameObject* o = resolve(toDestroy_[i])) destroyNow(o);
  }
  toDestroy_.clear();
  if (behavioursDirty_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    behavioursDirty_ = false;
  }
}

// The slots and their generations are kept, so ids saved from the old scene do not resolve to
// objects of the new one. The roots are copied first because destroyNow edits order_.
void World::clearScene() {
  std::vector<GameObject*> roots;
  for (GameObject* o : order_)
    if (!o->parent_) roots.push_back(o);
  toDestroy_.clear();
  for (GameObject* r : roots) destroyNow(r);
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  behavioursDirty_ = false;
  calls_.clear();
  startQueue_.clear();
  byName_.clear();
  byTag_.clear();
  physics_->clear();
}

// --- queries ---

GameObject* World::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_) return o;
  return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->live_) return o;
  return nullptr;
}

std::vector<GameObject*> World::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_) out.push_back(o);
  return out;
}

int World::countWithTag(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return 0;
  int n = 0;
  for (GameObject* o : it->second) n += o->activeInHierarchy_ ? 1 : 0;
  return n;
}

// The reference is to the live list, which may grow while a caller walks it. For a type not yet
// listed it is a shared empty list that stays empty.
const std::vector<Component*>& World::componentsOfType(std::type_index t) const {
  static const std::vector<Component*> kNone;
  auto it = byType_.find(t);
  return it == byType_.end() ? kNone : it->second;
}

// Expects the new name to be set already. The object joins the end of its new list, behind those
// that already bear the name.
void World::renamed(GameObject& obj, std::string_view oldName) {
  if (auto it = byName_.find(oldName); it != byName_.end()) eraseFrom(it->second, &obj);
  byName_[obj.name_].push_back(&obj);
}

void World::retagged(GameObject& obj, std::string_view oldTag) {
  if (auto it = byTag_.find(oldTag); it != byTag_.end()) eraseFrom(it->second, &obj);
  byTag_[obj.tag_].push_back(&obj);
}

// --- time and the loop ---

void World::setTimeScale(float s) {
  // NaN, infinite and negative values leave the old scale in force.
  if (!std::isfinite(s) || s < 0) {
    Log::line("Time scale refused: " + std::to_string(s));
    return;
  }
  timeScale_ = std::min(s, 100.0f);
}

void World::runStarts() {
  // A start hook may enable more behaviours: they start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    // Cleared even when the behaviour is inactive by now and is not started, so it no longer
    // counts as queued.
    b->queuedForStart_ = false;
    if (!b->started_ && b->isActiveAndEnabled()) {
      // Set before the hook runs, so nothing the hook does can start the behaviour twice.
      b->started_ = true;
      b->start();
    }
  }
  startQueue_.clear();
}

void World::frame() {
  assert(!inFrame_ && "frame() is not re-entrant");
  inFrame_ = true;
  // Real time for sound: clips run on while the game is paused. First, so that a clip that ended
  // during the last frame already reads as stopped.
  if (services_.audio) services_.audio->update(kFrameSeconds);
  // Rounded once and given to both the clock and the accumulator. At scale 0.5 a frame adds 2500
  // ticks: the first frame runs no step, the second reaches 5000, runs one and keeps 2000.
  int64_t scaledTicks = std::llround(double(kTicksPerFrame) * double(timeScale_));
  gameTicks_ += scaledTicks;
  accumulatorTicks_ += scaledTicks;

  int steps = 0;
  // At scale 4 a frame adds 20000 ticks: five steps use 15000, and of the 5000 left the cap below
  // keeps 2000. The clock has still moved on by the full 20000.
  while (accumulatorTicks_ >= kTicksPerStep && steps < kMaxStepsPerFrame) {
    accumulatorTicks_ -= kTicksPerStep;
    ++steps;
    runStarts();
    inFixedStep_ = true;
    // The count is fixed before the loop, so behaviours added by a hook wait for a later pass.
    // Indexing survives the list growing.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->isActiveAndEnabled()) b->fixedUpdate();
    }
    physics_->step(kFixedStep);
    // Reset before the events go out, so their handlers read the scaled frame delta from
    // deltaTime().
    inFixedStep_ = false;
    physics_->deliverEvents();
    ++stepCount_;
  }
  // Catch-up cap: a backlog beyond the cap is dropped, not carried into the next frames.
  if (accumulatorTicks_ >= kTicksPerStep) accumulatorTicks_ %= kTicksPerStep;

  // Needed again for frames without a step, and for behaviours enabled by the last step or its
  // events.
  runStarts();
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->update();
  }
  playCutscenes();

  runDueCalls();
  destroyMarked();
  ++frameCount_;
  inFrame_ = false;
  if (!pendingScene_.empty()) {
    std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    doLoadScene(next);
  }
}

void World::playCutscenes() {
  // By index: a track that shows an object may wake behaviours that add more components.
  const std::vector<Component*>& players = componentsOfType(typeid(CutscenePlayer));
  for (size_t i = 0; i < players.size(); ++i) static_cast<CutscenePlayer*>(players[i])->evaluate();
}

// --- delayed calls ---

void World::schedule(Behaviour& b, const OpInfo& op, float delaySeconds) {
  // An unusable delay counts as zero: the call is due at once but still waits for a runDueCalls
  // pass.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  // A delay of 0.1 s becomes 15000 ticks, three frames at scale 1. The op is kept by address, so
  // it must outlive the call.
  int64_t due = gameTicks_ + std::llround(double(delaySeconds) * double(kTicksPerSecond));
  calls_.push_back({double(due), callSeq_++, &b, b.gameObject().id(), &op});
  std::push_heap(calls_.begin(), calls_.end(), [](const Call& x, const Call& y) { return callLater(x, y); });
}

void World::cancel(const Behaviour& b, const OpInfo* op) {
  auto gone = [&](const Call& c) { return c.target == &b && (!op || c.op == op); };
  auto end = std::remove_if(calls_.begin(), calls_.end(), gone);
  // Nothing was removed, so the heap is intact; otherwise it has to be rebuilt, as removal breaks
  // its order.
  if (end == calls_.end()) return;
  calls_.erase(end, calls_.end());
  std::make_heap(calls_.begin(), calls_.end(), [](const Call& x, const Call& y) { return callLater(x, y); });
}

bool World::pending(const Behaviour& b, const OpInfo* op) const {
  for (const Call& c : calls_)
    if (c.target == &b && (!op || c.op == op)) return true;
  return false;
}

void World::runDueCalls() {
  // Only calls scheduled before this pass run now; one scheduled here waits for the next frame.
  const uint64_t seqLimit = callSeq_;
  auto later = [](const Call& x, const Call& y) { return callLater(x, y); };
  // A call added during this pass is due no earlier than now and has a higher seq, so it cannot
  // hide an older due call behind it. Without the limit, an op that reschedules itself with no
  // delay would keep this loop running.
  while (!calls_.empty() && calls_.front().due <= double(gameTicks_) && calls_.front().seq < seqLimit) {
    std::pop_heap(calls_.begin(), calls_.end(), later);
    // Copied and removed before it runs, since the op may schedule or cancel calls and so
    // rearrange the heap.
    Call c = calls_.back();
    calls_.pop_back();
    if (!resolve(c.owner)) continue;
    std::string err = c.op->call(*c.target, {});
    if (!err.empty()) Log::line("Delayed call " + c.op->name + " failed: " + err);
  }
}

// --- scenes ---

bool World::loadScene(std::string_view name) {
  if (!SceneRegistry::findScene(name)) {
    Log::line("Scene load refused: no scene named " + std::string(name));
    return false;
  }
  // A later request in the same frame replaces an earlier one. True means accepted, not yet
  // loaded.
  if (inFrame_) pendingScene_ = std::string(name);
  else doLoadScene(std::string(name));
  return true;
}

void World::doLoadScene(const std::string& name) {
  const SceneBuilder* build = SceneRegistry::findScene(name);
  if (!build) return;
  clearScene();
  if (services_.sceneLoading) services_.sceneLoading(*this, name);
  sceneName_ = name;
  ++sceneLoads_;
  // Step time left over from the old scene is dropped, while game time runs on across the load.
  accumulatorTicks_ = 0;
  ++building_;
  (*build)(*this);
  --building_;
  // Collected before any goes live, because their hooks may create objects and so change order_.
  std::vector<GameObject*> roots;
  for (GameObject* o : order_)
    if (!o->parent_ && !o->live_) roots.push_back(o);
  for (GameObject* r : roots) makeLive(r);
}

// --- sounds for the dump ---

void World::noteSoundStarted(std::string_view clip) {
  // Capped so that the list stops growing when nobody takes it.
  if (soundsStarted_.size() < 10000) soundsStarted_.emplace_back(clip);
}

std::vector<std::string> World::takeSoundsStarted() {
  std::vector<std::string> out;
  // Leaves the member empty, so each sound is handed out once.
  out.swap(soundsStarted_);
  return out;
}

void World::vibrate(int milliseconds) {
  if (services_.vibrate) services_.vibrate(milliseconds);
  if (vibrations_.size() < 10000) vibrations_.push_back(milliseconds);
}

const char* inputKindName(InputKind k) {
  switch (k) {
    case InputKind::Touch: return "touch";
    case InputKind::Pad: return "pad";
    default: return "keyboard";
  }
}

// Compares with inputKindName, so both directions share one set of names; a new kind needs adding
// to that switch and to the list here. An unknown name leaves out untouched.
bool inputKindFromName(std::string_view name, InputKind& out) {
  for (InputKind k : {InputKind::Touch, InputKind::Keyboard, InputKind::Pad})
    if (name == inputKindName(k)) {
      out = k;
      return true;
    }
  return false;
}

std::vector<int> World::takeVibrations() {
  std::vector<int> out;
  out.swap(vibrations_);
  return out;
}

}  // namespace smash
