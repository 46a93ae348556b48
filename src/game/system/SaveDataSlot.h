#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App::scripts::System {

// A debug snapshot of every flag's stored value, kept as one line of JSON:
// {"Date":"2020_0307_1530_12","Index":3,"KeyList":[0,...,76],"ValueList":[false,...]}
// with the fields in that order and no whitespace.
struct SaveDataSlot {
  static constexpr int kSlotCount = 100;  // indices 0 to 99

  std::string Date;  // local time, "yyyy_MMdd_HHmm_ss"
  int Index = 0;
  std::vector<int> KeyList;     // Define::Flag values, ascending
  std::vector<bool> ValueList;  // the stored value of the flag at the same position

  std::string ToJson() const;
  // Nothing when the text is not a slot; `error` then says what is wrong.
  static std::optional<SaveDataSlot> FromJson(std::string_view json, std::string& error);
};

}  // namespace App::scripts::System
