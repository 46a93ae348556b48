/*
 * Turns a memo page into one line of JSON and reads it back strictly. Write builds the object key
 * by key; Read parses the text and passes it down from page to history to stroke to coordinate.
 * Each level stops at the first thing that does not fit, puts a reason in the error string and
 * returns false. The page is filled on the way down but handed out only when every check has
 * passed, so a caller gets a whole page or none.
 */
#include "game/ui/memo/MemoPageJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace App::scripts::UI::MemoPageJson {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps keys in the order they are assigned, so the order of these
// statements is the order in the saved text. A null task still gets all three keys, with empty
// lists and false, because ReadStroke refuses a stroke that lacks one.
Json StrokeJson(const MemoTask* task) {
  Json stroke = Json::object();
  stroke["_VectorXList"] = task != nullptr ? Json(task->VectorXList_) : Json::array();
  stroke["_VectorYList"] = task != nullptr ? Json(task->VectorYList_) : Json::array();
  stroke["IsClear"] = task != nullptr && task->IsClear;
  return stroke;
}

// Returns false in every case, so a check can report and leave in one statement. The error pointer
// may be null; the reason is then dropped.
bool Fail(std::string* error, std::string why) {
  if (error != nullptr) *error = std::move(why);
  return false;
}

// Checks the range before narrowing, as a cast alone would wrap: 40000 would turn into -25536. The
// parser stores numbers without a minus sign as unsigned, so those are compared as unsigned and a
// huge one cannot pass as negative. -5 takes the signed path, and 3.0 is refused because it is not
// stored as an integer.
bool ReadCoordinate(const Json& value, std::int16_t& out) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int16_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int16_t>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kHigh)) return false;
    out = static_cast<std::int16_t>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < kLow || number > kHigh) return false;
  out = static_cast<std::int16_t>(number);
  return true;
}

bool ReadCoordinates(const Json& stroke, const char* key, std::vector<std::int16_t>& out, std::string* error) {
  const auto found = stroke.find(key);
  if (found == stroke.end() || !found->is_array()) return Fail(error, std::string(key) + " is not a list");
  // Tested before reserving, so an overlong list costs no further memory here. A list of 128
  // points passes, 129 does not.
  if (found->size() > MemoTaskList::kMaxPoints) {
    return Fail(error, "a stroke has " + std::to_string(found->size()) + " points");
  }
  out.reserve(found->size());
  for (const Json& value : *found) {
    std::int16_t coordinate = 0;
    if (!ReadCoordinate(value, coordinate)) return Fail(error, std::string(key) + " holds " + value.dump());
    out.push_back(coordinate);
  }
  return true;
}

// Point i is made of entry i of both lists, which is why their lengths must agree. Empty lists are
// accepted: a clear marker and the empty stroke in progress are both written that way.
bool ReadStroke(const Json& stroke, MemoTask& out, std::string* error) {
  if (!stroke.is_object()) return Fail(error, "a stroke is not an object");
  if (!ReadCoordinates(stroke, "_VectorXList", out.VectorXList_, error) ||
      !ReadCoordinates(stroke, "_VectorYList", out.VectorYList_, error)) {
    return false;
  }
  if (out.VectorXList_.size() != out.VectorYList_.size()) return Fail(error, "a stroke's x and y lists differ");
  const auto clear = stroke.find("IsClear");
  if (clear == stroke.end() || !clear->is_boolean()) return Fail(error, "IsClear is not true or false");
  out.IsClear = clear->get<bool>();
  return true;
}

bool ReadHistory(const Json& page, MemoTaskList& out, std::string* error) {
  const auto list = page.find("_TaskList");
  if (list == page.end() || !list->is_array()) return Fail(error, "_TaskList is not a list");
  if (list->size() > MemoTaskList::kMaxTasks) {
    return Fail(error, "_TaskList has " + std::to_string(list->size()) + " entries");
  }
  // Entries are added in file order, which keeps the history oldest first, as the index relies on.
  for (const Json& stroke : *list) {
    MemoTask task;
    if (!ReadStroke(stroke, task, error)) return false;
    out.TaskList_.push_back(std::move(task));
  }
  return true;
}

bool ReadPage(const Json& page, MemoTaskList& out, std::string* error) {
  if (!page.is_object()) return Fail(error, "the page is not an object");
  const auto current = page.find("_CurrentTask");
  // Read only to check its form. The key must be present and valid although its stroke is dropped
  // at the end.
  MemoTask inProgress;
  if (current == page.end() || !ReadStroke(*current, inProgress, error)) {
    return current == page.end() ? Fail(error, "_CurrentTask is missing") : false;
  }
  // The history has to be read before the index, which is checked against its length.
  if (!ReadHistory(page, out, error)) return false;
  const auto index = page.find("_Index");
  if (index == page.end() || !index->is_number_integer()) return Fail(error, "_Index is not a whole number");
  // An unsigned value too large for 64 signed bits comes out negative here, so the check for less
  // than zero refuses it as well.
  const auto applied = index->get<std::int64_t>();
  // The index counts applied entries, so it may equal the length. With 5 entries, 0 means all are
  // undone, 5 means all are applied, and 6 is refused.
  if (applied < 0 || applied > static_cast<std::int64_t>(out.TaskList_.size())) {
    return Fail(error, "_Index " + std::to_string(applied) + " is outside the history");
  }
  out.Index_ = static_cast<int>(applied);
  const auto prevClear = page.find("_IsPrevClear");
  if (prevClear == page.end() || !prevClear->is_boolean()) return Fail(error, "_IsPrevClear is not true or false");
  out.IsPrevClear_ = prevClear->get<bool>();
  // A page is saved between strokes; a stroke left unfinished is not kept.
  out.CurrentTask_.reset();
  return true;
}

}  // namespace

// Writes the page as it stands, without checking the limits that Read enforces. A page beyond them
// would be saved but refused on loading.
std::string Write(const MemoTaskList& page) {
  Json json = Json::object();
  json["_CurrentTask"] = StrokeJson(page.CurrentTask_ ? &*page.CurrentTask_ : nullptr);
  Json history = Json::array();
  for (const MemoTask& task : page.TaskList_) history.push_back(StrokeJson(&task));
  json["_TaskList"] = std::move(history);
  json["_Index"] = page.Index_;
  json["_IsPrevClear"] = page.IsPrevClear_;
  return json.dump();
}

std::optional<MemoTaskList> Read(std::string_view text, std::string* error) {
  // With exceptions switched off, bad text yields a discarded value instead of a throw, which the
  // next check turns into an ordinary failure.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    Fail(error, "it is not JSON");
    return std::nullopt;
  }
  MemoTaskList page;
  if (!ReadPage(json, page, error)) return std::nullopt;
  return page;
}

}  // namespace App::scripts::UI::MemoPageJson
