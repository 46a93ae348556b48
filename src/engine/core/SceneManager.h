#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Scenes by name. A scene is a builder that creates its objects; loading one
// destroys the current scene's objects except the persistent ones, then runs
// the builder. Loads requested during a frame happen at its end.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Returns false (and logs) for an unknown name; the current scene stays.
  bool LoadScene(std::string_view name);
  // Loads at once: for start-up only, never from a component's own call.
  bool LoadSceneNow(std::string_view name);
  // Performs a requested load; true when one happened.
  bool ApplyPendingLoad();

  const std::string& activeSceneName() const { return active_; }
  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }

  static SceneManager& Current();

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::optional<std::string> pending_;
  std::string active_;
  Scene scene_;
};

// Shorthands on the running scene.
GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, std::string name = "Object", GameObject* parent = nullptr);
void Destroy(GameObject& object, float delaySeconds = 0.0f);
template <class T>
T* FindObjectOfType() {
  return SceneManager::Current().scene().FindObjectOfType<T>();
}

}  // namespace engine
