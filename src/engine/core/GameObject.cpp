/*
 * Keeps the parent and child links in step with each other and tells the scene when an active
 * flag, a parent or the component list changes.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return !isDestroyed();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || isDestroyed()) return;
  activeSelf_ = active;
  scene_.RefreshActivation(*this);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so it also catches an object given itself as parent.
  // A cycle would make activeInHierarchy loop forever.
  for (const GameObject* above = parent; above != nullptr; above = above->parent_) {
    if (above == this) {
      Log::Errorf("[Scene] \"{}\" cannot become a child of itself or of its own descendant", name_);
      return;
    }
  }
  // Read under the old parent and set again under the new one, so the object stays where it was.
  const Vec3 world = transform_.position();
  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  transform_.setPosition(world);
  scene_.RefreshActivation(*this);
}

void GameObject::DetachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->name_ != head || child->isDestroyed()) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: if the first "a" has no "b", the search for "a/b" goes on to the
    // next "a".
    if (GameObject* hit = child->Find(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner must be set before the scene hears of the component, since transform() and
  // gameObject() dereference it.
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_.OnComponentAdded(ref);
}

}  // namespace engine
