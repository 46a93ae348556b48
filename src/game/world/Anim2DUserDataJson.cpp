/*
 * Turns the text of an animation file into a set of shared animations, and resolves animation
 * names found in other world data against such a set. Reading goes down from file to root object,
 * animation and frame, with one WorldDataReader passed along to check fields and hold the error
 * text. The first failure ends the reading and false travels back up, so a caller gets a whole set
 * or none.
 */
#include "game/world/Anim2DUserDataJson.h"

#include <memory>

namespace App::scripts::Anim2D {
namespace {

using json = nlohmann::json;

bool ReadFrameName(WorldDataReader& reader, const json& value, const std::string& field, std::string& out) {
  if (!value.is_string() || value.get<std::string>().empty())
    return reader.Fail(field, "must name a frame of the atlas");
  out = value.get<std::string>();
  return true;
}

// A frame is its name, or { "sprite": name, "interval": seconds }.
bool ReadSpriteData(WorldDataReader& reader, const json& value, const std::string& path, SpriteData& out) {
  // A bare name leaves the interval as the caller filled it in, which is the animation's own.
  if (value.is_string()) return ReadFrameName(reader, value, path, out.Sprite_);
  if (!reader.Record(value, path, "a frame", {"sprite", "interval"})) return false;
  const json* sprite = WorldDataReader::Field(value, "sprite");
  // An absent "sprite" is passed on as a JSON null, which fails the string test and so gets the
  // same message as a wrong value.
  return ReadFrameName(reader, sprite != nullptr ? *sprite : json(), WorldDataReader::Path(path, "sprite"),
                       out.Sprite_) &&
         reader.NonNegative(value, path, "interval", out.Interval_);
}

bool ReadAnimationSet(WorldDataReader& reader, const json& root, Anim2DUserDataSet& set) {
  if (!reader.Record(root, "", "an animation file", {"animations"})) return false;
  const json* animations = WorldDataReader::Field(root, "animations");
  if (animations == nullptr || !animations->is_object()) {
    return reader.Fail("animations", "must map animation names to animations (an object)");
  }
  for (const auto& [name, value] : animations->items()) {
    // Filled in while still writable; the set then holds it as a pointer to const.
    auto animation = std::make_shared<Anim2DUserData>();
    if (!ReadAnim2DUserData(reader, value, WorldDataReader::Path("animations", name), *animation)) return false;
    set.Add(name, std::move(animation));
  }
  return true;
}

}  // namespace

bool ReadAnim2DUserData(WorldDataReader& reader, const json& value, std::string_view path, Anim2DUserData& out) {
  // Taken from a default SpriteData, so the default interval is defined in one place only.
  float interval = SpriteData{}.Interval_;
  if (!reader.Record(value, path, "an animation", {"atlas", "frames", "interval", "loop"}) ||
      !reader.String(value, path, "atlas", out.Atlas_) || !reader.NonNegative(value, path, "interval", interval) ||
      !reader.Bool(value, path, "loop", out.IsLoop_)) {
    return false;
  }
  const json* frames = WorldDataReader::Field(value, "frames");
  // Leaving out "frames" is allowed and gives an animation without frames, which Anim2DBehavior
  // shows as a blank display.
  if (frames == nullptr) return true;
  const std::string field = WorldDataReader::Path(path, "frames");
  if (!frames->is_array()) return reader.Fail(field, "must be a list of frames");
  for (std::size_t i = 0; i < frames->size(); ++i) {
    // Each frame starts with the animation's interval and may replace it: with "interval" 0.2, the
    // frames "a" and { "sprite": "b", "interval": 0.5 } get 0.2 and 0.5.
    SpriteData frame{{}, interval};
    if (!ReadSpriteData(reader, (*frames)[i], WorldDataReader::Index(field, i), frame)) return false;
    out.SpriteDataList_.push_back(std::move(frame));
  }
  return true;
}

std::optional<Anim2DUserDataSet> ParseAnim2DUserDataSet(std::string_view text, std::string_view fileName,
                                                        std::string* error) {
  WorldDataReader reader{std::string(fileName)};
  Anim2DUserDataSet set;
  const auto root = reader.Parse(text);
  if (root && ReadAnimationSet(reader, *root, set)) return set;
  // Written on failure only, and a caller that wants no message may pass null.
  if (error != nullptr) *error = reader.Error();
  return std::nullopt;
}

std::optional<Anim2DUserDataSet> LoadAnim2DUserDataSet(const std::filesystem::path& path, std::string* error) {
  const auto text = ReadWorldDataFile(path, error);
  if (!text) return std::nullopt;
  // The path doubles as the file name given to the reader.
  return ParseAnim2DUserDataSet(*text, path.string(), error);
}

bool ReadAnimationName(WorldDataReader& reader, const json& record, std::string_view path, const char* key,
                       const Anim2DUserDataSet& animations, Anim2DUserDataRef& out) {
  const json* value = WorldDataReader::Field(record, key);
  // No animation is a valid answer: the result is true and `out` keeps what it held, so the caller
  // should pass it in as null.
  if (value == nullptr || value->is_null()) return true;
  const std::string field = WorldDataReader::Path(path, key);
  if (!value->is_string()) return reader.Fail(field, "must be the name of an animation");
  // An unknown name has already set `out` to null by the time the failure is reported.
  out = animations.Find(value->get<std::string>());
  if (out == nullptr) return reader.Fail(field, "names no animation: '" + value->get<std::string>() + "'");
  return true;
}

}  // namespace App::scripts::Anim2D
