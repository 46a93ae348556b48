/*
 * Lays out the pause menu's page of commands and refills it each time it opens.
 * BuildPauseCommandList makes one text slot per entry, each starting with the unknown-command
 * text, and passes them to the component in index order. Open has CommandListLines write the
 * current lines into those slots and then shows the page.
 */
#include "game/ui/pause/PauseCommandList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/UiText.h"
#include "game/system/CommandManager.h"
#include "game/system/TextTable.h"
#include "game/ui/console/CommandListLines.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseLayout.h"

namespace App::scripts::UI {
namespace {

using App::scripts::System::CommandManager;

// The page is two slots wide, so this gives room for 14 slots; a higher slot count needs a wider
// page or more rows.
constexpr int kRowsPerColumn = 7;
constexpr float kSlotWidth = 372.0f;
constexpr float kSlotHeight = 66.0f;
constexpr float kColumnGap = 72.0f;

}  // namespace

void PauseCommandList::SetSlots(const std::vector<engine::UiText*>& slots) {
  CommandList_.clear();
  for (engine::UiText* slot : slots) CommandList_.push_back(UiKit::RefTo(*slot));
}

// Filling comes before activation, so the page does not show the lines of an earlier opening.
void PauseCommandList::Open() {
  CommandListLines::Fill(CommandList_, "PauseCommandList");
  gameObject().SetActive(true);
}

void PauseCommandList::Close() { gameObject().SetActive(false); }
bool PauseCommandList::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseCommandList& BuildPauseCommandList(engine::GameObject& canvas, const UiSkin& skin) {
  const float inset = PauseLayout::kPageInset;
  engine::GameObject& page =
      PauseLayout::MakePage(canvas, "PauseCommandList",
                            {2.0f * kSlotWidth + kColumnGap + 2.0f * inset,
                             kRowsPerColumn * kSlotHeight + 2.0f * inset + PauseLayout::kTitleRoom},
                            skin, Define::UiText(Define::UiTextID::Pause_CommandList));
  std::vector<engine::UiText*> slots;
  for (int index = 0; index < PauseCommandList::kSlotCount; ++index) {
    Place place;
    place.anchor = {0.0f, 1.0f};
    // Fills column by column, unlike a row-first grid. Slot 9 is in column 9 / 7 = 1 and row 9 % 7
    // = 2, so it sits 444 right of the inset and 132 below the first row.
    place.position = {inset + static_cast<float>(index / kRowsPerColumn) * (kSlotWidth + kColumnGap),
                      -inset - PauseLayout::kTitleRoom - static_cast<float>(index % kRowsPerColumn) * kSlotHeight};
    place.size = {kSlotWidth, kSlotHeight};
    engine::UiText& slot = UiKit::MakeText(page, "PauseCommandSlot" + std::to_string(index), place,
                                           std::string(CommandManager::kUnknown), UiStyle::kTextLarge, UiStyle::kSand,
                                           engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    slot.setWrap(false);
    slots.push_back(&slot);
  }
  // The size must stay the one the slots are made with above.
  CommandListLines::Warm(UiStyle::kTextLarge);

  auto& list = page.AddComponent<PauseCommandList>();
  list.SetSlots(slots);
  return list;
}

}  // namespace App::scripts::UI
