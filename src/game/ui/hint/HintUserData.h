#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/system/Flag.h"
#include "game/utility/EnumNames.h"

namespace App::scripts::Hint {

// A picture shown with a page: a frame of one of the atlases.
struct HintPicture {
  std::string atlas;
  std::string frame;
};

// One page of the hint window: the puzzle in question, its hints from a nudge
// to the answer (at most the first four are shown), and the flags that open
// it (none: always open; else once any one of them is raised).
struct HintUserData {
#define HINT_TYPE_MEMBERS(X) \
  X(None, 0)                 \
  X(Rock, 1)                 \
  X(Girl, 2)                 \
  X(Sign, 3)                 \
  X(Road, 4)                 \
  X(Wife, 5)                 \
  X(Wife2, 6)                \
  X(MovTree, 7)              \
  X(StpTree, 8)              \
  X(Bug, 9)                  \
  X(Letter, 10)              \
  X(GotoCastle, 11)          \
  X(Gard, 12)                \
  X(Book, 13)                \
  X(Prison, 14)              \
  X(QueenName, 15)           \
  X(OldPaper, 16)            \
  X(GoToBugy, 17)            \
  X(DelBugy, 18)             \
  X(SoloEnd, 19)             \
  X(TrueEnd, 20)
  BRINDLE_NESTED_NAMED_ENUM(Hint, std::int32_t, HINT_TYPE_MEMBERS)
#undef HINT_TYPE_MEMBERS

  Hint HintType = Hint::None;
  std::string HintProblem;
  std::vector<std::string> HintMessages;
  std::optional<HintPicture> Image_;
  // The fourth hint is one more hint, not the answer.
  bool IsLastHint = false;
  std::vector<Define::Flag> FlagList;
};

}  // namespace App::scripts::Hint
