/*
 * Lists a scene's windows, buttons and texts by object name, and looks an object up by such a
 * name. CollectUiNames flattens the live object tree once and then filters it by kind;
 * FormatUiName turns an entry into a line such as "button Ok hidden".
 */
#include "game/ui/kit/UiNames.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Button.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiText.h"

namespace App::scripts::UI {
namespace {

// Only a direct child of a canvas counts, not the canvas itself or anything deeper. A button
// placed straight on a canvas is therefore listed twice, as a window and as a button.
bool IsWindow(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  return parent != nullptr && parent->GetComponent<engine::UiCanvas>() != nullptr;
}

bool IsKind(const engine::GameObject& object, UiName::Kind kind) {
  switch (kind) {
    case UiName::Kind::Window:
      return IsWindow(object);
    case UiName::Kind::Button:
      return object.GetComponent<engine::Button>() != nullptr;
    case UiName::Kind::Text:
      return object.GetComponent<engine::UiText>() != nullptr;
  }
  return false;
}

// Every live object, parents before children, in the order the scene made its roots.
void CollectTree(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  // Returning here also leaves out everything below a destroyed object.
  if (object.isDestroyed()) return;
  out.push_back(&object);
  for (engine::GameObject* child : object.children()) CollectTree(*child, out);
}

const char* KindName(UiName::Kind kind) {
  switch (kind) {
    case UiName::Kind::Window:
      return "window";
    case UiName::Kind::Button:
      return "button";
    case UiName::Kind::Text:
      return "text";
  }
  return "";
}

}  // namespace

std::vector<UiName> CollectUiNames(const engine::Scene& scene) {
  std::vector<engine::GameObject*> objects;
  for (engine::GameObject* root : scene.Roots()) CollectTree(*root, objects);
  std::vector<UiName> names;
  // One pass per kind puts windows first, then buttons, then texts, each group in tree order.
  for (const UiName::Kind kind : {UiName::Kind::Window, UiName::Kind::Button, UiName::Kind::Text}) {
    for (const engine::GameObject* object : objects) {
      if (IsKind(*object, kind)) names.push_back({kind, object->name(), object->activeInHierarchy()});
    }
  }
  return names;
}

std::string FormatUiName(const UiName& entry) {
  return fmt::format("{} {} {}", KindName(entry.kind), entry.name, entry.shown ? "shown" : "hidden");
}

// Names may repeat: if the first match is hidden and the second shown, the second is returned.
// With none shown the first match is returned, and null means the name wasn't found.
engine::GameObject* FindUiObject(const engine::Scene& scene, const std::string& name) {
  const std::vector<engine::GameObject*> found = scene.FindObjects(name);
  for (engine::GameObject* object : found) {
    if (object->activeInHierarchy()) return object;
  }
  return found.empty() ? nullptr : found.front();
}

}  // namespace App::scripts::UI
