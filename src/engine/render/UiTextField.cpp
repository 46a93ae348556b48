/*
 * Turns key presses into edits of one line of text. A click on the button calls BeginEdit, Update
 * then hands each step's keys to Type, and Commit or Cancel ends the edit through StopEditing. In
 * between, the navigation group above has its keyboard switched off, so beginning and stopping
 * must stay paired. Changes of text or caret reach the label through ShowText.
 */
#include "engine/render/UiTextField.h"

#include <cctype>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiText.h"

namespace engine {
namespace {

UiNavigationGroup* GroupAbove(GameObject& object) {
  for (GameObject* at = &object; at != nullptr; at = at->parent()) {
    if (auto* group = at->GetComponent<UiNavigationGroup>()) return group;
  }
  return nullptr;
}

// The characters typed this step, in key order for the ones that are no letters.
std::string TypedText(const Input& input) {
  const bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
  std::string typed;
  for (char letter : input.lettersTypedThisFrame()) {
    typed += shift ? letter : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  for (int digit = 0; digit <= 9; ++digit) {
    // Counts up from Num0, so the digit keys must stay consecutive in Key; 2 and 1 pressed in one
    // step give "12".
    if (input.GetKeyDown(static_cast<Key>(static_cast<int>(Key::Num0) + digit)))
      typed += static_cast<char>('0' + digit);
  }
  if (input.GetKeyDown(Key::Space)) typed += ' ';
  if (input.GetKeyDown(Key::Period)) typed += '.';
  if (input.GetKeyDown(Key::Minus)) typed += '-';
  return typed;
}

}  // namespace

void UiTextField::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (button == nullptr) button = &gameObject().AddComponent<Button>();
  button_ = button->weakRef(button);
  button->onClick().AddListener([this] {
    if (!editing_) BeginEdit();
  });
  ShowText();
}

void UiTextField::SetTextWithoutNotify(std::string text) {
  if (editing_) return;
  text_ = std::move(text);
  caret_ = text_.size();
  ShowText();
}

void UiTextField::setLabel(UiText& label) {
  label_ = label.weakRef(&label);
  ShowText();
}

void UiTextField::BeginEdit() {
  // A second call would overwrite before_ with half-edited text and groupKeyboard_ with the false
  // set below.
  if (editing_) return;
  editing_ = true;
  before_ = text_;
  caret_ = text_.size();
  beganFrame_ = Time::frameCount();
  if (UiNavigationGroup* group = GroupAbove(gameObject())) {
    group_ = group->weakRef(group);
    groupKeyboard_ = group->keyboard();
    group->setKeyboard(false);
  }
  if (Button* button = button_.get()) button->setKeepsSideMoves(true);
  ShowText();
}

void UiTextField::Commit() {
  if (!editing_) return;
  // Editing ends first, so a handler already sees editing() false and can set the text.
  StopEditing();
  onEndEdit_.Invoke(text_);
}

void UiTextField::Cancel() {
  if (!editing_) return;
  // Put back before StopEditing, which moves the caret to the end of text_ and shows it;
  // onEndEdit_ is not invoked.
  text_ = before_;
  StopEditing();
}

// A field disabled mid-edit must still give the group its keyboard setting back.
void UiTextField::OnDisable() { Cancel(); }

void UiTextField::StopEditing() {
  editing_ = false;
  caret_ = text_.size();
  if (UiNavigationGroup* group = group_.get()) group->setKeyboard(groupKeyboard_);
  group_.reset();
  if (Button* button = button_.get()) button->setKeepsSideMoves(false);
  ShowText();
}

void UiTextField::Update() {
  const Input* input = Service<Input>::Find();
  if (!editing_ || input == nullptr || Time::frameCount() == beganFrame_) return;
  if (!InputOwner::KeysBelongTo(&gameObject())) return;
  if (input->GetKeyDown(Key::Escape)) {
    Cancel();
    return;
  }
  if (input->GetKeyDown(Key::Return)) {
    Commit();
    return;
  }
  Type(*input);
}

void UiTextField::Type(const Input& input) {
  // Backspace, then arrows, then characters: with "ab" and the caret at 2, Backspace and c in one
  // step give "ac", caret at 2 again.
  if (input.GetKeyDown(Key::Backspace) && caret_ > 0) {
    text_.erase(--caret_, 1);
  }
  if (input.GetKeyDown(Key::Left) && caret_ > 0) --caret_;
  if (input.GetKeyDown(Key::Right) && caret_ < text_.size()) ++caret_;
  const std::string typed = TypedText(input);
  text_.insert(caret_, typed);
  caret_ += typed.size();
  ShowText();
}

void UiTextField::ShowText() {
  UiText* label = label_.get();
  if (label == nullptr) return;
  if (!editing_) {
    label->setText(text_);
    return;
  }
  std::string shown = text_;
  // Goes into a copy, so the bar never gets into text_: "ab" with the caret at 1 shows as "a|b".
  shown.insert(caret_, "|");
  label->setText(std::move(shown));
}

}  // namespace engine
