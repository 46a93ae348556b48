#pragma once
#include <memory>
#include <vector>

#include "game/system/Nazo.h"
#include "game/system/TextID.h"

namespace App::scripts::Message {

// What a gimmick or a riddle says: its pages, the riddle sheet shown after
// the last page, and whether the speaker's words are garbled.
struct MessageUserData {
  std::vector<Define::TextID> _MessageIDList;
  UI::NazoUIManager::Nazo _Nazo = UI::NazoUIManager::Nazo::None;
  bool _IsBug = false;
};

// Null stands for "no message".
using MessageUserDataRef = std::shared_ptr<const MessageUserData>;

}  // namespace App::scripts::Message
