/*
 * Works out whether a component is active and calls OnEnable or OnDisable only when that answer
 * changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return !isDestroyed() && enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag is stored, so OnEnable cannot run ahead of it.
  if (!awake_ || isDestroyed()) return;
  const bool active = isActiveAndEnabled();
  if (active && !enabledCalled_) {
    // Set before the call, so a setEnabled(false) made inside OnEnable still leads to OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!active && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::Invoke(std::function<void()> routine, float delaySeconds) {
  Service<Scheduler>::Get().Schedule(life_, delaySeconds, std::move(routine));
}

}  // namespace engine
