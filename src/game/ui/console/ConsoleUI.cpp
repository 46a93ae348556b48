/*
 * Edits one current line in a fixed set of text elements, which hold the only copy of what was
 * typed. Device keys polled in Update and outside callers go through the same editing methods,
 * which read the current line, change the string and write it back. Entering a line passes it to
 * the callback, then moves the index down or scrolls the texts up. Lines are held weakly, so a
 * missing one reads as empty and ignores writes. The line list has to be set before typing or
 * prepared lines can show.
 */
#include "game/ui/console/ConsoleUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/console/KeyDefine.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

// The line length at which the next letter brings the automatic blank: the
// prompt and a three-letter verb.
constexpr std::size_t kVerbEnd = ConsoleUI::kPrompt.size() + 3;

// Removes each prompt in the line, not just the leading one, searching from the start again after
// every erase: ">>DEL ROCK" becomes "DEL ROCK".
std::string WithoutPrompt(std::string line) {
  for (std::size_t at = line.find(ConsoleUI::kPrompt); at != std::string::npos; at = line.find(ConsoleUI::kPrompt)) {
    line.erase(at, ConsoleUI::kPrompt.size());
  }
  return line;
}

}  // namespace

void ConsoleUI::SetTextList(const std::vector<engine::UiText*>& lines) {
  TextList_.clear();
  for (engine::UiText* line : lines) TextList_.push_back(UiKit::RefTo(*line));
  StartAtTop();
}

void ConsoleUI::SetCorvaneLogo(engine::UiImage& logo) { CorvaneLogo_ = UiKit::RefTo(logo); }

void ConsoleUI::Awake() {
  if (!TextList_.empty()) return;
  SetTextList(gameObject().GetComponentsInChildren<engine::UiText>(true));
  if (TextList_.empty()) engine::Log::Error("[ConsoleUI] \"" + gameObject().name() + "\" has no text lines to type in");
}

void ConsoleUI::Update() {
  if (const engine::Input* input = engine::Service<engine::Input>::Find()) HandleDeviceKeys(*input);
}

void ConsoleUI::HandleDeviceKeys(const engine::Input& input) {
  // Not in the step it opened (the X that opened it is no letter), nor under a window over it.
  if (!engine::InputOwner::KeysBelongTo(&gameObject())) return;
  if (input.GetKeyDown(engine::Key::Escape)) {
    InputEscape();
  } else if (input.GetKeyDown(engine::Key::Return)) {
    InputEnter();
  } else if (input.GetKeyDown(engine::Key::Backspace)) {
    InputBackSpace();
  } else {
    for (const engine::Key key : KeyDefine::KeyCodes) {
      if (!input.GetKeyDown(key)) continue;
      InputKey(KeyDefine::Letter(key));
      return;
    }
  }
}

void ConsoleUI::Setup(EnterCallback onEnter, std::function<void()> onEscape) {
  OnEnter_ = std::move(onEnter);
  OnEscape_ = std::move(onEscape);
}

void ConsoleUI::Setup(const std::vector<std::string>& strList) {
  if (strList.size() > TextList_.size()) {
    engine::Log::Errorf("[ConsoleUI] \"{}\" has {} lines, {} prepared lines given: the last ones are left out",
                        gameObject().name(), TextList_.size(), strList.size());
  }
  for (std::size_t index = 0; index < TextList_.size(); ++index) {
    if (engine::UiText* line = Line(index)) line->setText(index < strList.size() ? strList[index] : "");
  }
  // From the last line, the next Advance scrolls at once, so no prepared line below the index is
  // overwritten. The max keeps the index at 0 when there are no lines.
  CurrentIndex_ = std::max(0, static_cast<int>(TextList_.size()) - 1);
}

void ConsoleUI::InputKey(std::string_view key) {
  std::string text = CurrentText();
  if (text.size() >= kLineLimit) return;
  // Tested before the letter is added: ">>DEL" has five characters, so R makes ">>DEL R". The
  // blank counts towards the limit, so with one-letter keys a full line holds the verb, the blank
  // and six letters.
  if (text.size() == kVerbEnd) text += ' ';
  text += key;
  SetCurrentText(std::move(text));
}

void ConsoleUI::InputBackSpace() {
  std::string text = CurrentText();
  // Keeps the prompt from being erased, and stops on the empty line Enter() leaves, where the
  // subtraction below would wrap round. From ">>DEL R" one press leaves ">>DEL " and the next
  // ">>DE".
  if (text.size() <= kPrompt.size()) return;
  // Six characters end with the automatic blank: it goes with the verb's last letter.
  text.resize(text.size() - (text.size() == kVerbEnd + 1 ? 2 : 1));
  SetCurrentText(std::move(text));
}

void ConsoleUI::InputEnter() {
  // The judge sees the console as it was typed, before the line moves on.
  if (OnEnter_) OnEnter_(WithoutPrompt(CurrentText()));
  Advance();
  SetCurrentText(std::string(kPrompt));
}

void ConsoleUI::InputEscape() {
  if (OnEscape_) OnEscape_();
}

void ConsoleUI::Enter() {
  Advance();
  SetCurrentText("");
}

void ConsoleUI::SetAlpha(float alpha) {
  if (engine::UiImage* logo = CorvaneLogo_.get()) logo->setAlpha(alpha);
  for (std::size_t index = 0; index < TextList_.size(); ++index) {
    if (engine::UiText* line = Line(index)) line->setAlpha(alpha);
  }
}

void ConsoleUI::SetEnable(bool enable) {
  if (engine::UiImage* logo = CorvaneLogo_.get()) logo->gameObject().SetActive(enable);
}

std::string ConsoleUI::LineText(std::size_t index) const {
  const engine::UiText* line = Line(index);
  return line != nullptr ? line->text() : "";
}

void ConsoleUI::StartAtTop() {
  for (std::size_t index = 0; index < TextList_.size(); ++index) {
    if (engine::UiText* line = Line(index)) line->setText("");
  }
  CurrentIndex_ = 0;
  SetCurrentText(std::string(kPrompt));
}

void ConsoleUI::Advance() {
  if (TextList_.empty()) return;
  ++CurrentIndex_;
  if (CurrentIndex_ < static_cast<int>(TextList_.size())) return;
  for (std::size_t index = 0; index + 1 < TextList_.size(); ++index) {
    if (engine::UiText* line = Line(index)) line->setText(LineText(index + 1));
  }
  CurrentIndex_ = static_cast<int>(TextList_.size()) - 1;
}

engine::UiText* ConsoleUI::Line(std::size_t index) const {
  return index < TextList_.size() ? TextList_[index].get() : nullptr;
}

std::string ConsoleUI::CurrentText() const { return LineText(static_cast<std::size_t>(CurrentIndex_)); }

void ConsoleUI::SetCurrentText(std::string text) {
  if (engine::UiText* line = Line(static_cast<std::size_t>(CurrentIndex_))) line->setText(std::move(text));
}

}  // namespace App::scripts::UI
