#pragma once
#include <cstdint>
#include <span>

#include "game/utility/EnumNames.h"

namespace App::scripts::UI {

// The riddle sheet manager of the game UI. Its riddle vocabulary is needed long
// before the UI: authored messages name the sheet they show after their last
// page, and the save data and item window map riddles to flags. So the class
// starts here with that vocabulary alone, and the riddle UI adds its members
// (the sheet pictures, Open, Close and the riddle-to-flag mappings) to it.
class NazoUIManager {
 public:
  // A riddle's value is also the index of its riddle sheet picture.
#define NAZO_MEMBERS(X) \
  X(None, -1)           \
  X(Nazo1_AddTalk, 0)   \
  X(Nazo2_DelRock, 1)   \
  X(Nazo3_ChgSign, 2)   \
  X(Nazo4_ChgRoad, 3)   \
  X(Nazo5_StpTree, 4)   \
  X(Nazo6_MovTree, 5)   \
  X(Nazo7_AddDoor, 6)   \
  X(Nazo8_BookShelf, 7) \
  X(Nazo9_OldPaper, 8)  \
  X(Nazo10_Mail, 9)     \
  X(Nazo11_BookShelf2, 10)
  BRINDLE_NESTED_NAMED_ENUM(Nazo, std::int32_t, NAZO_MEMBERS)
#undef NAZO_MEMBERS
};

}  // namespace App::scripts::UI
