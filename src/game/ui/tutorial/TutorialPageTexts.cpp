/*
 * Turns the tutorials' JSON into a TutorialBook. LoadTutorialPages reads the file, and
 * ParseTutorialPages goes through the enum's names and has ReadTutorial read each list page by
 * page. The readers below that level report a bad value through Fail, and the EntryError is caught
 * around a single page, so a mistake costs that page and not its neighbours. Problems above page
 * level become error pages by plain return. ShownPages is a separate step for whoever builds the
 * pages.
 */
#include "game/ui/tutorial/TutorialPageTexts.h"

#include <fmt/format.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace App::scripts::Tutorial {
namespace {

using nlohmann::json;
using Picture = TutorialPicture;

constexpr std::size_t kMostLines = 4;
constexpr int kMostScale = 4;

// The reason an entry cannot be used; thrown only inside this reader, where
// every entry is read on its own and a failure becomes that entry's page.
struct EntryError {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw EntryError{std::move(message)}; }

TutorialPageText ErrorPage(std::string message) {
  // Logged first, because the message is moved into the page afterwards.
  engine::Log::Errorf("[Tutorial] {}", message);
  TutorialPageText page;
  page.error = std::move(message);
  return page;
}

std::string PromptText(const json& value, std::string_view field) {
  if (!value.is_string()) Fail(fmt::format("\"{}\" must be a text", field));
  std::string text = value.get<std::string>();
  // Fail throws on the first pass, so only the first unknown name is reported.
  for (const std::string& unknown : UI::ButtonPrompt::UnknownPlaceholders(text)) {
    Fail(fmt::format("\"{}\" names the unknown control {{{}}}", field, unknown));
  }
  return text;
}

// An absent field gives the fallback, which is not checked against the range. A present one must
// be stored as an integer: 2 is accepted for a scale, 2.0 is refused because the parser keeps it
// as a float.
int Whole(const json& object, std::string_view field, int fallback, int least, int most) {
  const auto found = object.find(field);
  if (found == object.end()) return fallback;
  if (!found->is_number_integer() || found->get<int>() < least || found->get<int>() > most) {
    Fail(fmt::format("\"{}\" must be a whole number from {} to {}", field, least, most));
  }
  return found->get<int>();
}

// The ui frame a label sits on.
std::string LabelFrame(const json& value) {
  for (const char* frame : {"frame_window", "frame_plate", "frame_button", "frame_paper"}) {
    // A JSON value that is not a text compares unequal to all four names and so ends in the Fail
    // below.
    if (value == frame) return frame;
  }
  Fail("a label's \"frame\" must be frame_window, frame_plate, frame_button or frame_paper");
}

// Which of "sprite", "prompt", "console" or "label" a picture is.
Picture::Kind KindOf(const json& picture) {
  std::optional<Picture::Kind> kind;
  for (const auto& [field, value] :
       {std::pair{"sprite", Picture::Kind::Sprite}, std::pair{"prompt", Picture::Kind::Prompt},
        std::pair{"console", Picture::Kind::Console}, std::pair{"label", Picture::Kind::Label}}) {
    if (!picture.contains(field)) continue;
    // A second match is refused instead of letting the order of the table decide, so a picture
    // with both "sprite" and "label" fails.
    if (kind) Fail("a picture must be only one of \"sprite\", \"prompt\", \"console\" or \"label\"");
    kind = value;
  }
  if (!kind) Fail("a picture needs one of \"sprite\", \"prompt\", \"console\" or \"label\"");
  return *kind;
}

Picture ReadPicture(const json& value) {
  if (!value.is_object()) Fail("a picture must be an object");
  Picture picture;
  picture.kind = KindOf(value);
  const auto at = value.find("at");
  // The tests run left to right, so the elements are looked at only once the value is known to be
  // an array of two. [12, -5] gives x 12 and y -5; neither has a range limit.
  if (at == value.end() || !at->is_array() || at->size() != 2 || !(*at)[0].is_number_integer() ||
      !(*at)[1].is_number_integer()) {
    Fail("a picture needs \"at\": [x, y] in whole art pixels");
  }
  picture.x = (*at)[0].get<int>();
  picture.y = (*at)[1].get<int>();
  // Scale and size are read before the kind is looked at, so a bad "scale" fails a label too,
  // although labels do not use it.
  picture.scale = Whole(value, "scale", 1, 1, kMostScale);
  // 0 means no size was given; the page builder then uses its default for that side.
  picture.width = Whole(value, "width", 0, 0, 200);
  picture.height = Whole(value, "height", 0, 0, 60);
  switch (picture.kind) {
    case Picture::Kind::Sprite: {
      const std::string name = value["sprite"].is_string() ? value["sprite"].get<std::string>() : "";
      // The name splits at its first colon: "ui:icon" gives atlas "ui" and frame "icon", while
      // ":icon" and "ui:" are refused. A later colon stays in the frame name.
      const std::size_t colon = name.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == name.size()) {
        Fail("\"sprite\" must be \"atlas:frame\"");
      }
      picture.atlas = name.substr(0, colon);
      picture.frame = name.substr(colon + 1);
      break;
    }
    case Picture::Kind::Prompt: {
      const std::string name = value["prompt"].is_string() ? value["prompt"].get<std::string>() : "";
      const std::optional<UI::PromptAction> action = Brindle::Utility::FromString<UI::PromptAction>(name);
      if (!action) Fail(fmt::format("\"prompt\" names the unknown control \"{}\"", name));
      picture.action = *action;
      break;
    }
    case Picture::Kind::Console:
      picture.text = PromptText(value["console"], "console");
      break;
    case Picture::Kind::Label:
      picture.text = PromptText(value["label"], "label");
      if (value.contains("frame")) picture.frame = LabelFrame(value["frame"]);
      break;
  }
  return picture;
}

TutorialPageText ReadPage(const json& value) {
  if (!value.is_object()) Fail("a page must be an object");
  TutorialPageText page;
  if (!value.contains("heading")) Fail("\"heading\" is missing");
  page.heading = PromptText(value["heading"], "heading");
  if (page.heading.empty()) Fail("\"heading\" is empty");
  const auto lines = value.find("lines");
  if (lines == value.end() || !lines->is_array() || lines->empty() || lines->size() > kMostLines) {
    Fail(fmt::format("\"lines\" must be a list of 1 to {} texts", kMostLines));
  }
  for (const json& line : *lines) page.lines.push_back(PromptText(line, "lines"));
  if (value.contains("frame")) {
    // PromptText serves here for its check that the value is a text; the names allowed are tested
    // next.
    page.frame = PromptText(value["frame"], "frame");
    if (page.frame != "frame_paper" && page.frame != "frame_window") {
      Fail("\"frame\" must be \"frame_paper\" or \"frame_window\"");
    }
  }
  if (value.contains("waitsFor")) {
    const json& window = value["waitsFor"];
    // A value of another type becomes nullopt and fails with the same message as an unknown window
    // name.
    const std::optional<UI::SideWindow> waited =
        window.is_string() ? Brindle::Utility::FromString<UI::SideWindow>(window.get<std::string>()) : std::nullopt;
    if (!waited) Fail("\"waitsFor\" must be MemoPad or ItemWindow");
    page.waitsFor = waited;
  }
  if (value.contains("pictures")) {
    if (!value["pictures"].is_array()) Fail("\"pictures\" must be a list");
    for (const json& picture : value["pictures"]) page.pictures.push_back(ReadPicture(picture));
  }
  return page;
}

std::vector<TutorialPageText> ReadTutorial(const json& root, std::string_view fileName, std::string_view tutorial) {
  const auto found = root.find(tutorial);
  if (found == root.end()) return {ErrorPage(fmt::format("{}: {}: the tutorial is missing", fileName, tutorial))};
  if (!found->is_array() || found->empty()) {
    return {ErrorPage(fmt::format("{}: {}: must be a list of one page or more", fileName, tutorial))};
  }
  std::vector<TutorialPageText> pages;
  // An unreadable page keeps its place in the list, so a mistake in the second leaves the third
  // where it was. The message counts from 1, like the page mark on screen.
  for (std::size_t index = 0; index < found->size(); ++index) {
    try {
      pages.push_back(ReadPage((*found)[index]));
    } catch (const EntryError& error) {
      pages.push_back(ErrorPage(fmt::format("{}: {} page {}: {}", fileName, tutorial, index + 1, error.message)));
    }
  }
  return pages;
}

TutorialBook EveryPageShows(const std::string& message) {
  // Logged once here; going through ErrorPage would log the same message again for each tutorial.
  engine::Log::Errorf("[Tutorial] {}", message);
  TutorialBook book;
  for (auto& pages : book) {
    TutorialPageText page;
    page.error = message;
    pages.push_back(page);
  }
  return book;
}

}  // namespace

TutorialBook ParseTutorialPages(std::string_view text, std::string_view fileName) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    return EveryPageShows(fmt::format("{}: cannot be read: {}", fileName, error.what()));
  }
  if (!root.is_object()) return EveryPageShows(fmt::format("{}: must be an object of tutorials", fileName));
  TutorialBook book;
  for (const auto& entry : Brindle::Utility::EnumTable<TutorialManager::Tutorial>()) {
    // The enum value is the slot in the array, so the values must stay between 0 and
    // kTutorialCount - 1.
    book[static_cast<std::size_t>(entry.value)] = ReadTutorial(root, fileName, entry.name);
  }
  // A second pass in the other direction catches misspelt names: the loop above reports the
  // tutorial it did not find, this one the name that matched none.
  for (const auto& [name, value] : root.items()) {
    if (!Brindle::Utility::FromString<TutorialManager::Tutorial>(name)) {
      engine::Log::Errorf("[Tutorial] {}: \"{}\" is no tutorial and is left out", fileName, name);
    }
  }
  return book;
}

// Order is kept and the pages are copied. If all of them wait for windows not built yet the result
// is empty, and the tutorial is then built without pages.
std::vector<TutorialPageText> ShownPages(const std::vector<TutorialPageText>& pages) {
  std::vector<TutorialPageText> shown;
  for (const TutorialPageText& page : pages) {
    if (!page.waitsFor || UI::IsBuilt(*page.waitsFor)) shown.push_back(page);
  }
  return shown;
}

TutorialBook LoadTutorialPages(const std::filesystem::path& file) {
  const std::string fileName = file.filename().string();
  std::string problem;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &problem);
  // Only this message adds the full path; the others name just the file.
  if (!text) return EveryPageShows(fmt::format("{}: {} ({})", fileName, problem, file.string()));
  return ParseTutorialPages(*text, fileName);
}

}  // namespace App::scripts::Tutorial
