/*
 * Keeps an index into a borrowed word list and shows the word at that index, stepping round the
 * list in both directions. Attach connects the text and arrows, Setup swaps the list and returns
 * to the first word, and each change ends in ShowWord.
 */
#include "game/ui/riddle/InputNazoSetUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

// What a wheel shows before a riddle sets it up.
const std::vector<std::string> kUnsetWords{"A", "B"};

}  // namespace

void InputNazoSetUI::Attach(engine::UiText& word, ButtonUI& upButton, ButtonUI& downButton) {
  Word_ = UiKit::RefTo(word);
  UpButton_ = UiKit::RefTo(upButton);
  DownButton_ = UiKit::RefTo(downButton);
  upButton.Setup([this] { Up(); });
  downButton.Setup([this] { Down(); });
  ShowWord();
}

void InputNazoSetUI::Setup(const std::vector<std::string>& wordList) {
  if (wordList.empty()) {
    engine::Log::Errorf("[Nazo] the word wheel \"{}\" was given no words; it keeps its own", gameObject().name());
  } else {
    WordList_ = &wordList;
  }
  // Reset even when the list was refused, so the index fits whichever list is in use.
  CurrentIndex_ = 0;
  ShowWord();
}

const std::vector<std::string>& InputNazoSetUI::Words() const {
  return WordList_ != nullptr ? *WordList_ : kUnsetWords;
}

// Stays in range because no empty list is accepted, provided the caller does not shrink the list
// meanwhile.
const std::string& InputNazoSetUI::CurrentWord() const { return Words()[static_cast<std::size_t>(CurrentIndex_)]; }

void InputNazoSetUI::Up() {
  const int count = static_cast<int>(Words().size());
  // With three words, Up goes 0, 2, 1, 0.
  CurrentIndex_ = CurrentIndex_ == 0 ? count - 1 : CurrentIndex_ - 1;
  ShowWord();
}

void InputNazoSetUI::Down() {
  const int count = static_cast<int>(Words().size());
  CurrentIndex_ = CurrentIndex_ + 1 >= count ? 0 : CurrentIndex_ + 1;
  ShowWord();
}

void InputNazoSetUI::ShowWord() {
  if (engine::UiText* word = Word_.get()) word->setText(CurrentWord());
}

}  // namespace App::scripts::UI
