#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Scene;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// The name entry's box above the on-screen keyboard: a line asking for the
// name and the name typed so far.
class InputNameWindowUI : public engine::Component {
 public:
  static constexpr std::size_t kShownLength = 4;

  void SetParts(engine::UiText& messageText, engine::UiText& nameText);
  void Setup();
  // The name padded on the right with blanks to at least four characters.
  void UpdateNameText(std::string_view newName);
  void Open();
  void Close();
  bool IsOpen() const;

  static std::string Padded(std::string_view name);

 private:
  engine::WeakRef<engine::UiText> MessageText_;
  engine::WeakRef<engine::UiText> NameText_;
};

// "InputNameWindow" (hidden) with "InputNameMessageText" and "InputNameText".
InputNameWindowUI& BuildInputNameWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
