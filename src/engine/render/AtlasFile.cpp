/*
 * Checks the JSON text of an atlas field by field and produces either a description or a message
 * about the first problem. ParseAtlasJson creates one Checker, which ParseRoot and ParseFrame
 * share, and parsing stops at the first check that fails. Syntax errors arrive as exceptions and
 * are recorded in the same Checker, so the caller gets one form of message for both.
 */
#include "engine/render/AtlasFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Collects the first problem found, phrased for the person who made the file.
class Checker {
 public:
  explicit Checker(std::string_view fileName) : fileName_(fileName) {}

  // Returns false in every case, so a parser can record a problem and give up in one return
  // statement. Later problems never replace the first.
  bool Fail(std::string_view field, std::string_view problem) {
    if (message_.empty()) message_ = fmt::format("atlas '{}': field '{}' {}", fileName_, field, problem);
    return false;
  }
  const std::string& message() const { return message_; }

  bool Int(const json& object, const char* key, std::string_view field, int minimum, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) return Fail(field, "is missing");
    // The range is tested as long long before narrowing to int. The upper limit is 1048576, which
    // keeps sums such as x + w far from int overflow. A number written as 16.0 is refused because
    // the parser holds it as floating point.
    if (!it->is_number_integer() || it->get<long long>() < minimum || it->get<long long>() > 1 << 20) {
      return Fail(field, minimum > 0 ? "must be a positive integer" : "must be a non-negative integer");
    }
    out = it->get<int>();
    return true;
  }

  bool Pivot(const json& object, const char* key, std::string_view field, float& out) {
    const auto it = object.find(key);
    // A missing pivot is no error: out keeps the default the frame was created with, 0.5.
    if (it == object.end()) return true;
    if (!it->is_number()) return Fail(field, "must be a number");
    out = it->get<float>();
    return true;
  }

 private:
  std::string fileName_;
  std::string message_;
};

bool ParseFrame(Checker& check, const std::string& name, const json& value, AtlasFrameInfo& frame) {
  const std::string prefix = "frames." + name;
  if (!value.is_object()) return check.Fail(prefix, "must be an object");
  frame.name = name;
  // The chain stops at the first failure, so a frame lacking both x and w is reported for x.
  return check.Int(value, "x", prefix + ".x", 0, frame.x) && check.Int(value, "y", prefix + ".y", 0, frame.y) &&
         check.Int(value, "w", prefix + ".w", 1, frame.w) && check.Int(value, "h", prefix + ".h", 1, frame.h) &&
         check.Pivot(value, "pivotX", prefix + ".pivotX", frame.pivotX) &&
         check.Pivot(value, "pivotY", prefix + ".pivotY", frame.pivotY);
}

bool ParseRoot(Checker& check, const json& root, AtlasDescription& atlas) {
  if (!root.is_object()) return check.Fail("(root)", "must be an object");
  const auto image = root.find("image");
  if (image == root.end()) return check.Fail("image", "is missing");
  if (!image->is_string() || image->get<std::string>().empty()) return check.Fail("image", "must be a file name");
  atlas.image = image->get<std::string>();
  const auto ppu = root.find("pixelsPerUnit");
  if (ppu == root.end()) return check.Fail("pixelsPerUnit", "is missing");
  if (!ppu->is_number() || ppu->get<double>() <= 0.0) return check.Fail("pixelsPerUnit", "must be a positive number");
  atlas.pixelsPerUnit = ppu->get<float>();
  const auto frames = root.find("frames");
  if (frames == root.end()) return check.Fail("frames", "is missing");
  if (!frames->is_object()) return check.Fail("frames", "must be an object of named frames");
  for (const auto& [name, value] : frames->items()) {
    // A new frame for each entry keeps one frame's pivots from carrying over to the next that
    // omits them.
    AtlasFrameInfo frame;
    if (!ParseFrame(check, name, value, frame)) return false;
    atlas.frames.push_back(std::move(frame));
  }
  return true;
}

}  // namespace

std::optional<AtlasDescription> ParseAtlasJson(std::string_view text, std::string_view fileName, std::string* error) {
  Checker check(fileName);
  AtlasDescription atlas;
  bool ok = false;
  try {
    ok = ParseRoot(check, json::parse(text), atlas);
  } catch (const json::exception& e) {
    check.Fail("(root)", fmt::format("is not valid JSON: {}", e.what()));
  }
  // After a failure, the frames gathered so far are dropped with the local description.
  if (ok) return atlas;
  if (error != nullptr) *error = check.message();
  return std::nullopt;
}

}  // namespace engine
