#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A builder function that fills a freshly made object (our prefabs).
using Prefab = std::function<void(GameObject&)>;

// Every live scene object, in creation order, and the per-frame calls into
// their components. Destroyed objects vanish for every query at once and are
// freed at the end of the frame, so code that is running never loses its
// object under its feet.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Makes an object, lets the prefab fill it, then wakes its components.
  GameObject& Instantiate(const Prefab& prefab, std::string name = "Object", GameObject* parent = nullptr);
  // delaySeconds 0 destroys at once; otherwise after that much scaled time.
  void Destroy(GameObject& object, float delaySeconds = 0.0f);
  // Destroys every root object that is not persistent.
  void DestroyNonPersistent();

  template <class T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (object->isDestroyed() || !object->activeInHierarchy()) continue;
      if (T* hit = object->GetComponent<T>()) return hit;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
      if (object->isDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (const auto& c : object->components()) {
        if (auto* hit = dynamic_cast<T*>(c.get()); hit != nullptr && !c->isDestroyed()) out.push_back(hit);
      }
    }
    return out;
  }
  // First live object with this name (active or not), searching in creation order.
  GameObject* FindObject(std::string_view name) const;
  // Every live object with this name, in creation order.
  std::vector<GameObject*> FindObjects(std::string_view name) const;
  std::vector<GameObject*> Roots() const;
  std::size_t ObjectCount() const;

  // Frame steps, called by the frame loop in this order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void CollectDestroyed();

  void BroadcastApplicationPause(bool paused);

  // Components made while a batch is open wake together when the outermost
  // batch closes, after every object of the batch exists (scene builders and
  // prefabs run inside one).
  class ConstructionBatch {
   public:
    explicit ConstructionBatch(Scene& scene);
    ~ConstructionBatch();
    ConstructionBatch(const ConstructionBatch&) = delete;
    ConstructionBatch& operator=(const ConstructionBatch&) = delete;

   private:
    Scene& scene_;
  };

 private:
  friend class GameObject;

  void OnComponentAdded(Component& component);
  void WakeIfActive(Component& component);
  void RefreshActivation(GameObject& object);
  void DestroyTree(GameObject& object);
  template <class Step>
  void ForEachLiveComponent(Step step);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> waiting_;  // added during an open batch
  int batchDepth_ = 0;
  bool hasDestroyed_ = false;
};

}  // namespace engine
