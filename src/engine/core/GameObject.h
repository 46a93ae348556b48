/*
 * Ties a named object to its components and finds them by type at run time. AddComponent builds a
 * component and hands it to Attach, which takes ownership and reports it to the scene. The lookups
 * go through an object's own components first and then its children, passing over destroyed
 * components that are still in the list.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Scene;

// A named scene object: an active flag, a place in the hierarchy, a transform,
// a layer name and the components that give it behaviour. Objects are made
// and destroyed through their Scene.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& layer() const { return layer_; }
  void setLayer(std::string layer) { layer_ = std::move(layer); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent);
  // A direct child by name, or a descendant by a "a/b/c" path.
  GameObject* Find(std::string_view path) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }

  // Kept when another scene is loaded (only meaningful on root objects).
  void DontDestroyOnLoad() { persistent_ = true; }
  bool persistent() const { return persistent_; }

  // An empty token marks an object as destroyed while its memory still exists.
  bool isDestroyed() const { return life_ == nullptr; }
  LifeWatch lifeWatch() const { return life_; }
  WeakRef<GameObject> weakRef() { return WeakRef<GameObject>(this, life_); }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Refers to the component on the heap, so it stays valid when the pointer is moved and when
    // components_ grows.
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      // The cast also matches classes derived from T. With several matches, the one added first is
      // returned.
      if (auto* hit = dynamic_cast<T*>(c.get()); hit != nullptr && !c->isDestroyed()) return hit;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Tested again at each level, so an inactive child hides its whole subtree from the search.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    // Depth first: everything below the first child is searched before the second child is looked
    // at.
    for (GameObject* child : children_) {
      if (T* hit = child->GetComponentInChildren<T>(includeInactive)) return hit;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
  }

  // Unlike the lookups, this list can include destroyed components, so callers must check
  // isDestroyed themselves.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  // Appends to one shared vector in the order of the single search, so a parent's components come
  // before those of its children.
  template <class T>
  void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* hit = dynamic_cast<T*>(c.get()); hit != nullptr && !c->isDestroyed()) out.push_back(hit);
    }
    for (GameObject* child : children_) child->CollectInChildren<T>(includeInactive, out);
  }

  void Attach(std::unique_ptr<Component> component);
  void DetachFromParent();

  Scene& scene_;
  std::string name_;
  std::string layer_ = "Default";
  bool activeSelf_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  // These pointers own nothing; destroying a parent does not free its children.
  std::vector<GameObject*> children_;
  Transform transform_;
  // Declared after the transform and the name, so components are destroyed while both still exist.
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
