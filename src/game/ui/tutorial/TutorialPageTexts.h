#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/SideWindows.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace App::scripts::Tutorial {

// One drawing on a tutorial page, placed in art pixels from the middle of the
// page's picture area.
struct TutorialPicture {
  enum class Kind { Sprite, Prompt, Console, Label };
  Kind kind = Kind::Sprite;
  std::string atlas;                              // Sprite: "characters", "objects" or "ui"
  std::string frame;                              // Sprite: the atlas frame; Label: a ui frame behind the text, or none
  UI::PromptAction action = UI::PromptAction::A;  // Prompt: the control drawn for the device in use
  std::string text;                               // Console, Label: may hold "{Action}" prompts
  int x = 0;
  int y = 0;
  int scale = 1;  // Sprite, Prompt: art pixels per sprite pixel
  int width = 0;  // Console, Label: the box, in art pixels
  int height = 0;
};

// One page as authored; a page that could not be read carries the reason in
// `error` and shows it instead.
struct TutorialPageText {
  std::string frame = "frame_paper";  // frame_paper or frame_window
  std::string heading;
  std::vector<std::string> lines;  // may hold "{Action}" prompts
  std::vector<TutorialPicture> pictures;
  // The window the page explains, when it is one still to come: the page is
  // not shown until the game has it.
  std::optional<UI::SideWindow> waitsFor;
  std::string error;
};

using TutorialBook = std::array<std::vector<TutorialPageText>, TutorialManager::kTutorialCount>;

// The pages of the four tutorials from content/ui/tutorials.json: an object
// keyed by tutorial name ("Tutorial00" ...), each a list of pages. Whatever
// cannot be read (a missing or damaged file, a missing tutorial, a page
// without its heading, ...) is logged with the file and the entry and becomes
// a page that shows the message, so every tutorial keeps at least one page.
TutorialBook LoadTutorialPages(const std::filesystem::path& file);
TutorialBook ParseTutorialPages(std::string_view json, std::string_view fileName);

// The pages of `pages` a player sees now: those waiting for a window the game
// does not have yet are left out.
std::vector<TutorialPageText> ShownPages(const std::vector<TutorialPageText>& pages);

}  // namespace App::scripts::Tutorial
