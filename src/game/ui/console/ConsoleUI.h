#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Input;
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

// A small terminal of a few text lines. The line being typed starts with the
// prompt ">>"; a blank follows the third letter by itself, because every
// command is a three-letter verb, a blank and a word (DEL ROCK). Enter hands
// the line without the prompt to the game's judge and moves on; entered
// lines stay above as a history and scroll up past the last line.
//
// While its window is shown, the console owns the device keyboard: every
// letter key types (Z and X too, which otherwise stand for the pad's A and
// B), Return enters, Backspace erases and Escape asks to leave. The game flow
// must not read those keys as its own actions while the console is open
// (ConsoleWindowUI::IsOpen).
class ConsoleUI : public engine::Component {
 public:
  using EnterCallback = std::function<void(const std::string&)>;

  static constexpr std::string_view kPrompt = ">>";
  // The prompt and at most ten more characters, the automatic blank included.
  static constexpr std::size_t kLineLimit = 12;

  // The lines, top to bottom; the console starts over at the top. Without
  // them, Awake takes every text among the console's children.
  void SetTextList(const std::vector<engine::UiText*>& lines);
  // The maker's logo the staff roll shows inside the console.
  void SetCorvaneLogo(engine::UiImage& logo);

  void Awake() override;
  // Reads the device keyboard (HandleDeviceKeys).
  void Update() override;

  void Setup(EnterCallback onEnter, std::function<void()> onEscape);
  // Prepared lines (the staff roll): line i shows strList[i], the others are
  // cleared, and the last line becomes the current one.
  void Setup(const std::vector<std::string>& strList);

  // The editing actions, from the device keyboard and the on-screen one.
  void InputKey(std::string_view key);
  void InputBackSpace();
  void InputEnter();
  void InputEscape();
  // Moves to a new, empty line without entering anything.
  void Enter();

  void SetAlpha(float alpha);
  // Shows or hides the logo.
  void SetEnable(bool enable);

  // One action per frame, the first of: Escape, Return, Backspace, then the
  // first letter of KeyDefine::KeyCodes that went down.
  void HandleDeviceKeys(const engine::Input& input);

  int CurrentIndex() const { return CurrentIndex_; }
  std::size_t LineCount() const { return TextList_.size(); }
  std::string LineText(std::size_t index) const;

 private:
  void StartAtTop();
  // The next line becomes current, scrolling the history up past the last.
  void Advance();
  engine::UiText* Line(std::size_t index) const;
  std::string CurrentText() const;
  void SetCurrentText(std::string text);

  std::vector<engine::WeakRef<engine::UiText>> TextList_;
  engine::WeakRef<engine::UiImage> CorvaneLogo_;
  int CurrentIndex_ = 0;
  EnterCallback OnEnter_;
  std::function<void()> OnEscape_;
};

}  // namespace App::scripts::UI
