/*
 * Owns the scene's objects and drives their components through waking, starting, updating and
 * destruction. A new component wakes at once, or when the outermost construction batch closes, and
 * later passes call Start before its first Update. Destruction only runs callbacks and drops life
 * tokens; memory stays until CollectDestroyed, so raw pointers held by a running pass remain
 * readable. The flags awake_, enabledCalled_ and started_ on each component keep callbacks paired
 * and are set before the call they guard, so a callback that re-enters the scene does not trigger
 * itself again.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
  // Let every component see its OnDestroy while the rest of the scene still exists.
  for (GameObject* root : Roots()) DestroyTree(*root);
}

// Objects are held by unique_ptr, so the returned reference survives growth of objects_.
GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  if (parent != nullptr) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
  }
  return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, std::string name, GameObject* parent) {
  // The batch closes as this method returns, so the caller gets an object whose active components
  // have woken, unless an outer batch is still open.
  ConstructionBatch batch(*this);
  GameObject& object = CreateObject(std::move(name), parent);
  prefab(object);
  return object;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (object.isDestroyed()) return;
  if (delaySeconds > 0.0f) {
    // The life watch makes the scheduler drop the call if the object dies sooner, which keeps the
    // captured reference from being used after the object is freed. Only this delayed path needs a
    // running Scheduler.
    Service<Scheduler>::Get().Schedule(object.lifeWatch(), delaySeconds, [this, &object] { Destroy(object); });
    return;
  }
  DestroyTree(object);
  // Only the top object is detached, because its descendants are destroyed along with it.
  object.DetachFromParent();
}

void Scene::DestroyNonPersistent() {
  // Roots returns a separate list, so callbacks may create objects during the loop. Only the
  // root's flag counts: a persistent child of an ordinary root is destroyed too.
  for (GameObject* root : Roots()) {
    if (!root->persistent()) Destroy(*root);
  }
}

// Works depth first, so children are gone before their parent's components hear of it. A component
// that never woke gets no OnDestroy, and one that was enabled gets OnDisable first.
void Scene::DestroyTree(GameObject& object) {
  if (object.isDestroyed()) return;
  const std::vector<GameObject*> children = object.children_;
  for (GameObject* child : children) DestroyTree(*child);
  for (const auto& component : object.components_) {
    if (component->isDestroyed()) continue;
    if (component->enabledCalled_) {
      component->enabledCalled_ = false;
      component->OnDisable();
    }
    if (component->awake_) component->OnDestroy();
    // The token is dropped after the callbacks, so weak references to the component still resolve
    // inside its own OnDestroy.
    component->life_.reset();
  }
  object.life_.reset();
  hasDestroyed_ = true;
}

GameObject* Scene::FindObject(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->isDestroyed() && object->name() == name) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindObjects(std::string_view name) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (!object->isDestroyed() && object->name() == name) found.push_back(object.get());
  }
  return found;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->isDestroyed() && object->parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

std::size_t Scene::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->isDestroyed(); }));
}

// The component is listed even if it cannot wake yet; one on an inactive object is woken later by
// RefreshActivation.
void Scene::OnComponentAdded(Component& component) {
  components_.push_back(&component);
  if (batchDepth_ > 0) {
    waiting_.push_back(&component);
  } else {
    WakeIfActive(component);
  }
}

void Scene::WakeIfActive(Component& component) {
  if (component.isDestroyed() || component.awake_ || !component.gameObject().activeInHierarchy()) return;
  component.awake_ = true;
  component.Awake();
  // Checked after Awake, which may have disabled the component or already caused OnEnable through
  // a refresh.
  if (!component.enabledCalled_ && component.isActiveAndEnabled()) {
    component.enabledCalled_ = true;
    component.OnEnable();
  }
}

// Brings callbacks in line with the current active state of an object and its descendants. Only a
// change since the last call triggers OnEnable or OnDisable, so repeating it is harmless.
void Scene::RefreshActivation(GameObject& object) {
  if (object.isDestroyed()) return;
  // Indexed because a callback may add components and so move the vector's storage.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.isDestroyed()) continue;
    if (!component.awake_) {
      // Components of an open batch are left alone, or they would wake before the rest of the
      // batch exists.
      const bool batched = std::find(waiting_.begin(), waiting_.end(), &component) != waiting_.end();
      if (!batched) WakeIfActive(component);
      continue;
    }
    const bool active = component.isActiveAndEnabled();
    if (active && !component.enabledCalled_) {
      component.enabledCalled_ = true;
      component.OnEnable();
    } else if (!active && component.enabledCalled_) {
      component.enabledCalled_ = false;
      component.OnDisable();
    }
  }
  const std::vector<GameObject*> children = object.children_;
  for (GameObject* child : children) RefreshActivation(*child);
}

template <class Step>
void Scene::ForEachLiveComponent(Step step) {
  // Index loop: components added by a step are appended and wait for the next frame.
  const std::size_t count = components_.size();
  // An index stays valid if a step's additions reallocate the vector. The active check comes right
  // before each step, so a component disabled by an earlier one is skipped.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->awake_ && component->isActiveAndEnabled()) step(*component);
  }
}

void Scene::RunStarts() {
  ForEachLiveComponent([](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
  });
}

void Scene::RunUpdates() {
  ForEachLiveComponent([](Component& c) {
    // A component activated after this frame's RunStarts is not started yet, so its first Update
    // waits until Start has run.
    if (c.started_) c.Update();
  });
}

void Scene::RunLateUpdates() {
  ForEachLiveComponent([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::CollectDestroyed() {
  if (!hasDestroyed_) return;
  hasDestroyed_ = false;
  // The raw component pointers go first, since freeing the objects frees the components they point
  // to.
  std::erase_if(components_, [](Component* c) { return c->isDestroyed(); });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->isDestroyed(); });
}

void Scene::BroadcastApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

Scene::ConstructionBatch::ConstructionBatch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }

Scene::ConstructionBatch::~ConstructionBatch() {
  // With two nested batches the inner close takes the depth from 2 to 1 and wakes nothing; the
  // outer close reaches 0 and wakes them all.
  if (--scene_.batchDepth_ > 0) return;
  // The list is taken before anything wakes: an Awake that builds a prefab
  // opens and closes a batch of its own, which must wake only its own objects.
  while (!scene_.waiting_.empty()) {
    const std::vector<Component*> batch = std::exchange(scene_.waiting_, {});
    for (Component* component : batch) scene_.WakeIfActive(*component);
  }
}

}  // namespace engine
