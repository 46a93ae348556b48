#pragma once
#include <cstdint>
#include <span>

#include "game/utility/EnumNames.h"

namespace App::scripts::UI {

// The riddle sheet manager's vocabulary: the riddles. Authored messages name
// the sheet they show after their last page by it, and the save data and the
// item window map riddles to flags.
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
