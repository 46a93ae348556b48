#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace App::scripts::UI {

class ButtonUI;
class WhiteMask;

// The buttons down the left of the screen while playing: hints, the command
// list (with its blinking highlight) and the memo pad. The hint button also
// answers its key (the "Hint" action: H, the gamepad's Back).
class LeftMenuUI : public engine::Component {
 public:
  void Update() override;
  void Setup(ButtonUI& hint, ButtonUI& command, ButtonUI& memo, WhiteMask& commandWhiteMask);

  void SetupHintButton(std::function<void()> action);
  void SetupCommandButton(std::function<void()> action);
  void SetupMemoButton(std::function<void()> action);
  void SetAcative(bool isHint, bool isCommand);
  void SetActiveCommand(bool isCommand);
  void SetAcativeMemo(bool isMemo);
  bool IsActiveMemo() const;
  void Close();
  void SetActiveWhiteMask(bool active);

  WhiteMask* CommandWhiteMask() const { return CommandWhiteMask_.get(); }

 private:
  engine::WeakRef<ButtonUI> HintButton_;
  engine::WeakRef<ButtonUI> CommandButton_;
  engine::WeakRef<ButtonUI> MemoButton_;
  engine::WeakRef<WhiteMask> CommandWhiteMask_;
  // A button shows only once it has something to do: the scene may lack its window.
  bool IsHintWired_ = false;
  bool IsCommandWired_ = false;
  bool IsMemoWired_ = false;
};

}  // namespace App::scripts::UI
