/*
 * Lays out the pause menu's page of character cards and runs it. BuildPauseCharaList makes the
 * page and its cards, then adds the component and hands it the name texts, the player's card and
 * the portraits' frame names. Names are written during that build, while the sprites wait for the
 * first Open. The component keeps weak references to the widgets, so a portrait or player's card
 * that no longer exists is passed over.
 */
#include "game/ui/pause/PauseCharaListUI.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/PlayerName.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/pause/PauseLayout.h"

namespace App::scripts::UI {
namespace {

using Define::TextID;

struct Villager {
  TextID name;
  const char* portrait;  // the standing frame of the characters atlas
};

// The list's order; the player comes last.
constexpr std::array<Villager, PauseCharaListUI::kNameCount - 1> kVillagers{{
    {TextID::Npc02_Name, "aria_down_0"},
    {TextID::Npc03_Name, "cain_down_0"},
    {TextID::Npc06_Name, "zect_down_0"},
    {TextID::Npc07_Name, "navy_down_0"},
    {TextID::Npc08_Name, "glen_down_0"},
    {TextID::Npc04_Name, "jade_down_0"},
    {TextID::Npc05_Name, "noah_down_0"},
    {TextID::Npc09_Name, "lily_down_0"},
    {TextID::Npc00_Name, "vuva_down_0"},
}};
constexpr const char* kPlayerPortrait = "player_down_0";

constexpr int kColumns = 5;
constexpr float kCardWidth = 264.0f;
constexpr float kCardHeight = 276.0f;
constexpr float kCardGap = 24.0f;
constexpr float kNameHeight = 60.0f;
// The characters' standing frames are 16x24 pixels.
constexpr engine::Vec2 kPortraitSize{16.0f * UiStyle::kArtPixel, 24.0f * UiStyle::kArtPixel};

// Any index past the villagers gives the player's name. With nine villagers, 0 to 8 read the table
// and 9 is the player.
std::string NameOf(std::size_t index) {
  if (index < kVillagers.size()) return std::string(Define::ToText(kVillagers[index].name));
  return System::PlayerName::Get();
}

}  // namespace

void PauseCharaListUI::SetParts(const std::vector<engine::UiText*>& names, engine::GameObject& player) {
  // A wrong count is only logged; the texts that were given are still filled in order. The
  // pointers themselves must not be null.
  if (names.size() != static_cast<std::size_t>(kNameCount)) {
    engine::Log::Errorf("[PauseCharaListUI] \"{}\" has {} name texts for the {} names of the list", gameObject().name(),
                        names.size(), kNameCount);
  }
  NameList_.clear();
  for (std::size_t index = 0; index < names.size(); ++index) {
    names[index]->setText(NameOf(index));
    NameList_.push_back(UiKit::RefTo(*names[index]));
  }
  Player_ = player.weakRef();
  player.SetActive(false);
}

// Keeps its own copy of the skin, because the sprites are looked up later, in Open, when the
// caller's reference may be gone.
void PauseCharaListUI::SetPortraits(const UiSkin& skin, std::vector<Portrait> portraits) {
  skin_.emplace(skin);
  portraits_.clear();
  for (Portrait& portrait : portraits)
    portraits_.emplace_back(UiKit::RefTo(*portrait.image), std::move(portrait.frame));
}

// The stored skin doubles as the "still to draw" mark: it is empty before SetPortraits and again
// after the first draw, so later calls return at once.
void PauseCharaListUI::DrawPortraits() {
  if (!skin_) return;
  for (const auto& [image, frame] : portraits_) {
    if (engine::UiImage* picture = image.get()) picture->setSprite(skin_->Sprite("characters", frame));
  }
  skin_.reset();
}

void PauseCharaListUI::AddPlayer() {
  if (engine::GameObject* player = Player_.get()) player->SetActive(true);
}

// Asks for the card's own flag rather than the hierarchy's, so the answer stays true while the
// page itself is closed.
bool PauseCharaListUI::IsPlayerShown() const {
  const engine::GameObject* player = Player_.get();
  return player != nullptr && player->activeSelf();
}

void PauseCharaListUI::Open() {
  // The sprites are set before the page turns active, so it does not appear with empty portraits.
  DrawPortraits();
  gameObject().SetActive(true);
}
void PauseCharaListUI::Close() { gameObject().SetActive(false); }
bool PauseCharaListUI::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseCharaListUI& BuildPauseCharaList(engine::GameObject& canvas, const UiSkin& skin) {
  // Division rounded up: 10 names in 5 columns give (10 + 5 - 1) / 5 = 2 rows, and an eleventh
  // name would start a third.
  constexpr int rows = (PauseCharaListUI::kNameCount + kColumns - 1) / kColumns;
  const float inset = PauseLayout::kPageInset;
  // The gaps lie only between cards, hence one fewer than the columns or rows. Five columns need 5
  // * 264 + 4 * 24 = 1416 plus the inset on both sides.
  engine::GameObject& page =
      PauseLayout::MakePage(canvas, "PauseCharaList",
                            {kColumns * kCardWidth + (kColumns - 1) * kCardGap + 2.0f * inset,
                             rows * kCardHeight + (rows - 1) * kCardGap + 2.0f * inset + PauseLayout::kTitleRoom},
                            skin, Define::UiText(Define::UiTextID::Pause_CharaList));

  std::vector<engine::UiText*> names;
  std::vector<PauseCharaListUI::Portrait> portraits;
  engine::GameObject* player = nullptr;
  for (int index = 0; index < PauseCharaListUI::kNameCount; ++index) {
    const auto entry = static_cast<std::size_t>(index);
    const bool isPlayer = entry == kVillagers.size();
    Place cardPlace;
    cardPlace.anchor = {0.0f, 1.0f};
    // Fills row by row from the page's top left, with y going down as negative. Card 7 is in
    // column 2 of row 1, so it sits 2 * 288 = 576 right of the inset and 300 below the first row.
    cardPlace.position = {
        inset + static_cast<float>(index % kColumns) * (kCardWidth + kCardGap),
        -inset - PauseLayout::kTitleRoom - static_cast<float>(index / kColumns) * (kCardHeight + kCardGap)};
    cardPlace.size = {kCardWidth, kCardHeight};
    const std::string number = std::to_string(index);
    engine::GameObject& card =
        UiKit::MakeFrame(page, "PauseCharaCard" + number, cardPlace, skin, "frame_paper").gameObject();

    Place portraitPlace;
    portraitPlace.anchor = {0.5f, 1.0f};
    // The pivot matches the anchor, so the portrait hangs from the card's top edge, four art
    // pixels down, whatever its size.
    portraitPlace.pivot = engine::Vec2{0.5f, 1.0f};
    portraitPlace.position = {0.0f, -UiStyle::kArtPixel * 4.0f};
    portraitPlace.size = kPortraitSize;
    auto& portrait =
        UiKit::MakeElement(card, "PauseCharaPortrait" + number, portraitPlace).AddComponent<engine::UiImage>();
    portrait.setRaycastTarget(false);
    portraits.push_back({&portrait, isPlayer ? kPlayerPortrait : kVillagers[entry].portrait});

    Place namePlace;
    namePlace.anchor = {0.5f, 0.0f};
    namePlace.pivot = engine::Vec2{0.5f, 0.0f};
    namePlace.position = {0.0f, UiStyle::kArtPixel * 4.0f};
    namePlace.size = {kCardWidth - UiStyle::kArtPixel * 8.0f, kNameHeight};
    engine::UiText& name =
        UiKit::MakeText(card, "PauseCharaName" + number, namePlace, NameOf(entry), UiStyle::kTextLarge, UiStyle::kInk,
                        engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    name.setWrap(false);
    names.push_back(&name);
    // The last index is the one past the villagers, so this is set before the loop ends and can be
    // dereferenced below.
    if (isPlayer) player = &card;
  }

  auto& list = page.AddComponent<PauseCharaListUI>();
  list.SetParts(names, *player);
  list.SetPortraits(skin, std::move(portraits));
  return list;
}

}  // namespace App::scripts::UI
