/*
 * Reads the hint page file into HintUserData and checks its form on the way. ReadHintPages loads
 * and parses the text, then gives each array element to ReadPage, which reads the plain fields
 * itself and runs the three list and picture readers in turn. Those helpers return a description
 * of the first problem, or an empty string on success. A problem in one page goes through Refuse,
 * which logs it and returns a result without pages.
 */
#include "game/ui/hint/HintPagesFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "game/ui/kit/ButtonPrompt.h"

namespace App::scripts::Hint {
namespace {

using json = nlohmann::json;
using Brindle::Utility::FromString;

// "{0}" is the player's name, filled in before the prompts.
bool NamesUnknownControl(const std::string& message) {
  // The prompts do not know "{0}", so it comes back among the unknown names and is let through
  // here.
  for (const std::string& name : UI::ButtonPrompt::UnknownPlaceholders(message)) {
    if (name != "0") return true;
  }
  return false;
}

std::string ReadMessages(const json& page, HintUserData& out) {
  const auto messages = page.find("messages");
  // The key is required, and an empty list is refused like a wrong type.
  if (messages == page.end() || !messages->is_array() || messages->empty()) {
    return "\"messages\" must be a list of texts";
  }
  for (const json& message : *messages) {
    if (!message.is_string() || message.get<std::string>().empty()) return "\"messages\" must be a list of texts";
    // Stored before the check, so a failed page may be half filled; ReadHintPages drops such a
    // page.
    out.HintMessages.push_back(message.get<std::string>());
    if (NamesUnknownControl(out.HintMessages.back())) {
      return fmt::format("the message \"{}\" names an unknown control", out.HintMessages.back());
    }
  }
  return {};
}

std::string ReadPicture(const json& page, HintUserData& out) {
  const auto picture = page.find("picture");
  if (picture == page.end()) return {};
  // For anything but an object both lookups become end(), so the one test below covers a wrong
  // type, a missing key and a value that is no string. Whether the atlas has such a frame is not
  // checked here.
  const auto atlas = picture->is_object() ? picture->find("atlas") : picture->end();
  const auto frame = picture->is_object() ? picture->find("frame") : picture->end();
  if (atlas == picture->end() || frame == picture->end() || !atlas->is_string() || !frame->is_string()) {
    return "\"picture\" must be { \"atlas\", \"frame\" }";
  }
  out.Image_ = HintPicture{atlas->get<std::string>(), frame->get<std::string>()};
  return {};
}

std::string ReadFlags(const json& page, HintUserData& out) {
  const auto flags = page.find("flags");
  // No list and an empty list both leave FlagList empty, which the hint window treats as always
  // open.
  if (flags == page.end()) return {};
  if (!flags->is_array()) return "\"flags\" must be a list of flag names";
  for (const json& flag : *flags) {
    const auto parsed = flag.is_string() ? FromString<Define::Flag>(flag.get<std::string>()) : std::nullopt;
    // "None" is a name of the enum but opens nothing, so it is refused along with unknown names.
    if (!parsed || *parsed == Define::Flag::None) return fmt::format("\"{}\" is no flag", flag.dump());
    out.FlagList.push_back(*parsed);
  }
  return {};
}

// One page; on a problem its description (without the file).
std::string ReadPage(const json& page, HintUserData& out) {
  if (!page.is_object()) return "must be an object with \"type\", \"problem\" and \"messages\"";
  const auto type = page.find("type");
  // The end() test has to come first, because a missing key gives an iterator that must not be
  // dereferenced.
  const auto parsed =
      type != page.end() && type->is_string() ? FromString<HintUserData::Hint>(type->get<std::string>()) : std::nullopt;
  if (!parsed || *parsed == HintUserData::Hint::None) return "\"type\" must name the puzzle (Rock, Girl, ...)";
  out.HintType = *parsed;
  const auto problem = page.find("problem");
  if (problem == page.end() || !problem->is_string() || problem->get<std::string>().empty()) {
    return "\"problem\" must be a text";
  }
  out.HintProblem = problem->get<std::string>();
  if (const auto last = page.find("isLastHint"); last != page.end()) {
    if (!last->is_boolean()) return "\"isLastHint\" must be true or false";
    out.IsLastHint = last->get<bool>();
  }
  // The readers share one signature, so they run in a loop that stops at the first problem.
  for (auto* read : {&ReadMessages, &ReadPicture, &ReadFlags}) {
    if (std::string problemText = read(page, out); !problemText.empty()) return problemText;
  }
  return {};
}

HintPagesFile Refuse(const std::string& error) {
  engine::Log::Errorf("[Hint] no hints in this game: {}", error);
  return {{}, error};
}

}  // namespace

HintPagesFile ReadHintPages(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::string unread;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &unread);
  if (!text) return Refuse(fmt::format("{}: {}", name, unread));
  // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
  const json root = json::parse(*text, nullptr, false);
  if (root.is_discarded()) return Refuse(fmt::format("{}: is not valid JSON", name));
  if (!root.is_array() || root.empty()) return Refuse(fmt::format("{}: must be a list of pages", name));
  HintPagesFile result;
  for (std::size_t index = 0; index < root.size(); ++index) {
    HintUserData page;
    if (std::string problem = ReadPage(root[index], page); !problem.empty()) {
      // Pages are counted from 1 in the message, so index 2 reads "page 3". Returning here also
      // drops the pages already read.
      return Refuse(fmt::format("{}: page {}: {}", name, index + 1, problem));
    }
    result.pages.push_back(std::move(page));
  }
  return result;
}

}  // namespace App::scripts::Hint
