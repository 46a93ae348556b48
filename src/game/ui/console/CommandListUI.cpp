/*
 * Builds a hidden window of command lines and toggles it by switching its canvas on and off. The
 * builder lays out the frame, title and lines, warms the glyphs, then hands the lines to the
 * component on the canvas, which keeps weak references to them. Opening refills the texts from the
 * registry; nothing here updates them while the window stays shown, so a command learned meanwhile
 * appears at the next opening.
 */
#include "game/ui/console/CommandListUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/CommandManager.h"
#include "game/system/TextTable.h"
#include "game/ui/console/CommandListLines.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

using App::scripts::System::CommandManager;

// Equals kColumns times kRowsPerColumn, and the three must change together: a line with index 14
// would start a third column at x 552, past the 528 units between the insets.
constexpr std::size_t kMaxLines = 14;
constexpr int kColumns = 2;
constexpr int kRowsPerColumn = 7;
constexpr float kLineHeight = 50.0f;
constexpr float kColumnWidth = 252.0f;
constexpr float kColumnGap = 24.0f;
constexpr float kInset = 48.0f;

}  // namespace

void CommandListUI::SetCommandList(const std::vector<engine::UiText*>& lines) {
  if (lines.size() > kMaxLines) {
    engine::Log::Errorf("[CommandListUI] \"{}\" has {} lines, only {} commands are listed", gameObject().name(),
                        lines.size(), kMaxLines);
  }
  CommandList_.clear();
  for (engine::UiText* line : lines) CommandList_.push_back(UiKit::RefTo(*line));
}

void CommandListUI::Open() {
  CommandListLines::Fill(CommandList_, "CommandListUI");
  gameObject().SetActive(true);
}

void CommandListUI::Close() { gameObject().SetActive(false); }

bool CommandListUI::IsOpen() const { return gameObject().activeInHierarchy(); }

CommandListUI& BuildCommandList(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "CommandList", UiStyle::kOrderConsole);
  Place framePlace;
  // Beside the left menu's column, between the bug counter and the keyboard:
  // clear of the console in the top-right corner and of the player.
  framePlace.anchor = {0.0f, 1.0f};
  framePlace.position = {228.0f, -186.0f};
  // This comes to 624 by 446 units: two columns of 252, the gap of 24 and an inset of 48 on either
  // side; seven rows of 50 and the same insets.
  framePlace.size = {kColumns * kColumnWidth + kColumnGap + 2.0f * kInset,
                     kRowsPerColumn * kLineHeight + 2.0f * kInset};
  engine::GameObject& frame =
      UiKit::MakeFrame(canvas, "CommandListFrame", framePlace, skin, "frame_window").gameObject();

  Place titlePlace;
  titlePlace.anchor = {0.0f, 1.0f};
  // With the pivot at half its height on the frame's top edge, the plate straddles that edge, 30
  // units above it and 30 below.
  titlePlace.pivot = engine::Vec2{0.0f, 0.5f};
  titlePlace.position = {36.0f, 0.0f};
  titlePlace.size = {300.0f, 60.0f};
  engine::GameObject& title = UiKit::MakeFrame(frame, "CommandListTitle", titlePlace, skin, "frame_plate").gameObject();
  UiKit::MakeText(title, "CommandListTitleText", {}, Define::UiText(Define::UiTextID::CommandList_Title),
                  UiStyle::kTextSmall, UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle)
      .gameObject()
      .GetComponent<engine::RectTransform>()
      ->Stretch();

  engine::GameObject& body = UiKit::MakeStretched(frame, "CommandListLines", kInset);
  std::vector<engine::UiText*> lines;
  for (std::size_t index = 0; index < kMaxLines; ++index) {
    Place linePlace;
    linePlace.anchor = {0.0f, 1.0f};
    // Division and remainder are taken on integers before the cast, so the left column fills from
    // top to bottom first: index 9 gives column 1 and row 2, hence x 276 and y -100.
    const auto column = static_cast<float>(index / kRowsPerColumn);
    const auto row = static_cast<float>(index % kRowsPerColumn);
    linePlace.position = {column * (kColumnWidth + kColumnGap), -row * kLineHeight};
    linePlace.size = {kColumnWidth, kLineHeight};
    engine::UiText& line = UiKit::MakeText(body, "CommandListLine" + std::to_string(index), linePlace,
                                           std::string(CommandManager::kUnknown), UiStyle::kTextBody, UiStyle::kSand,
                                           engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    line.setWrap(false);
    lines.push_back(&line);
  }
  // This has to be the size the lines are made with, or the warmed glyphs would not be the ones
  // drawn.
  CommandListLines::Warm(UiStyle::kTextBody);

  auto& list = canvas.AddComponent<CommandListUI>();
  list.SetCommandList(lines);
  canvas.SetActive(false);
  return list;
}

}  // namespace App::scripts::UI
