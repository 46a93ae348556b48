/*
 * Turns the parsed riddle entries into hidden objects on one canvas. For each entry a veil is made
 * first, then either the full text layout or, where the entry holds no sheet, a fixed-size paper
 * with its error. The text layout measures drawings and lines before it makes the paper, because
 * the paper's height depends on both, and then places title, rule, lines and drawings. How wide a
 * single coloured run is stays unknown here: each line hands its runs to a RiddleSheetLine, which
 * sets them side by side once it is shown.
 */
#include "game/ui/riddle/RiddleSheetBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/Nazo.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/riddle/RiddleSheetData.h"
#include "game/ui/riddle/RiddleSheetLine.h"
#include "game/ui/riddle/RiddleSheetRoom.h"
#include "game/utility/EnumNames.h"

namespace App::scripts::UI {
namespace {

using engine::Vec2;

// A place whose pivot is its anchor.
Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size, std::nullopt}; }

constexpr float kMargin = 12.0f * UiStyle::kArtPixel;
constexpr float kTitleSize = UiStyle::kTextTitle;
// Lines are laid out this many times their text size apart: the font's own
// line box is about 1.45 sizes, the rest is air between lines.
constexpr float kLinePitch = 1.6f;
constexpr float kRuleGap = 3.0f * UiStyle::kArtPixel;
constexpr float kRuleHeight = 2.0f * UiStyle::kArtPixel;
constexpr float kRuleWidth = 48.0f * UiStyle::kArtPixel;
constexpr float kBodyGap = 7.0f * UiStyle::kArtPixel;
constexpr float kDrawingGap = 8.0f * UiStyle::kArtPixel;
constexpr float kMinHeight = 600.0f;
constexpr float kErrorWidth = 1320.0f;
constexpr float kErrorHeight = 480.0f;
constexpr Vec2 kShadowOffset{2.0f * UiStyle::kArtPixel, -2.0f * UiStyle::kArtPixel};
constexpr engine::Color kShadow = UiStyle::kInk.WithAlpha(0.45f);

// Whole art pixels, even, so the centred paper starts on a whole art pixel.
float ToArtGrid(float units) {
  // The step is two art pixels, so half the result is still a whole number of them: 301 art pixels
  // become 302, and the centred paper reaches 151 to each side.
  const float step = 2.0f * UiStyle::kArtPixel;
  return std::ceil(units / step) * step;
}

Vec2 DrawingSize(const engine::Sprite& sprite, int scale) {
  const engine::AtlasFrame* frame = sprite.info();
  // A sprite without atlas data counts as zero in size, so the layout goes on without it instead
  // of failing.
  if (frame == nullptr) return {};
  const float pixel = UiStyle::kArtPixel * static_cast<float>(scale);
  return {static_cast<float>(frame->rect.w) * pixel, static_cast<float>(frame->rect.h) * pixel};
}

// A sheet's picture carries no input: the tap that puts the sheet away
// belongs to the message window underneath.
void Inert(engine::GameObject& object) {
  if (auto* image = object.GetComponent<engine::UiImage>()) image->setRaycastTarget(false);
}

// The paper with its shadow and pin, centred on the screen; returns the paper.
engine::GameObject& MakePaper(engine::GameObject& sheet, const std::string& name, Vec2 size, float textSize,
                              const UiSkin& skin) {
  engine::GameObject& shadow =
      UiKit::MakeFill(sheet, name + "Shadow", At({0.5f, 0.5f}, kShadowOffset, size), kShadow).gameObject();
  Inert(shadow);
  engine::GameObject& paper =
      UiKit::MakeFrame(sheet, name + "Paper", At({0.5f, 0.5f}, {}, size), skin, "frame_sheet").gameObject();
  Inert(paper);
  // Setup records where paper and shadow lie now as their home, so both must already be in place.
  sheet.AddComponent<RiddleSheetRoom>().Setup(paper, shadow, textSize);
  UiKit::MakePicture(paper, name + "Pin", {{0.5f, 1.0f}, {0.0f, -UiStyle::kArtPixel}, {}, Vec2{0.5f, 0.5f}},
                     skin.Ui("pic_pin"), 1);
  return paper;
}

// A line of runs under `parent`, its top-left corner at `topLeft` (from the
// parent's top-left corner), `width` wide.
RiddleSheetLine& MakeLine(engine::GameObject& parent, const std::string& name, Vec2 topLeft, float width, float size,
                          const std::vector<RiddleSheetRun>& runs, engine::HorizontalAlign align) {
  const float height = size * kLinePitch;
  engine::GameObject& line = UiKit::MakeElement(parent, name, At({0.0f, 1.0f}, topLeft, {width, height}));
  std::vector<engine::UiText*> texts;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    // Each run starts at the line's left edge with the full width, which is provisional:
    // RiddleSheetLine::Layout later gives it its own x and measured width and keeps only the
    // height.
    engine::UiText& text =
        UiKit::MakeText(line, name + "Run" + std::to_string(index), At({0.0f, 1.0f}, {}, {width, height}),
                        runs[index].text, size, runs[index].color);
    // A run that wrapped would drop below its neighbours and break the line apart.
    text.setWrap(false);
    texts.push_back(&text);
  }
  auto& laidOut = line.AddComponent<RiddleSheetLine>();
  // Setup copies the texts as they stand, placeholders included, so they have to be written before
  // this call.
  laidOut.Setup(texts, align);
  return laidOut;
}

void BuildErrorSheet(engine::GameObject& sheet, const std::string& name, const std::string& error, const UiSkin& skin) {
  // The error's own text size goes along, so the room component reports the size that is really on
  // this paper.
  engine::GameObject& paper = MakePaper(sheet, name, {kErrorWidth, kErrorHeight}, UiStyle::kTextSmall, skin);
  engine::GameObject& text = UiKit::MakeText(paper, name + "Error", {}, error, UiStyle::kTextSmall, UiStyle::kRed,
                                             engine::HorizontalAlign::Left, engine::VerticalAlign::Middle)
                                 .gameObject();
  text.GetComponent<engine::RectTransform>()->Stretch(kMargin);
}

// Distances are counted downwards from the paper's top edge and negated when placed, since y
// points up. All sums are done before the paper is made, which needs its final size at once.
void BuildTextSheet(engine::GameObject& sheet, const std::string& name, const RiddleSheetText& text,
                    const UiSkin& skin) {
  std::vector<engine::Sprite> drawings;
  Vec2 column{};
  for (const RiddleSheetDrawing& drawing : text.drawings) {
    drawings.push_back(skin.Sprite(drawing.atlas, drawing.frame));
    const Vec2 size = DrawingSize(drawings.back(), text.scale);
    column.x = std::max(column.x, size.x);
    // The sprite is already in the list here, so the first drawing adds no gap: three drawings add
    // three heights and two gaps.
    column.y += size.y + (drawings.size() > 1 ? kDrawingGap : 0.0f);
  }
  const float pitch = text.textSize * kLinePitch;
  const float body = pitch * static_cast<float>(text.lines.size());
  // From the top margin to the first line: the title's line, the gap, the rule and the gap under
  // it. The placing of the rule below adds up the same parts, so a change to one belongs in the
  // other.
  const float head = kTitleSize * kLinePitch + kRuleGap + kRuleHeight + kBodyGap;
  const float content = std::max(body, column.y);
  // Width and height are rounded up, so the paper may be slightly larger than the file asks.
  // Height that kMinHeight adds stays empty below the content, which is centred in `content` and
  // not in the paper.
  const Vec2 size{ToArtGrid(text.width), ToArtGrid(std::max(kMinHeight, kMargin + head + content + kMargin))};
  engine::GameObject& paper = MakePaper(sheet, name, size, text.textSize, skin);

  const float inner = size.x - 2.0f * kMargin;
  // The title is split with the same words as the body, so a command word is coloured there too.
  const std::vector<RiddleSheetRun> title = SplitRiddleSheetLine(text.title, text.words, UiStyle::kInk);
  MakeLine(paper, name + "Title", {kMargin, -kMargin}, inner, kTitleSize, title, engine::HorizontalAlign::Center);
  const float ruleTop = kMargin + kTitleSize * kLinePitch + kRuleGap;
  Inert(
      UiKit::MakeFill(paper, name + "Rule", At({0.5f, 1.0f}, {0.0f, -ruleTop}, {kRuleWidth, kRuleHeight}), text.accent)
          .gameObject());

  // The body and the drawings share the space under the title, each centred
  // in its height; the drawings take a column on the right.
  const float contentTop = kMargin + head;
  // Lines do not wrap, so this width is the room a line is aligned in and does not shorten it.
  const float textWidth = inner - (drawings.empty() ? 0.0f : column.x + kDrawingGap);
  // `content` is the larger of both heights, so neither offset is negative. With a body 256 high
  // beside drawings 400 high, the lines start 72 lower and the drawings at the top of the content.
  float lineTop = contentTop + (content - body) * 0.5f;
  for (std::size_t index = 0; index < text.lines.size(); ++index) {
    MakeLine(paper, name + "Line" + std::to_string(index), {kMargin, -lineTop}, textWidth, text.textSize,
             SplitRiddleSheetLine(text.lines[index], text.words, UiStyle::kInk), engine::HorizontalAlign::Left);
    lineTop += pitch;
  }
  float drawingTop = contentTop + (content - column.y) * 0.5f;
  // Drawings narrower than the widest one are centred under each other on this x.
  const float columnCentre = size.x - kMargin - column.x * 0.5f;
  for (std::size_t index = 0; index < drawings.size(); ++index) {
    const Vec2 drawing = DrawingSize(drawings[index], text.scale);
    UiKit::MakePicture(paper, name + "Drawing" + std::to_string(index),
                       {{0.0f, 1.0f}, {columnCentre, -drawingTop}, {}, Vec2{0.5f, 1.0f}}, drawings[index], text.scale);
    drawingTop += drawing.y + kDrawingGap;
  }
}

}  // namespace

// The riddle's value is also its index in the file's entries, which lets BuildRiddleSheets name
// sheets from its loop counter.
std::string RiddleSheetName(int nazo) {
  return "RiddleSheet" + Brindle::Utility::ToString(static_cast<NazoUIManager::Nazo>(nazo));
}

engine::GameObject& BuildRiddleSheet(engine::GameObject& canvas, const std::string& name, const RiddleSheetEntry& entry,
                                     const UiSkin& skin) {
  engine::GameObject& sheet = UiKit::MakeStretched(canvas, name);
  Inert(
      UiKit::MakeFill(sheet, name + "Veil", At({0.5f, 0.5f}, {}, {1920.0f, 1080.0f}), UiStyle::kBackdrop).gameObject());
  if (entry.sheet)
    BuildTextSheet(sheet, name, *entry.sheet, skin);
  else
    BuildErrorSheet(sheet, name, entry.error, skin);
  // Hidden last, when all parts exist. Showing the sheet later enables its lines, which is when
  // they are measured.
  sheet.SetActive(false);
  return sheet;
}

NazoUIManager& BuildRiddleSheets(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "RiddleSheets", UiStyle::kOrderMessage);
  const RiddleSheetFile file = ReadRiddleSheets(skin.ContentFile("sheets.json"));
  std::array<engine::GameObject*, RiddleSheetFile::kCount> sheets{};
  for (std::size_t index = 0; index < sheets.size(); ++index) {
    // An entry that failed gets a sheet as well, so no slot is left null when the array goes to
    // the manager.
    sheets[index] = &BuildRiddleSheet(canvas, RiddleSheetName(static_cast<int>(index)), file.sheets[index], skin);
  }
  auto& manager = canvas.AddComponent<NazoUIManager>();
  manager.SetNazoObjects(sheets);
  return manager;
}

}  // namespace App::scripts::UI
