// Behaviours: components with game logic, called by the engine at fixed hooks.
//
// Hook order for one behaviour: awake (when its object first becomes active in a live world),
// onEnable (each time it becomes active and enabled), start (once, before its first fixedUpdate or
// update), fixedUpdate (every physics step), update (every rendered frame), onTriggerEnter/Exit
// (after the physics step), onDisable, onDestroy (at the end of the frame it was destroyed in).
// The frame's full order is in world.h.
#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/reflect.h"

namespace smash {

class Collider;

class Behaviour : public Component {
 public:
  /// The class's reflected table (SMASH_BEHAVIOUR gives it).
  virtual const ClassInfo& classInfo() const = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;

  // --- hooks (all optional) ---
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onDestroy() {}

  // --- delayed calls of this behaviour's own operations, by name, on game time ---
  /// Calls operation `op` (no arguments) `delaySeconds` of game time from now. An unknown name is
  /// a programmer error: it asserts in debug builds and logs one line in release builds.
  void invoke(std::string_view op, float delaySeconds);
  /// Cancels every pending delayed call of this behaviour.
  void cancelInvoke();
  /// Cancels the pending calls of one operation.
  void cancelInvoke(std::string_view op);
  bool isInvoking() const;
  bool isInvoking(std::string_view op) const;

  // --- shorthand for the owner's state ---
  const std::string& name() const { return gameObject().name(); }
  Vec3 position() const { return gameObject().position(); }

 private:
  friend class World;
  void onActiveChanged(bool active) override;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool calledEnable_ = false;  // onEnable ran and onDisable has not yet
  bool queuedForStart_ = false;
};

}  // namespace smash
