#pragma once
#include <functional>

#include "engine/core/WeakRef.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// A behaviour attached to a scene object. The scene calls, in this order:
//   Awake      once, when the object is first active in the hierarchy
//              (after the prefab or scene builder that made it has finished);
//   OnEnable   whenever the component becomes active and enabled;
//   Start      once, on the first frame it is active, before its first Update;
//   Update, LateUpdate   every frame while active and enabled;
//   OnDisable  whenever it stops being active and enabled;
//   OnDestroy  once, when its object is destroyed (only if it was awake).
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return life_ == nullptr; }

  LifeWatch lifeWatch() const { return life_; }
  template <class Self>
  WeakRef<Self> weakRef(Self* self) const {
    return WeakRef<Self>(self, life_);
  }

  // Runs `routine` once after `delaySeconds` of scaled frame time; dropped if
  // this component is destroyed first.
  void Invoke(std::function<void()> routine, float delaySeconds);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Trigger contacts reported by the physics world for this object's bodies.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  LifeToken life_ = MakeLifeToken();
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran last (not OnDisable)
};

}  // namespace engine
