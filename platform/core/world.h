// The World: the live scene, its clock and the frame loop.
//
// One rendered frame is exactly 1/30 s of game time on every face. Per frame, in this order:
//   0. the audio device advances 1/30 s of real time (sounds run on through a pause);
//   1. scaled delta = frame delta x time scale, added to the physics accumulator (integer ticks,
//      so frames alternate one and two steps of 0.02 s exactly, five steps every three frames);
//   2. while the accumulator holds a step (at most kMaxStepsPerFrame): pending start hooks, every
//      behaviour's fixedUpdate, the physics step, then trigger enter and leave events;
//   3. pending start hooks, then every behaviour's update, in creation order; then every
//      cut-scene player plays its tracks;
//   4. delayed calls now due on game time, in the order they fall due;
//   5. end of frame: destroy what was marked, then a requested scene load;
//   6. (faces) flush the store if it changed, render.
// At time scale 0 update hooks go on; physics steps and delayed calls stand still.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/player_input.h"

namespace smash {

class KeyValueStore;
class PhysicsSystem;
namespace audio {
class Device;
struct Clip;
}  // namespace audio

/// Builds a scene's objects into the world (no hooks run while it builds).
using SceneBuilder = std::function<void(World&)>;
/// Builds a fresh object tree and returns its root (no hooks run while it builds).
using TemplateBuilder = std::function<GameObject*(World&)>;

/// Scenes and templates by name, process-wide: the game registers them at start-up.
class SceneRegistry {
 public:
  static void addScene(std::string name, SceneBuilder build);
  static const SceneBuilder* findScene(std::string_view name);
  static std::vector<std::string> sceneNames();
  static void addTemplate(std::string name, TemplateBuilder build);
  static const TemplateBuilder* findTemplate(std::string_view name);
};

/// Services a face hands to the world. Any may be null (then that feature is a no-op).
struct WorldServices {
  KeyValueStore* store = nullptr;
  audio::Device* audio = nullptr;
  /// Finds a synthesised clip by name (null when unknown).
  std::function<const audio::Clip*(std::string_view)> findClip;
  /// Shows the game's own About page, bundled with it, outside the game (the web build's page);
  /// false when the face has none or could not show it, and the game shows its About panel.
  std::function<bool()> openAboutPage;
  /// A vibration of the phone, in milliseconds (faces that can: the web build on a phone).
  std::function<void(int milliseconds)> vibrate;
  /// The developer button and panel are built (--developer on the desktop, ?developer on the web).
  bool developerMode = false;
  /// The system asks for less motion (the page's prefers-reduced-motion, --reduced-motion): the
  /// game's reduced motion starts on until the player chooses.
  bool prefersReducedMotion = false;
  /// The replays the face keeps ("last": the last level played; "best1" .. "best5": each world's
  /// highest-scoring level): whether one is kept, watching it (false when it cannot), and letting
  /// them all go. Empty where the face keeps none (the harness).
  struct Replays {
    std::function<bool(std::string_view which)> has;
    std::function<bool(std::string_view which)> watch;
    std::function<void()> clear;
    explicit operator bool() const { return bool(has); }
  } replays;
  /// A scene is about to be built: the last one is gone, the new one not made yet (the replay
  /// recorder takes the session's start here).
  std::function<void(World&, const std::string& scene)> sceneLoading;
};

/// Hash for string-keyed maps that look up by string_view without building a string.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>>;

class World {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  static constexpr float kFixedStep = 0.02f;
  static constexpr int kMaxStepsPerFrame = 5;

  explicit World(WorldServices services = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world the game code runs in (the most recently constructed live one).
  static World& current();
  static bool hasCurrent();
  /// Makes this world the one the game code runs in (a replay watched beside the game has a
  /// world of its own).
  void makeCurrent();

  const WorldServices& services() const { return services_; }
  KeyValueStore* store() const { return services_.store; }
  PhysicsSystem& physics() { return *physics_; }

  // --- objects ---
  /// A new object at the origin, at the root. Live at once unless a scene or template is building.
  GameObject* create(std::string_view name);
  /// Instantiates a registered template at a world position and rotation; its creation hooks run
  /// at once. Unknown name: one log line, returns null.
  GameObject* instantiate(std::string_view templateName, Vec3 position, Quat rotation = {});
  /// Marks an object (and its children) for destruction at the end of this frame.
  void destroy(GameObject* obj);
  GameObject* resolve(ObjectId id) const;

  // --- queries (active objects only, as the game's queries see them) ---
  /// First active object with this name, or null.
  GameObject* find(std::string_view name) const;
  /// First live object with this name, active or not (the harness addresses hidden widgets).
  GameObject* findAny(std::string_view name) const;
  /// Every active object with this tag, in creation order.
  std::vector<GameObject*> findWithTag(std::string_view tag) const;
  int countWithTag(std::string_view tag) const;
  /// The one instance of a component class on an active object, or null.
  template <typename T>
  T* findObjectOfType() const {
    auto it = byType_.find(typeid(T));
    if (it == byType_.end()) return nullptr;
    for (Component* c : it->second)
      if (c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }
  /// Every live component of exactly this class, active or not, in creation order.
  template <typename T>
  void componentsOfType(std::vector<T*>& out) const {
    auto it = byType_.find(typeid(T));
    if (it == byType_.end()) return;
    for (Component* c : it->second) out.push_back(static_cast<T*>(c));
  }
  const std::vector<Component*>& componentsOfType(std::type_index t) const;
  /// Every live object in creation order (for the harness's dump and the renderer).
  const std::vector<GameObject*>& objects() const { return order_; }
  /// Every live behaviour in creation order.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  // --- time ---
  /// Duration of the current hook's tick: the fixed step inside fixedUpdate, else the scaled frame delta.
  float deltaTime() const { return inFixedStep_ ? kFixedStep : float(kFrameSeconds * timeScale_); }
  float unscaledDeltaTime() const { return float(kFrameSeconds); }
  float fixedDeltaTime() const { return kFixedStep; }
  /// Game time in seconds (scaled).
  double time() const { return double(gameTicks_) / 150000.0; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);
  int64_t frameCount() const { return frameCount_; }
  int64_t stepCount() const { return stepCount_; }
  int64_t gameTicks() const { return gameTicks_; }
  /// Sets the clock where a recorded session's stood when its scene loaded, so that a replay
  /// runs on the same times (call before the replay's scene is loaded).
  void setClock(int64_t frames, int64_t ticks, int64_t steps) {
    frameCount_ = frames;
    gameTicks_ = ticks;
    stepCount_ = steps;
  }
  /// Frame pacing settings the game asks for; the faces always pace 30 frames a second.
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setVSyncCount(int n) { vSyncCount_ = n; }
  int vSyncCount() const { return vSyncCount_; }

  // --- the loop ---
  /// Runs one rendered frame (steps 1-5 above).
  void frame();
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // --- scenes ---
  /// Loads a registered scene at the end of the current frame (at once when no frame is running).
  /// Unknown name: one log line, nothing changes.
  bool loadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  /// Number of scene loads that have taken effect.
  int sceneLoads() const { return sceneLoads_; }

  // --- delayed calls (see Behaviour::invoke) ---
  void schedule(Behaviour& b, const OpInfo& op, float delaySeconds);
  void cancel(const Behaviour& b, const OpInfo* op = nullptr);
  bool pending(const Behaviour& b, const OpInfo* op = nullptr) const;
  size_t pendingCallCount() const { return calls_.size(); }

  // --- things the harness's dump reports ---
  void noteSoundStarted(std::string_view clip);
  std::vector<std::string> takeSoundsStarted();
  /// A vibration of `milliseconds`: handed to the face's vibrate service, if any, and noted for
  /// the dump.
  void vibrate(int milliseconds);
  std::vector<int> takeVibrations();

  /// How the player is playing now (player_input.h): the faces and the controls note each input.
  PlayerInput& input() { return input_; }
  const PlayerInput& input() const { return input_; }

  /// Called by GameObject when a name or tag changes, to keep the indices right.
  void renamed(GameObject& obj, std::string_view oldName);
  void retagged(GameObject& obj, std::string_view oldTag);

 private:
  friend class GameObject;
  friend class Behaviour;
  struct Slot {
    std::unique_ptr<GameObject> obj;
    uint32_t generation = 1;
  };
  struct Call {
    double due;
    uint64_t seq;
    Behaviour* target;
    ObjectId owner;
    const OpInfo* op;
  };

  void componentAttached(GameObject& obj, Component& c, std::type_index type);
  void makeLive(GameObject* root);
  void activate(GameObject* obj);
  void runStarts();
  void runDueCalls();
  void playCutscenes();
  void destroyMarked();
  void destroyNow(GameObject* obj);
  void clearScene();
  void doLoadScene(const std::string& name);
  static void eraseFrom(std::vector<GameObject*>& v, GameObject* o);

  WorldServices services_;
  std::unique_ptr<PhysicsSystem> physics_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<GameObject*> order_;  // live objects, creation order
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> startQueue_;
  NameIndex byName_;
  NameIndex byTag_;
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;
  std::vector<ObjectId> toDestroy_;
  std::vector<Call> calls_;  // a min-heap on (due, seq)
  uint64_t callSeq_ = 0;
  int building_ = 0;
  std::vector<GameObject*> builtRoots_;
  bool inFrame_ = false;
  bool inFixedStep_ = false;
  bool behavioursDirty_ = false;
  int64_t gameTicks_ = 0;  // game time in 1/150000 s
  float timeScale_ = 1;
  int64_t accumulatorTicks_ = 0;
  int64_t frameCount_ = 0;
  int64_t stepCount_ = 0;
  int targetFrameRate_ = 30;
  int vSyncCount_ = 0;
  std::string sceneName_;
  std::string pendingScene_;
  int sceneLoads_ = 0;
  std::vector<std::string> soundsStarted_;
  std::vector<int> vibrations_;
  PlayerInput input_;
};

/// The current world, for the game's code.
inline World& world() { return World::current(); }

}  // namespace smash
