#pragma once
#include <optional>

#include "engine/core/Service.h"
#include "game/system/TextTable.h"

namespace ui_test {

// The game's own texts file (content/texts/ja.txt), the running text table
// while this lives, so windows and prompts read what the player reads.
class GameTexts {
 public:
  GameTexts();

 private:
  std::optional<Define::TextTable> table_;
  std::optional<engine::ServiceScope<Define::TextTable>> scope_;
};

}  // namespace ui_test
