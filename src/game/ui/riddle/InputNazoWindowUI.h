#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/system/TextID.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class InputNazoSetUI;
class UiSkin;

// The answer window of a word-wheel riddle: a title and a row of wheels
// whose words, read left to right, are the answer. Besides the arrows on
// screen the keys and the pad turn the wheels: left and right pick a wheel
// (ringed while the player uses keys or a pad), up and down turn it. The
// game's flow confirms with A and reads GetResult, and leaves with B; the
// window's own confirm and leave buttons are A and B on the screen.
class InputNazoWindowUI : public engine::Component {
 public:
  // The window's parts, made by its builder; `focusRings` has one ring per wheel.
  void Attach(const std::vector<InputNazoSetUI*>& wheels, const std::vector<engine::GameObject*>& focusRings,
              engine::GameObject& mask, engine::UiText& title, ButtonUI& confirm, ButtonUI& leave);
  // What the confirm and leave buttons do; they do nothing while the window is paused.
  void SetupConfirm(std::function<void()> onConfirm);
  void SetupLeave(std::function<void()> onLeave);

  // Shows the window unmasked with `title`'s text, every wheel at the first
  // of `wordList` (the riddle's own list, kept by reference), the first wheel picked.
  void Open(Define::TextID title, const std::vector<std::string>& wordList);
  void Close();
  // Covers the wheels (while the game checks an answer): they take no presses.
  void Pause();
  void Resume();
  // Every wheel's word in order: the answer as the player set it.
  std::string GetResult() const;

  bool IsOpen() const;
  bool IsPaused() const;
  int SelectedWheel() const { return Selected_; }
  int WheelCount() const { return static_cast<int>(InputList_.size()); }

  void Update() override;

 private:
  void Select(int wheel);
  void ShowFocus();

  std::vector<engine::WeakRef<InputNazoSetUI>> InputList_;
  std::vector<engine::WeakRef<engine::GameObject>> FocusRings_;
  engine::WeakRef<engine::GameObject> MaskObject_;
  engine::WeakRef<engine::UiText> TitleText_;
  engine::WeakRef<ButtonUI> ConfirmButton_;
  engine::WeakRef<ButtonUI> LeaveButton_;
  int Selected_ = 0;
};

// Builds a riddle window named `name` with `wheelCount` wheels, hidden, on
// `canvas`. Parts: name + "Title", "Mask", "Leave" and "Confirm" (under the wheels),
// "Wheel0".. with "Wheel0Word", "Wheel0Up", "Wheel0Down" and "Wheel0Focus".
InputNazoWindowUI& BuildInputNazoWindow(engine::GameObject& canvas, const std::string& name, int wheelCount,
                                        const UiSkin& skin);

}  // namespace App::scripts::UI
