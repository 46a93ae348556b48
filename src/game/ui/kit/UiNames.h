#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace App::scripts::UI {

// The screen UI a scene offers by name, shown or not: what press-ui,
// expect-text and expect-window can find, and what --list-ui prints.
struct UiName {
  enum class Kind { Window, Button, Text };
  Kind kind;
  std::string name;
  bool shown;
};

// Windows (the top elements of each canvas), then buttons, then texts, each
// in the order the scene made them.
std::vector<UiName> CollectUiNames(const engine::Scene& scene);
// One line each: "window DialogWindow hidden".
std::string FormatUiName(const UiName& entry);

// The shown object of that name, else the first hidden one, else null.
engine::GameObject* FindUiObject(const engine::Scene& scene, const std::string& name);

}  // namespace App::scripts::UI
