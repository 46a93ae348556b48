#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/system/Flag.h"
#include "game/system/TextID.h"
#include "game/world/MessageUserData.h"

namespace App::scripts::Gimmick {

// The answer of one riddle asked after a talk.
struct GimmickInputUserData {
  // The words chosen on the wheels, joined; compared exactly, case included.
  std::string Success = "0123";
  // What every wheel cycles through, in order.
  std::vector<std::string> WordList = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Turned on by the right answer.
  Define::Flag Flag = Define::Flag::None;
  // Said after the right answer; null: no talk.
  Message::MessageUserDataRef SuccessMessage;
  Define::TextID Title = Define::TextID::None;
  // The five-wheel riddle window instead of the standard one.
  bool IsFive = false;
};

using GimmickInputUserDataRef = std::shared_ptr<const GimmickInputUserData>;

}  // namespace App::scripts::Gimmick
