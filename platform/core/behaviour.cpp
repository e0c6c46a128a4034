/*
 * Turns changes of an object's active state and of a behaviour's own enabled flag into the awake,
 * onEnable and onDisable hooks, and queues the behaviour in the World for its start. Both paths
 * share the same flags, so whichever comes first runs a hook and the other finds it done. Delayed
 * calls are looked up in the class's reflected table and handed to the World.
 */
#include "platform/core/behaviour.h"

#include <cassert>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Behaviour::onActiveChanged(bool active) {
  World& w = owner_->world();
  if (active) {
    if (!awoken_) {
      // Set before the hook, so an awake that switches its object off and on again does not run
      // twice.
      awoken_ = true;
      awake();
      // awake may have switched the object off again.
      if (!owner_->activeInHierarchy()) return;
    }
    // Tested after awake, which may itself have called setEnabled.
    if (enabled_ && !calledEnable_) {
      calledEnable_ = true;
      onEnable();
      if (!started_ && !queuedForStart_) {
        queuedForStart_ = true;
        w.startQueue_.push_back(this);
      }
    }
  } else if (calledEnable_) {
    calledEnable_ = false;
    onDisable();
  }
}

void Behaviour::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Until awake has run only the flag is stored; onActiveChanged reads it later, so onEnable
  // cannot come before awake.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (e && !calledEnable_) {
    calledEnable_ = true;
    onEnable();
    if (!started_ && !queuedForStart_) {
      queuedForStart_ = true;
      owner_->world().startQueue_.push_back(this);
    }
  } else if (!e && calledEnable_) {
    calledEnable_ = false;
    onDisable();
  }
}

void Behaviour::invoke(std::string_view op, float delaySeconds) {
  const OpInfo* info = classInfo().findOp(op);
  if (!info || info->arity != 0) {
    std::string msg = "Delayed call of unknown operation " + classInfo().name + "." + std::string(op);
    Log::line(msg);
    assert(false && "delayed call of an unknown operation");
    return;
  }
  owner_->world().schedule(*this, *info, delaySeconds);
}

void Behaviour::cancelInvoke() { owner_->world().cancel(*this); }

void Behaviour::cancelInvoke(std::string_view op) {
  if (const OpInfo* info = classInfo().findOp(op)) owner_->world().cancel(*this, info);
}

bool Behaviour::isInvoking() const { return owner_->world().pending(*this); }

bool Behaviour::isInvoking(std::string_view op) const {
  const OpInfo* info = classInfo().findOp(op);
  return info && owner_->world().pending(*this, info);
}

}  // namespace smash
