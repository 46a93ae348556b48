#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/UiEvent.h"

namespace engine {

class Button;
class Input;
class UiNavigationGroup;
class UiText;

// A one-line text the player edits. A click, or Space/Return/the pad's A on
// its highlight, starts editing; then the letters, digits, Space, '.' and
// '-' type at the caret (Shift for capitals), Backspace deletes before it,
// Left and Right move it, Return commits and Escape puts the text back as it
// was. While it edits, its window's keys are its own: the navigation does
// not take them. The text is shown in a UiText (with a caret while editing).
class UiTextField : public Component {
 public:
  const std::string& text() const { return text_; }
  // Shows a value from elsewhere; ignored while the player edits.
  void SetTextWithoutNotify(std::string text);
  bool editing() const { return editing_; }
  std::size_t caret() const { return caret_; }
  void BeginEdit();
  void Commit();
  void Cancel();
  // The committed text.
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  void setLabel(UiText& label);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Type(const Input& input);
  void StopEditing();
  void ShowText();

  std::string text_;
  std::string before_;
  std::size_t caret_ = 0;
  bool editing_ = false;
  // The press that started editing (Return, Space, Z) neither commits nor types.
  std::uint64_t beganFrame_ = 0;
  bool groupKeyboard_ = true;
  UiEvent<const std::string&> onEndEdit_;
  WeakRef<Button> button_;
  WeakRef<UiText> label_;
  WeakRef<UiNavigationGroup> group_;
};

}  // namespace engine
