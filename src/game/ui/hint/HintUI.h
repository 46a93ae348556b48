#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"

namespace engine {
class UiNavigationGroup;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;

// One hint of a page, hidden under a cover that carries its caption
// ("ヒント1", "答え"): pressing the cover shows the hint, pressing the hint
// covers it again.
class HintUI : public engine::Component {
 public:
#define HINT_UI_STATE_MEMBERS(X) \
  X(Lock, 0)                     \
  X(Unlock, 1)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, HINT_UI_STATE_MEMBERS)
#undef HINT_UI_STATE_MEMBERS

  struct Parts {
    ButtonUI& lockButton;
    ButtonUI& hintTextButton;
    engine::UiText& hintText;
    engine::UiText& hintButtonText;
    // The window's highlight, kept on the slot's face as it turns.
    engine::UiNavigationGroup& navigation;
  };
  void SetParts(const Parts& parts);
  void Start() override;

  void Setup(bool isLock, const std::string& hintText, const std::string& hintButtonText);
  // The player's press: uncovers a covered hint, covers an uncovered one.
  void Toggle();
  State state() const { return State_; }

 private:
  void Lock();
  void Unlock();
  void Show(State state);

  engine::WeakRef<ButtonUI> LockButton_;
  engine::WeakRef<ButtonUI> HintTextButton_;
  engine::WeakRef<engine::UiText> HintText_;
  engine::WeakRef<engine::UiText> HintButtonText_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
  State State_ = State::Lock;
};

}  // namespace App::scripts::UI
