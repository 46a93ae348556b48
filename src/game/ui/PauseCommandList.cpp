/*
 * Lays out the hidden command page once and refills its slots from the command registry at each
 * opening. The builder makes the slots with the placeholder text, asks for the glyphs of the
 * command names ahead of time and hands the slots to the component, which keeps weak references to
 * them. Open pairs texts with slots purely by index, so the registry's list order is the order on
 * screen.
 */
#include "game/ui/PauseCommandList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/UiText.h"
#include "game/system/CommandManager.h"
#include "game/system/PlayerName.h"
#include "game/ui/PauseLayout.h"
#include "game/ui/UiKit.h"

namespace App::scripts::UI {
namespace {

using App::scripts::System::CommandManager;

constexpr int kRowsPerColumn = 7;
constexpr float kSlotWidth = 372.0f;
constexpr float kSlotHeight = 66.0f;
constexpr float kColumnGap = 72.0f;

// The colour is chosen by comparing the text with the placeholder, so a slot needs no separate
// learned flag: the placeholder is sand, any other text is paper.
engine::Color ColourOf(const std::string& text) {
  return text == CommandManager::kUnknown ? UiStyle::kSand : UiStyle::kPaper;
}

}  // namespace

// Clearing first lets a second call replace the slots instead of appending to them. The pointers
// are dereferenced and must not be null.
void PauseCommandList::SetSlots(const std::vector<engine::UiText*>& slots) {
  CommandList_.clear();
  for (engine::UiText* slot : slots) CommandList_.push_back(UiKit::RefTo(*slot));
}

void PauseCommandList::Open() {
  if (const CommandManager* commands = CommandManager::I()) {
    const std::vector<std::string> texts = commands->GetList();
    if (texts.size() != CommandList_.size()) {
      engine::Log::Errorf("[PauseCommandList] {} commands for {} slots", texts.size(), CommandList_.size());
    }
    // Bounded by both sizes after a mismatch: surplus slots keep their texts and surplus commands
    // are not shown.
    for (std::size_t index = 0; index < CommandList_.size() && index < texts.size(); ++index) {
      if (engine::UiText* slot = CommandList_[index].get()) {
        slot->setText(texts[index]);
        slot->setColor(ColourOf(texts[index]));
      }
    }
  } else {
    engine::Log::Error("[PauseCommandList] no CommandManager in the scene: the slots keep their last texts");
  }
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
                            skin, "コマンド");
  std::vector<engine::UiText*> slots;
  for (int index = 0; index < PauseCommandList::kSlotCount; ++index) {
    Place place;
    place.anchor = {0.0f, 1.0f};
    // Slots fill downwards, then to the right. Index 9 gives column 9 / 7 = 1 and row 9 % 7 = 2,
    // so x = 60 + 444 = 504 and y = -60 - 48 - 132 = -240, measured from the page's top left
    // corner.
    place.position = {inset + static_cast<float>(index / kRowsPerColumn) * (kSlotWidth + kColumnGap),
                      -inset - PauseLayout::kTitleRoom - static_cast<float>(index % kRowsPerColumn) * kSlotHeight};
    place.size = {kSlotWidth, kSlotHeight};
    engine::UiText& slot = UiKit::MakeText(page, "PauseCommandSlot" + std::to_string(index), place,
                                           std::string(CommandManager::kUnknown), UiStyle::kTextLarge, UiStyle::kSand,
                                           engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    slot.setWrap(false);
    slots.push_back(&slot);
  }
  // Every command's name, so the first opening after learning one does not wait for glyphs.
  for (const auto& entry : Brindle::Utility::EnumTable<CommandManager::Command>()) {
    if (entry.value == CommandManager::Command::NONE) continue;
    UiKit::WarmText(CommandManager::DisplayText(entry.value, System::PlayerName::Get()), UiStyle::kTextLarge);
  }

  auto& list = page.AddComponent<PauseCommandList>();
  list.SetSlots(slots);
  return list;
}

}  // namespace App::scripts::UI
