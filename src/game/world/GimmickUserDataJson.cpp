/*
 * Turns the JSON text of a gimmick into a shared, read-only list of states. Loading reads the file
 * and hands its text to ParseGimmickUserData, which parses it and has ReadGimmick build the states
 * one by one through ReadState. One WorldDataReader goes through all the steps and keeps the
 * error; the first failure ends the reading, and the caller gets null.
 */
#include "game/world/GimmickUserDataJson.h"

#include <memory>

#include "game/world/Anim2DUserDataJson.h"
#include "game/world/GimmickInputUserDataJson.h"
#include "game/world/MessageUserDataJson.h"
#include "game/world/WorldDataReader.h"

namespace App::scripts::Gimmick {
namespace {

using json = nlohmann::json;

bool ReadState(WorldDataReader& r, const json& v, const std::string& p, const Anim2D::Anim2DUserDataSet& animations,
               GimmickStateData& s) {
  // The chain stops at the first field that fails, leaving the state half filled, so the caller
  // must drop it. A new field needs both its key in this list and a read of its own below.
  return r.Record(
             v, p, "a gimmick state",
             {"StateFlagList", "Name",       "Message",    "IsIcon",   "View",           "IsCollision", "IsBug",
              "Command",       "FixMessage", "RepairFlag", "IsMove",   "IsRepairMove",   "Move",        "Input",
              "IsFlag",        "Flag",       "IsMoved",    "MovedPos", "IsMoveOneFrame", "IsCloseDoor", "IsDelBugy"}) &&
         r.EnumList(v, p, "StateFlagList", "flag", s.StateFlagList) &&
         r.Enum(v, p, "Name", "text identifier", s.Name) && Message::ReadMessageField(r, v, p, "Message", s.Message) &&
         r.Bool(v, p, "IsIcon", s.IsIcon) && Anim2D::ReadAnimationName(r, v, p, "View", animations, s.View) &&
         r.Bool(v, p, "IsCollision", s.IsCollision) && r.Bool(v, p, "IsBug", s.IsBug) &&
         r.String(v, p, "Command", s.Command) && Message::ReadMessageField(r, v, p, "FixMessage", s.FixMessage) &&
         r.Enum(v, p, "RepairFlag", "flag", s.RepairFlag) && r.Bool(v, p, "IsMove", s.IsMove) &&
         r.Bool(v, p, "IsRepairMove", s.IsRepairMove) && r.Vec2(v, p, "Move", s.Move) &&
         ReadGimmickInputField(r, v, p, "Input", s.Input) && r.Bool(v, p, "IsFlag", s.IsFlag) &&
         r.Enum(v, p, "Flag", "flag", s.Flag) && r.Bool(v, p, "IsMoved", s.IsMoved) &&
         r.Vec2(v, p, "MovedPos", s.MovedPos) && r.Bool(v, p, "IsMoveOneFrame", s.IsMoveOneFrame) &&
         r.Bool(v, p, "IsCloseDoor", s.IsCloseDoor) && r.Bool(v, p, "IsDelBugy", s.IsDelBugy);
}

bool ReadGimmick(WorldDataReader& reader, const json& root, const Anim2D::Anim2DUserDataSet& animations,
                 GimmickUserData& out) {
  if (!reader.Record(root, "", "a gimmick", {"StateList"})) return false;
  // The order of the tests below matters: a missing field is ruled out before it is dereferenced,
  // and is_array is needed besides empty, which is false for a number or a string.
  const json* list = WorldDataReader::Field(root, "StateList");
  // Every gimmick shows some state, so there must be one to show.
  if (list == nullptr || !list->is_array() || list->empty()) {
    return reader.Fail("StateList", "must be a list of at least one gimmick state");
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // A fresh state for each entry, so that absent fields get their defaults and not the values of
    // the entry before.
    GimmickStateData state;
    // Carries the index into error messages, so a fault in the third entry is reported for index
    // 2.
    const std::string path = WorldDataReader::Index("StateList", i);
    if (!ReadState(reader, (*list)[i], path, animations, state)) return false;
    // The flag is what ends the bug: without one it would count as a bug for ever.
    if (state.IsBug && state.RepairFlag == Define::Flag::None) {
      return reader.Fail(WorldDataReader::Path(path, "RepairFlag"),
                         "must name the flag its repair turns on: a buggy state without one could never be repaired");
    }
    // File order is kept because selection depends on it: the last state whose flags are all on
    // wins.
    out.StateList.push_back(std::move(state));
  }
  return true;
}

}  // namespace

GimmickUserDataRef ParseGimmickUserData(std::string_view text, std::string_view fileName,
                                        const Anim2D::Anim2DUserDataSet& animations, std::string* error) {
  WorldDataReader reader{std::string(fileName)};
  auto gimmick = std::make_shared<GimmickUserData>();
  const auto root = reader.Parse(text);
  // On failure the states read so far go away with the local pointer, so a caller never sees a
  // partial gimmick.
  if (root && ReadGimmick(reader, *root, animations, *gimmick)) return gimmick;
  // The caller may pass null when it has no use for the message; on success *error is not written
  // here.
  if (error != nullptr) *error = reader.Error();
  return nullptr;
}

GimmickUserDataRef LoadGimmickUserData(const std::filesystem::path& path, const Anim2D::Anim2DUserDataSet& animations,
                                       std::string* error) {
  // The error pointer is passed along, so a file that cannot be read returns null with nothing
  // more to report here.
  const auto text = ReadWorldDataFile(path, error);
  if (!text) return nullptr;
  return ParseGimmickUserData(*text, path.string(), animations, error);
}

}  // namespace App::scripts::Gimmick
