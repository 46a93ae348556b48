#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/memo/MemoTask.h"

namespace App::scripts::UI::MemoPageJson {

// A page as its one saved text: compact JSON with the keys "_CurrentTask",
// "_TaskList", "_Index" and "_IsPrevClear" in that order, each stroke as
// "_VectorXList", "_VectorYList" and "IsClear". Between strokes the stroke in
// progress is written with empty lists.
std::string Write(const MemoTaskList& page);

// The page a saved text holds, or nothing when it is no such page: not JSON,
// a key missing or of the wrong type, more entries or points than a page
// takes, lists of different lengths, a coordinate beyond 16 bits, or an
// _Index outside the history. *error then says what was wrong.
std::optional<MemoTaskList> Read(std::string_view text, std::string* error);

}  // namespace App::scripts::UI::MemoPageJson
