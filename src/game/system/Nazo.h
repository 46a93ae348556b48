#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/system/Flag.h"
#include "game/utility/EnumNames.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

// The riddle sheets: their vocabulary (authored messages name the sheet they
// show after their last page, the save data and the item window map riddles
// to item flags) and the sheets themselves, one picture per riddle, shown one
// at a time over the game. It lives beside the flags, below the windows,
// because the world's data needs the vocabulary; the sheets' pictures are
// built with the other windows and handed over with SetNazoObjects.
class NazoUIManager : public engine::Component {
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
  static constexpr int kSheetCount = 11;

  // The item flag a riddle's sheet is kept as; None outside 0..10.
  static Define::Flag ToFlag(Nazo nazo);
  // The riddle of an item flag; None for any other flag.
  static Nazo ToNazo(Define::Flag flag);
  // The item flag a repair implies: repairing the first object of a command
  // also counts its riddle sheet as found. None for every other flag.
  static Define::Flag ToFlagFromNazoFlag(Define::Flag nazoFlag);

  // The sheets' pictures, indexed by the riddle's value (all eleven).
  void SetNazoObjects(std::span<engine::GameObject* const> sheets);
  // Shows the sheet of a riddle (0..10; anything else is logged and ignored).
  void Open(Nazo nazo);
  // Hides every sheet.
  void Close();
  bool IsOpen() const;

 private:
  std::vector<engine::WeakRef<engine::GameObject>> NazoObjectList_;
};

}  // namespace App::scripts::UI
