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
  enum class Nazo : std::int32_t {
    None = -1,
    Nazo1_AddTalk = 0,
    Nazo2_DelRock = 1,
    Nazo3_ChgSign = 2,
    Nazo4_ChgRoad = 3,
    Nazo5_StpTree = 4,
    Nazo6_MovTree = 5,
    Nazo7_AddDoor = 6,
    Nazo8_BookShelf = 7,
    Nazo9_OldPaper = 8,
    Nazo10_Mail = 9,
    Nazo11_BookShelf2 = 10,
  };

  // In ascending value order.
  friend std::span<const Brindle::Utility::EnumName<Nazo>> EnumNames(Nazo);
};

}  // namespace App::scripts::UI
