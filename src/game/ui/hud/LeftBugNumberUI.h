#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// The remaining-bug counter in the top-left corner of the screen: "残バグ : " and the
// number of buggy objects left.
class LeftBugNumberUI : public engine::Component {
 public:
  void Setup(engine::UiText& leftBugNumberText);

  void Open();
  void Close();
  void Init() {}
  // Negative counts show as 0.
  void SetLeftNumber(int num);

 private:
  engine::WeakRef<engine::UiText> LeftBugNumberText_;
};

// Builds the counter, hidden, on `hud`: "LeftBugNumber" (a wooden plate with
// the bug icon) and its "LeftBugNumberText".
LeftBugNumberUI& BuildLeftBugNumber(engine::GameObject& hud, const UiSkin& skin);

}  // namespace App::scripts::UI
