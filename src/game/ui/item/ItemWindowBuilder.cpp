/*
 * Lays out the item window: a veil and a panel, then the title, back button, empty text, arrows, a
 * row of slots and one riddle sheet for each slot. Sizes are given in art pixels, and Room
 * computes the one rectangle that the title, texts, arrows, slots and sheets align to.
 * BuildItemWindow gathers the parts with icons and sheets in the same slot order, attaches them to
 * an ItemWindowUI and returns it hidden.
 */
#include "game/ui/item/ItemWindowBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/Flag.h"
#include "game/system/Nazo.h"
#include "game/system/TextTable.h"
#include "game/ui/item/ItemIconUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/riddle/RiddleSheetBuilder.h"
#include "game/ui/riddle/RiddleSheetData.h"
#include "game/ui/riddle/RiddleSheetRoom.h"

namespace App::scripts::UI {
namespace {

using engine::Vec2;

// A place whose pivot is its anchor.
Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size, std::nullopt}; }

constexpr float kPixel = UiStyle::kArtPixel;
// One slot for each riddle sheet, so that icons and sheets pair up by index.
constexpr int kSlots = NazoUIManager::kSheetCount;
// The panel covers the screen; the left menu is drawn over its left edge, so
// nothing of the window lies under the menu's column and its memo button.
constexpr Vec2 kPanelSize{312.0f * kPixel, 172.0f * kPixel};
constexpr float kMenuColumn = 39.0f * kPixel;  // from the panel's left edge
constexpr float kMargin = 4.0f * kPixel;
constexpr float kTitleHeight = 12.0f * kPixel;
constexpr Vec2 kBackButton{40.0f * kPixel, 12.0f * kPixel};
constexpr float kSlot = 20.0f * kPixel;
constexpr float kSlotGap = 2.0f * kPixel;
// How far the focus frame reaches past the slot on each side: a slot of 20 art pixels gets a frame
// of 24.
constexpr float kFocusOutset = 2.0f * kPixel;
constexpr Vec2 kArrowButton{16.0f * kPixel, 32.0f * kPixel};
constexpr float kGap = 2.0f * kPixel;
constexpr Vec2 kCanvasCentre{960.0f, 540.0f};

// The last slot has no gap after it: three slots, for example, would take 3 * 20 + 2 * 2 = 64 art
// pixels.
float RowWidth() { return kSlots * kSlot + (kSlots - 1) * kSlotGap; }

// The room the large pictures share, from the panel's centre: between the
// arrows, under the title and over the row of slots, which is centred under it.
struct PictureRoom {
  Vec2 centre;
  Vec2 size;
};

// In art pixels from the panel's centre, left is -156 + 39 + 16 + 2 = -99 and right is 156 - 4 -
// 16 - 2 = 134; top is 68 and bottom -56. The room is therefore 233 x 124 around (17.5, 6), off
// centre to the right because the menu column is wider than the right margin.
PictureRoom Room() {
  const float left = -kPanelSize.x * 0.5f + kMenuColumn + kArrowButton.x + kGap;
  const float right = kPanelSize.x * 0.5f - kMargin - kArrowButton.x - kGap;
  const float top = kPanelSize.y * 0.5f - kMargin - kTitleHeight - kGap;
  const float bottom = -kPanelSize.y * 0.5f + kMargin + kSlot + 2.0f * kFocusOutset + kGap;
  return {{(left + right) * 0.5f, (top + bottom) * 0.5f}, {right - left, top - bottom}};
}

// The slot's sheet: the riddle whose item the slot holds.
int SheetOfSlot(int slot) {
  // Relies on the item flags following one another in slot order from Item00_DelRock; slot 2 is
  // the flag two after it. ToNazo then gives the riddle, whose number need not equal the slot's.
  const auto flag = static_cast<Define::Flag>(static_cast<int>(Define::Flag::Item00_DelRock) + slot);
  return static_cast<int>(NazoUIManager::ToNazo(flag));
}

// Sprite names carry two digits, so slot 7 asks for "item_07" while 12 stays as it is.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

ItemIconUI& MakeSlot(engine::GameObject& panel, int slot, float x, const UiSkin& skin) {
  const std::string name = "ItemIcon" + std::to_string(slot);
  // Raised by the outset so that the slot sits in the middle of its frame: the frame spans 4 to 28
  // art pixels above the panel's bottom edge, the slot 6 to 26.
  const Vec2 place{x, kMargin + kFocusOutset};
  const Vec2 ring{kSlot + 2.0f * kFocusOutset, kSlot + 2.0f * kFocusOutset};
  engine::UiImage& frame = UiKit::MakeFrame(panel, name + "Frame", {{0.5f, 0.0f}, {x, kMargin}, ring, Vec2{0.5f, 0.0f}},
                                            skin, "frame_focus");
  frame.setRaycastTarget(false);
  ButtonUI& button = UiKit::MakeButton(panel, name, {{0.5f, 0.0f}, place, {kSlot, kSlot}, Vec2{0.5f, 0.0f}}, skin, "");
  engine::UiImage& picture = UiKit::MakePicture(button.gameObject(), name + "Picture", At({0.5f, 0.5f}, {}, {}),
                                                skin.Ui("item_" + TwoDigits(slot)));
  picture.setRaycastTarget(false);
  // The icon component lives on the button's object, while the frame is a sibling made earlier, so
  // that the button lies over it.
  auto& icon = button.gameObject().AddComponent<ItemIconUI>();
  icon.Attach(frame.gameObject(), picture.gameObject(), button);
  return icon;
}

ButtonUI& MakeArrow(engine::GameObject& panel, const std::string& name, float side, const UiSkin& skin,
                    std::string_view arrow) {
  const PictureRoom room = Room();
  // The left arrow keeps clear of the menu column, the right one only of the margin. Their centres
  // come to -(156 - 39 - 8) = -109 and 156 - 4 - 8 = 144 art pixels, which leaves kGap between
  // each arrow and the picture room.
  const float inner = side < 0.0f ? kMenuColumn : kMargin;
  const float x = side * (kPanelSize.x * 0.5f - inner - kArrowButton.x * 0.5f);
  ButtonUI& button = UiKit::MakeButton(panel, name, At({0.5f, 0.5f}, {x, room.centre.y}, kArrowButton), skin, "");
  UiKit::MakePicture(button.gameObject(), name + "Arrow", At({0.5f, 0.5f}, {0.0f, kPixel}, {}), skin.Ui(arrow), 2)
      .setRaycastTarget(false);
  return button;
}

// Slot `slot`'s sheet as the talks show it, without the veil of its own, in the picture room.
engine::GameObject& MakeSheet(engine::GameObject& window, int slot, const RiddleSheetFile& file, const UiSkin& skin) {
  // The file's sheets are indexed by riddle, not by slot.
  const RiddleSheetEntry& entry = file.sheets[static_cast<std::size_t>(SheetOfSlot(slot))];
  engine::GameObject& sheet = BuildRiddleSheet(window, "ItemSheet" + std::to_string(slot), entry, skin);
  // The window has a veil behind its panel already. The sheet's own is found by the end of its
  // name, so renaming it in the sheet builder would bring it back here.
  for (engine::GameObject* part : sheet.children()) {
    if (part->name().ends_with("Veil")) part->SetActive(false);
  }
  if (auto* room = sheet.GetComponent<RiddleSheetRoom>()) {
    const PictureRoom picture = Room();
    const Vec2 paper = room->PaperSize();
    // The tighter side decides and the paper is never enlarged: one twice as wide as the room but
    // no taller gets 0.5, and one that fits keeps 1.
    const float scale = std::min({1.0f, picture.size.x / paper.x, picture.size.y / paper.y});
    // Room counts from the panel's centre, which is also the canvas centre, so adding (960, 540)
    // turns its centre into a canvas position.
    room->PlaceAt(kCanvasCentre + picture.centre, scale);
  }
  return sheet;
}

}  // namespace

ItemWindowUI& BuildItemWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "ItemWindowCanvas", UiStyle::kOrderItem);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "ItemWindow");
  UiKit::MakeFill(window, "ItemWindowVeil", At({0.5f, 0.5f}, {}, {1920.0f, 1080.0f}), UiStyle::kBackdrop);
  engine::GameObject& panel =
      UiKit::MakeFrame(window, "ItemWindowPanel", At({0.5f, 0.5f}, {}, kPanelSize), skin, "frame_window").gameObject();
  UiKit::MakeText(panel, "ItemWindowTitle",
                  At({0.5f, 1.0f}, {Room().centre.x, -kMargin}, {Room().size.x, kTitleHeight}),
                  Define::UiText(Define::UiTextID::Item_Title), UiStyle::kTextTitle, UiStyle::kPaper,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  ButtonUI& back = UiKit::MakeButton(panel, "ItemWindowBackButton", At({1.0f, 1.0f}, {-kMargin, -kMargin}, kBackButton),
                                     skin, Define::UiText(Define::UiTextID::Item_Back));
  const PictureRoom room = Room();
  engine::GameObject& empty =
      UiKit::MakeText(panel, "ItemWindowEmpty", At({0.5f, 0.5f}, room.centre, room.size),
                      Define::UiText(Define::UiTextID::Item_Empty), UiStyle::kTextBody, UiStyle::kPaper,
                      engine::HorizontalAlign::Center, engine::VerticalAlign::Middle)
          .gameObject();

  ItemWindowUI::Parts parts;
  parts.back = &back;
  parts.left = &MakeArrow(panel, "ItemWindowLeftButton", -1.0f, skin, "pic_arrow_left");
  parts.right = &MakeArrow(panel, "ItemWindowRightButton", 1.0f, skin, "pic_arrow_right");
  parts.empty = &empty;
  for (int slot = 0; slot < kSlots; ++slot) {
    // The centre of a slot: half a row left of the room's centre, half a slot back in, then 22 art
    // pixels for each step. With three slots that would be -22, 0 and 22 from the room's centre.
    const float x = Room().centre.x - RowWidth() * 0.5f + kSlot * 0.5f + static_cast<float>(slot) * (kSlot + kSlotGap);
    parts.icons.push_back(&MakeSlot(panel, slot, x, skin));
  }
  const RiddleSheetFile file = ReadRiddleSheets(skin.ContentFile("sheets.json"));
  // The sheets are children of the window made after the panel, so they lie over it.
  for (int slot = 0; slot < kSlots; ++slot) parts.items.push_back(&MakeSheet(window, slot, file, skin));

  // The window reads its own keys; the left menu beside it keeps its clicks.
  window.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::Pointer);
  auto& ui = window.AddComponent<ItemWindowUI>();
  ui.Attach(parts);
  window.SetActive(false);
  return ui;
}

}  // namespace App::scripts::UI
