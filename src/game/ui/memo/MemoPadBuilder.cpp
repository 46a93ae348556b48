/*
 * Assembles the memo pad's object tree in one pass and returns it closed. BuildMemoPad creates
 * canvas, pad, box, paper and drawing area, each parent before its children, and the helpers add
 * the tools, the pen cursor and the help line. What they return is then handed to MemoManager, and
 * after that to MemoKeyPen, which needs the finished manager, navigation group, cursor and help
 * line. The pen button gets its action after that, because the action calls the key pen.
 */
#include "game/ui/memo/MemoPadBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/PointerArea.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonPromptFollower.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/memo/MemoKeyPen.h"
#include "game/ui/memo/MemoManager.h"

namespace App::scripts::UI {
namespace {

using Define::UiTextID;

// Canvas units, on the art-pixel grid. The drawing area is a multiple of 24
// units each way, so its picture (a quarter of its window pixels) covers it
// in whole pixels at every window size the game draws at.
constexpr engine::Vec2 kBoxSize{1872.0f, 1044.0f};
// The paper leaves a margin of 12 units around the drawing area: (1608 - 1584) / 2 and (888 - 864)
// / 2. Change the two sizes together.
constexpr engine::Vec2 kPaperSize{1608.0f, 888.0f};
constexpr engine::Vec2 kAreaSize{1584.0f, 864.0f};
constexpr float kInset = 24.0f;
// Across the box the widths add up exactly: 24 + 1608 (paper) + 24 + 192 (tools) + 24 = 1872. A
// wider tool column needs a narrower paper or a wider box.
constexpr float kToolWidth = 192.0f;
constexpr float kToolHeight = 108.0f;
constexpr float kToolGap = 48.0f;
constexpr float kCursorArm = 36.0f;
constexpr float kCursorThickness = 6.0f;

// Plain pointers to buttons that belong to the scene's objects; MakeTools fills them all before it
// returns. The entry pages[i] is the button of page i, counted from 0.
struct Tools {
  ButtonUI* pen = nullptr;
  ButtonUI* undo = nullptr;
  ButtonUI* redo = nullptr;
  ButtonUI* clear = nullptr;
  std::vector<ButtonUI*> pages;
  ButtonUI* back = nullptr;
};

// The tools stand in a column right of the paper, top to bottom: pen, undo,
// redo, clear, the row of page buttons, and back at the foot.
Tools MakeTools(engine::GameObject& box, const UiSkin& skin) {
  // Anchor and pivot are both the upper right corner, so a position is where the button's own
  // upper right corner goes. Tops lie at -120 - row * 132: row 0 at -120, row 3 at -516, the page
  // row 4 at -648. The first 96 units below the inset stay free.
  const auto slot = [](int row) {
    return Place{{1.0f, 1.0f},
                 {-kInset, -kInset - 96.0f - static_cast<float>(row) * (kToolHeight + kToolGap / 2.0f)},
                 {kToolWidth, kToolHeight},
                 {{1.0f, 1.0f}}};
  };
  Tools tools;
  const auto tool = [&](const char* name, int row, UiTextID caption) {
    return &UiKit::MakeButton(box, name, slot(row), skin, Define::UiText(caption), UiStyle::kTextSmall);
  };
  tools.pen = tool("MemoPenButton", 0, UiTextID::Memo_Pen);
  tools.undo = tool("MemoUndoButton", 1, UiTextID::Memo_Undo);
  tools.redo = tool("MemoRedoButton", 2, UiTextID::Memo_Redo);
  tools.clear = tool("MemoClearButton", 3, UiTextID::Memo_Clear);
  // Splits the column among the page buttons after taking off four art pixels. With an art pixel
  // of 6 units and three pages that is (192 - 24) / 3 = 56 units each.
  const float pageWidth = (kToolWidth - 2.0f * UiStyle::kArtPixel * 2.0f) / static_cast<float>(kMemoPages);
  Place row = slot(4);
  // The pivot is on the right, so moving left by the tool width and back by one page width lines
  // the first button up with the column's left edge. With 56 unit buttons the right edges come to
  // -160, -98 and -36.
  for (int i = 0; i < kMemoPages; ++i) {
    const Place page{
        row.anchor,
        {row.position.x - kToolWidth + pageWidth + static_cast<float>(i) * (pageWidth + 6.0f), row.position.y},
        {pageWidth, kToolHeight},
        row.pivot};
    // Object names count from 0 and captions from 1, so "MemoPageButton0" shows "1".
    tools.pages.push_back(&UiKit::MakeButton(box, "MemoPageButton" + std::to_string(i), page, skin,
                                             std::to_string(i + 1), UiStyle::kTextBody));
  }
  // Anchored to the lower right corner instead of taking a slot, so it stays at the foot however
  // many rows stand above.
  tools.back = &UiKit::MakeButton(box, "MemoBackButton",
                                  {{1.0f, 0.0f}, {-kInset, kInset}, {kToolWidth, kToolHeight}, {{1.0f, 0.0f}}}, skin,
                                  Define::UiText(UiTextID::Memo_Back), UiStyle::kTextSmall);
  return tools;
}

// A cross of two bars, each 36 long and 6 thick, centred on one parent so that moving the parent
// moves both. As a child of the drawing area it is placed in the area's own units. It starts
// hidden.
engine::RectTransform& MakeCursor(engine::GameObject& area) {
  engine::GameObject& cursor = UiKit::MakeElement(area, "MemoPenCursor", {{0.5f, 0.5f}, {}, {kCursorArm, kCursorArm}});
  UiKit::MakeFill(cursor, "MemoPenCursorAcross", {{0.5f, 0.5f}, {}, {kCursorArm, kCursorThickness}}, UiStyle::kInk);
  UiKit::MakeFill(cursor, "MemoPenCursorDown", {{0.5f, 0.5f}, {}, {kCursorThickness, kCursorArm}}, UiStyle::kInk);
  cursor.SetActive(false);
  return *cursor.GetComponent<engine::RectTransform>();
}

engine::GameObject& MakeHelp(engine::GameObject& box) {
  const std::string help = Define::UiText(UiTextID::Memo_PenHelp);
  engine::UiText& text = UiKit::MakeText(
      box, "MemoPenHelp", {{0.0f, 1.0f}, {420.0f, -kInset}, {1100.0f, 72.0f}, {{0.0f, 1.0f}}}, help,
      UiStyle::kTextSmall, UiStyle::kPaper, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  // The follower gets the unformatted help text along with the text object. It sits on the box,
  // not on the help line, whose own object is switched off in the next step.
  box.AddComponent<ButtonPromptFollower>().AddText(text, help);
  text.gameObject().SetActive(false);
  return text.gameObject();
}

}  // namespace

MemoManager& BuildMemoPad(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "MemoCanvas", UiStyle::kOrderMemo);
  engine::GameObject& pad = UiKit::MakeStretched(canvas, "MemoPad");
  UiKit::MakeStretched(pad, "MemoBackdrop").AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  engine::GameObject& box =
      UiKit::MakeFrame(pad, "MemoPadBox", {{0.5f, 0.5f}, {}, kBoxSize}, skin, "frame_window").gameObject();
  UiKit::MakeText(box, "MemoTitle", {{0.0f, 1.0f}, {kInset * 2.0f, -kInset}, {360.0f, 72.0f}, {{0.0f, 1.0f}}},
                  Define::UiText(UiTextID::Memo_Title), UiStyle::kTextLarge, UiStyle::kPaper,
                  engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  engine::GameObject& paper =
      UiKit::MakeFrame(box, "MemoPaper", {{0.0f, 0.0f}, {kInset, kInset}, kPaperSize, {{0.0f, 0.0f}}}, skin,
                       "frame_paper")
          .gameObject();
  engine::GameObject& area = UiKit::MakeElement(paper, "MemoDrawingArea", {{0.5f, 0.5f}, {}, kAreaSize});
  auto& image = area.AddComponent<engine::UiImage>();
  image.setColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  auto& touch = area.AddComponent<engine::PointerArea>();
  engine::RectTransform& cursor = MakeCursor(area);
  const Tools tools = MakeTools(box, skin);
  engine::GameObject& help = MakeHelp(box);

  // The group sits on the pad, so it goes inactive with it. The highlight starts on the pen
  // button.
  auto& navigation = pad.AddComponent<engine::UiNavigationGroup>();
  navigation.setFirst(tools.pen->button());
  pad.AddComponent<engine::UiOverlay>();
  // The manager sits on the canvas, not on the pad, so hiding the pad does not deactivate the
  // manager's own object.
  auto& memo = canvas.AddComponent<MemoManager>();
  // Matched by position, and not in the column's order: back, clear, undo, redo. These four have
  // the same type, so a swapped pair would still compile and wire the wrong button.
  memo.Setup({pad, *area.GetComponent<engine::RectTransform>(), image, touch, *tools.back, *tools.clear, *tools.undo,
              *tools.redo, tools.pages});
  auto& keyPen = pad.AddComponent<MemoKeyPen>();
  keyPen.Setup({memo, navigation, cursor, help});
  // The lambda refers to the component on the pad, not to a local object, so it stays usable after
  // this function returns.
  tools.pen->Setup([&keyPen] { keyPen.TakePen(); });
  pad.SetActive(false);
  return memo;
}

}  // namespace App::scripts::UI
