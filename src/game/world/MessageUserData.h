#pragma once
#include <memory>
#include <vector>

#include "game/system/Nazo.h"
#include "game/system/TextID.h"

namespace App::scripts::Message {

// What a gimmick or a riddle says: its pages, the riddle sheet shown after
// the last page, and whether the speaker's words are garbled.
struct MessageUserData {
  std::vector<Define::TextID> MessageIDList_;
  UI::NazoUIManager::Nazo Nazo_ = UI::NazoUIManager::Nazo::None;
  bool IsBug_ = false;
};

// Null stands for "no message".
using MessageUserDataRef = std::shared_ptr<const MessageUserData>;

}  // namespace App::scripts::Message
