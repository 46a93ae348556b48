/*
 * Keeps the scene builders by name and swaps the running scene's content. A load has two steps:
 * LoadScene only records the name, and ApplyPendingLoad later destroys the old objects and runs
 * the builder. The free functions at the end forward to the running scene, and those going through
 * Current need an installed SceneManager.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    Log::Errorf("[Scene] no scene named \"{}\"", name);
    return false;
  }
  // A later request in the same frame replaces this one.
  pending_ = std::string(name);
  return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  if (!LoadScene(name)) return false;
  return ApplyPendingLoad();
}

bool SceneManager::ApplyPendingLoad() {
  if (!pending_) return false;
  const std::string name = std::move(*pending_);
  // Cleared before callbacks and the builder run, so a load they request is kept for the next
  // call.
  pending_.reset();
  // The old objects are freed at the end of the next frame, like any other
  // destroyed object, so the subsystems still see them go (a trigger's exit).
  scene_.DestroyNonPersistent();
  active_ = name;
  Log::Infof("[Scene] load {}", name);
  // Components made by the builder wake only after it returns, so an Awake can find objects
  // created later in it.
  Scene::ConstructionBatch batch(scene_);
  builders_.find(name)->second(scene_);
  return true;
}

SceneManager& SceneManager::Current() { return Service<SceneManager>::Get(); }

GameObject& CreateObject(std::string name, GameObject* parent) {
  return SceneManager::Current().scene().CreateObject(std::move(name), parent);
}

GameObject& Instantiate(const Prefab& prefab, std::string name, GameObject* parent) {
  return SceneManager::Current().scene().Instantiate(prefab, std::move(name), parent);
}

// Uses the object's own scene, not the running one.
void Destroy(GameObject& object, float delaySeconds) { object.scene().Destroy(object, delaySeconds); }

}  // namespace engine
