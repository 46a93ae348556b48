#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class UiText;
}

namespace App::scripts::UI {

class ButtonUI;

// One word wheel of a riddle window: the current word in its slot, turned
// back by the up arrow and on by the down arrow, round and round.
class InputNazoSetUI : public engine::Component {
 public:
  // The wheel's parts, made by the window's builder; wires the arrows through
  // ButtonUI, so each turn also clicks.
  void Attach(engine::UiText& word, ButtonUI& upButton, ButtonUI& downButton);
  // Starts the wheel at the first of `wordList`. The list is the caller's
  // (the riddle's authored words) and is not copied: it must outlive the
  // wheel's use of it. An empty list is refused (logged), the wheel keeps
  // its words.
  void Setup(const std::vector<std::string>& wordList);
  const std::string& CurrentWord() const;
  int CurrentIndex() const { return CurrentIndex_; }
  // The previous word, from the first back to the last.
  void Up();
  // The next word, from the last on to the first.
  void Down();

 private:
  const std::vector<std::string>& Words() const;
  void ShowWord();

  engine::WeakRef<engine::UiText> Word_;
  engine::WeakRef<ButtonUI> UpButton_;
  engine::WeakRef<ButtonUI> DownButton_;
  int CurrentIndex_ = 0;
  const std::vector<std::string>* WordList_ = nullptr;
};

}  // namespace App::scripts::UI
