/*
 * Builds two parts of the ending's canvas UI and returns the component that drives each. The
 * illustration builder turns a table of atlas loops into sprite lists and hands them to
 * EndingSprite with a frame and a picture. The sharing builder lays out the result ribbon and
 * links SNSScreenShotManager to the share window through a callback. In both, the visible parts
 * start hidden while the component sits on the canvas above them, so hiding them does not switch
 * it off.
 */
#include "game/ui/ending/EndingWindows.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ending/EndingSprite.h"
#include "game/ending/SNSScreenShotManager.h"
#include "game/system/PlayerName.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Each illustration is 80x45 pixels, drawn 2 art pixels a pixel: 960x540 on the canvas.
constexpr int kPictureScale = 2;
// Sizes only the frame; the picture itself is sized by kPictureScale, so the two have to change
// together.
constexpr engine::Vec2 kPictureSize{960.0f, 540.0f};
constexpr float kPictureCentreY = 96.0f;  // above the middle, clear of the talk below
constexpr float kFrameMargin = 30.0f;

struct LoopArt {
  const char* name;
  int frames;
  float interval;
};
// In EndingSprite's order: solo, repair, second repair.
constexpr LoopArt kLoops[] = {{"ending_solo", 4, 0.3f}, {"ending_repair", 4, 0.25f}, {"ending_repair2", 4, 0.2f}};

// Frame names are the art's name plus a number from 0: "ending_solo" with 4 frames looks up
// ending_solo_0 to ending_solo_3.
EndingSprite::Param LoopOf(const UiSkin& skin, const LoopArt& art) {
  EndingSprite::Param param;
  for (int frame = 0; frame < art.frames; ++frame) {
    param.spriteList_.push_back(skin.Ui(std::string(art.name) + "_" + std::to_string(frame)));
  }
  param.interval_ = art.interval;
  return param;
}

}  // namespace

EndingSprite& BuildEndingSprite(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "EndingPictureCanvas", UiStyle::kOrderEndingPicture);
  // 960x540 with a margin of 30 on each side gives a frame of 1020x600.
  const engine::Vec2 framed = kPictureSize + engine::Vec2{2.0f * kFrameMargin, 2.0f * kFrameMargin};
  engine::UiImage& background = UiKit::MakeFrame(canvas, "EndingPictureBG",
                                                 {{0.5f, 0.5f}, {0.0f, kPictureCentreY}, framed}, skin, "frame_window");
  std::vector<EndingSprite::Param> loops;
  for (const LoopArt& art : kLoops) loops.push_back(LoopOf(skin, art));
  // The picture starts on the first frame of the first loop, read here because the loops are moved
  // away below. kLoops therefore needs at least one loop with at least one frame.
  engine::UiImage& picture =
      UiKit::MakePicture(canvas, "EndingPicture", {{0.5f, 0.5f}, {0.0f, kPictureCentreY}, {}, {}},
                         loops.front().spriteList_.front(), kPictureScale);
  background.gameObject().SetActive(false);
  picture.gameObject().SetActive(false);
  auto& sprite = canvas.AddComponent<EndingSprite>();
  sprite.SetParts(picture, background, std::move(loops));
  return sprite;
}

namespace {

constexpr engine::Vec2 kRibbonSize{1320.0f, 300.0f};
constexpr float kRibbonBottom = 36.0f;

}  // namespace

App::scripts::Ending::SNSScreenShotManager& BuildResultSharing(engine::Scene& scene, const UiSkin& skin,
                                                               ShareWindowUI& shareWindow) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "ResultCanvas", UiStyle::kOrderResult);
  engine::GameObject& overlay = UiKit::MakeStretched(canvas, "ResultOverlay");
  engine::GameObject& ribbon =
      UiKit::MakeFrame(overlay, "ResultRibbon", {{0.5f, 0.0f}, {0.0f, kRibbonBottom}, kRibbonSize, {{0.5f, 0.0f}}},
                       skin, "frame_window")
          .gameObject();
  // 1320 / 2 - 72 = 588 wide and 300 - 72 = 228 high. The left texts start 72 in and the clear
  // time ends 72 from the right, so both columns stop at the ribbon's middle, 660, without
  // overlapping.
  const engine::Vec2 half{kRibbonSize.x / 2.0f - 72.0f, kRibbonSize.y - 72.0f};
  UiKit::MakeText(ribbon, "ResultGameName", {{0.0f, 1.0f}, {72.0f, -36.0f}, {half.x, 72.0f}, {{0.0f, 1.0f}}},
                  "Tinkerlight", UiStyle::kTextLarge, UiStyle::kYellow);
  // The name is read once, while building; nothing here refreshes it if it changes afterwards.
  UiKit::MakeText(ribbon, "ResultNameText", {{0.0f, 0.0f}, {72.0f, 36.0f}, {half.x, 84.0f}, {{0.0f, 0.0f}}},
                  System::PlayerName::Get(), UiStyle::kTextTitle, UiStyle::kPaper);
  engine::UiText& clearTime = UiKit::MakeText(
      ribbon, "ResultClearTimeText", {{1.0f, 0.5f}, {-72.0f, 0.0f}, half, {{1.0f, 0.5f}}}, "", UiStyle::kTextTitle,
      UiStyle::kPaper, engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  overlay.SetActive(false);

  auto& sns = canvas.AddComponent<App::scripts::Ending::SNSScreenShotManager>();
  sns.SetParts(overlay, clearTime);
  // The callback holds a reference that can come back null instead of a plain one, so sharing
  // after the window is gone does nothing.
  sns.SetShareSheet([window = UiKit::RefTo(shareWindow)](const std::string& text, const std::string& link,
                                                         const std::filesystem::path& image) {
    if (ShareWindowUI* share = window.get()) share->Open(text, link, image);
  });
  return sns;
}

}  // namespace App::scripts::UI
