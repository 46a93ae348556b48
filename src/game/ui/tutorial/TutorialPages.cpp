/*
 * Builds the tutorial canvas: a backdrop, one object per tutorial with its pages as children, and
 * the manager that plays them. BuildTutorials loads or is given a book, filters it with ShownPages
 * and passes each list to BuildTutorial, which makes the pages with BuildPage and then adds the
 * controller. Each page has its own ButtonPromptFollower, which receives the texts and control
 * pictures that depend on the device in use. Pages, tutorials and backdrop all start hidden, and
 * playing a tutorial switches them on.
 */
#include "game/ui/tutorial/TutorialPages.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonPromptFollower.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/tutorial/TutorialController.h"

namespace App::scripts::UI {
namespace {

using Tutorial::TutorialController;
using Tutorial::TutorialManager;
using Tutorial::TutorialPageText;
using Tutorial::TutorialPicture;

constexpr float kPixel = UiStyle::kArtPixel;
// A page: 220 x 140 art pixels in the middle of the screen; the heading on
// top, the picture area (200 x 50) under it, the explanation below, and the
// page mark and the hint along the bottom.
constexpr engine::Vec2 kPageSize{220.0f * kPixel, 140.0f * kPixel};
constexpr float kMargin = 8.0f * kPixel;
constexpr float kInnerWidth = kPageSize.x - 2.0f * 10.0f * kPixel;
// These two stay in art pixels, unlike the sizes above, because Size multiplies by kPixel; scaling
// them here as well would scale them twice.
constexpr engine::Vec2 kConsoleSize{56.0f, 14.0f};  // art pixels
constexpr engine::Vec2 kLabelSize{40.0f, 10.0f};

struct Ink {
  engine::Color heading;
  engine::Color body;
  engine::Color footer;
};

Ink InkFor(const TutorialPageText& page) {
  if (page.frame == "frame_window") return {UiStyle::kYellow, UiStyle::kPaper, UiStyle::kSand};
  return {UiStyle::kInk, UiStyle::kInk, UiStyle::kShade};
}

// `bare` is the colour for text lying directly on the page, used when there is no frame of its own
// behind it.
engine::Color TextOn(const std::string& frame, engine::Color bare) {
  if (frame.empty()) return bare;
  return frame == "frame_paper" || frame == "frame_button" ? UiStyle::kInk : UiStyle::kPaper;
}

// Each side falls back on its own: a label with width 80 and no height becomes 80 x 10 art pixels.
engine::Vec2 Size(engine::Vec2 artPixels, engine::Vec2 fallback) {
  return {(artPixels.x > 0.0f ? artPixels.x : fallback.x) * kPixel,
          (artPixels.y > 0.0f ? artPixels.y : fallback.y) * kPixel};
}

// A sprite centred on `centre`, its lower-left corner on a whole art pixel.
void AddSprite(engine::GameObject& area, const std::string& name, engine::Vec2 centre, const TutorialPicture& picture,
               const UiSkin& skin) {
  const engine::Sprite sprite = skin.Sprite(picture.atlas, picture.frame);
  const float pixel = kPixel * static_cast<float>(picture.scale);
  // The halves are rounded down in sprite pixels before scaling. A frame 15 wide at scale 1 starts
  // 7 art pixels left of the centre, not 7.5, which would put it between pixels. Without frame
  // info the half stays zero and the corner itself sits on the centre.
  engine::Vec2 half{};
  if (const engine::AtlasFrame* frame = sprite.info()) {
    half = {std::floor(static_cast<float>(frame->rect.w) / 2.0f) * pixel,
            std::floor(static_cast<float>(frame->rect.h) / 2.0f) * pixel};
  }
  UiKit::MakePicture(area, name, {{0.5f, 0.5f}, centre - half, {}, engine::Vec2{0.0f, 0.0f}}, sprite, picture.scale);
}

// A text in a box, framed or bare, written for the device in use.
void AddBoxedText(engine::GameObject& area, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                  const std::string& frame, const std::string& text, engine::Color bare, engine::HorizontalAlign align,
                  const UiSkin& skin, ButtonPromptFollower& prompts) {
  const Place place{{0.5f, 0.5f}, centre, size, std::nullopt};
  engine::GameObject& box = frame.empty() ? UiKit::MakeElement(area, name, place)
                                          : UiKit::MakeFrame(area, name, place, skin, frame).gameObject();
  engine::UiText& label = UiKit::MakeText(box, name + "Text", {}, "", UiStyle::kTextBody, TextOn(frame, bare), align,
                                          engine::VerticalAlign::Middle);
  // A framed text is inset by 4 art pixels to keep it off the border; a bare one fills its box.
  label.gameObject().GetComponent<engine::RectTransform>()->Stretch(frame.empty() ? 0.0f : 4.0f * kPixel);
  // The label is made blank and the follower is given the text, since prompts such as "{A}" depend
  // on the device in use.
  prompts.AddText(label, text);
}

void AddPicture(engine::GameObject& area, const std::string& name, const TutorialPicture& picture, Ink ink,
                const UiSkin& skin, ButtonPromptFollower& prompts) {
  const engine::Vec2 centre{static_cast<float>(picture.x) * kPixel, static_cast<float>(picture.y) * kPixel};
  // Left in art pixels because Size converts it later, whereas the centre is converted here.
  const engine::Vec2 box{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  switch (picture.kind) {
    case TutorialPicture::Kind::Sprite:
      AddSprite(area, name, centre, picture, skin);
      break;
    case TutorialPicture::Kind::Prompt:
      prompts.AddCap(area, name, centre, picture.scale, picture.action, skin);
      break;
    case TutorialPicture::Kind::Console:
      AddBoxedText(area, name, centre, Size(box, kConsoleSize), "frame_window", picture.text, ink.body,
                   engine::HorizontalAlign::Left, skin, prompts);
      break;
    case TutorialPicture::Kind::Label:
      AddBoxedText(area, name, centre, Size(box, kLabelSize), picture.frame, picture.text, ink.body,
                   engine::HorizontalAlign::Center, skin, prompts);
      break;
  }
}

// A one-line text of the page, written for the device in use.
engine::UiText& AddLine(engine::GameObject& page, const std::string& name, const Place& place, float size,
                        engine::Color color, engine::HorizontalAlign align) {
  return UiKit::MakeText(page, name, place, "", size, color, align, engine::VerticalAlign::Middle);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  // The break goes before a line once something has been joined, so "a" and "b" give "a\nb"
  // without a trailing break, and empty lines at the start add no gap.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

void BuildPage(engine::GameObject& tutorial, const std::string& name, const TutorialPageText& text, int number,
               int count, const UiSkin& skin) {
  // A set error alone decides this; the page's own frame, heading, lines and pictures are then
  // ignored.
  const bool broken = !text.error.empty();
  const std::string frame = broken ? "frame_paper" : text.frame;
  engine::GameObject& page =
      UiKit::MakeFrame(tutorial, name, {{0.5f, 0.5f}, {}, kPageSize, std::nullopt}, skin, frame).gameObject();
  auto& prompts = page.AddComponent<ButtonPromptFollower>();
  const Ink ink = broken ? Ink{UiStyle::kRed, UiStyle::kInk, UiStyle::kShade} : InkFor(text);

  // Measured in art pixels from the top of the 140 high page, the heading takes 8 to 20, the
  // pictures 23 to 73, the body 77 to 117 and the footer 124 to 132. Moving one row means checking
  // its neighbours.
  engine::UiText& heading =
      AddLine(page, name + "Heading", {{0.5f, 1.0f}, {0.0f, -kMargin}, {kInnerWidth, 12.0f * kPixel}, {{0.5f, 1.0f}}},
              UiStyle::kTextLarge, ink.heading, engine::HorizontalAlign::Center);
  prompts.AddText(heading, broken ? Define::UiText(Define::UiTextID::TutorialPage_Unreadable) : text.heading);

  engine::GameObject& area = UiKit::MakeElement(
      page, name + "Picture", {{0.5f, 1.0f}, {0.0f, -23.0f * kPixel}, {kInnerWidth, 50.0f * kPixel}, {{0.5f, 1.0f}}});
  if (!broken) {
    for (std::size_t i = 0; i < text.pictures.size(); ++i) {
      // Pictures are numbered from 0 and pages from 1, as in "Tutorial00Page1Picture0".
      AddPicture(area, fmt::format("{}Picture{}", name, i), text.pictures[i], ink, skin, prompts);
    }
  }

  // A page that could not be read has no pictures: its message may use their room.
  const float bodyTop = broken ? 23.0f : 77.0f;
  // The body ends at 117 in both cases: 117 - 77 leaves 40 art pixels for the explanation, 117 -
  // 23 leaves 94 for an error message.
  engine::UiText& body = UiKit::MakeText(
      page, name + "Body",
      {{0.5f, 1.0f}, {0.0f, -bodyTop * kPixel}, {kInnerWidth, (117.0f - bodyTop) * kPixel}, {{0.5f, 1.0f}}}, "",
      UiStyle::kTextBody, ink.body, broken ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Center,
      engine::VerticalAlign::Top);
  prompts.AddText(body, broken ? text.error : Joined(text.lines));

  // The mark holds no control prompts, so it is written directly and not through the follower.
  UiKit::MakeText(page, name + "Mark",
                  {{0.0f, 0.0f}, {kMargin + 2.0f * kPixel, kMargin}, {40.0f * kPixel, 8.0f * kPixel}, {{0.0f, 0.0f}}},
                  fmt::format("{} / {}", number, count), UiStyle::kTextBody, ink.footer, engine::HorizontalAlign::Left,
                  engine::VerticalAlign::Middle);
  engine::UiText& hint =
      AddLine(page, name + "Hint",
              {{1.0f, 0.0f}, {-kMargin - 2.0f * kPixel, kMargin}, {120.0f * kPixel, 8.0f * kPixel}, {{1.0f, 0.0f}}},
              UiStyle::kTextBody, ink.footer, engine::HorizontalAlign::Right);
  // With three pages, the first two get the Next text and the third the Close text.
  prompts.AddText(hint, Define::UiText(number < count ? Define::UiTextID::TutorialPage_Next
                                                      : Define::UiTextID::TutorialPage_Close));
  // Hidden until the controller's ShowPage turns it on.
  page.SetActive(false);
}

TutorialController& BuildTutorial(engine::GameObject& canvas, const std::string& name,
                                  const std::vector<TutorialPageText>& pages, const UiSkin& skin) {
  engine::GameObject& tutorial = UiKit::MakeStretched(canvas, name);
  const int count = static_cast<int>(pages.size());
  for (int page = 0; page < count; ++page) {
    BuildPage(tutorial, fmt::format("{}Page{}", name, page + 1), pages[static_cast<std::size_t>(page)], page + 1, count,
              skin);
  }
  // Nothing beneath takes a key or a touch while a tutorial shows.
  tutorial.AddComponent<engine::UiOverlay>();
  // The controller's Awake lists the direct children of this object as its pages, so the pages
  // have to be in place first, in reading order. Another direct child present at that time would
  // be counted as a page.
  auto& controller = tutorial.AddComponent<TutorialController>();
  tutorial.SetActive(false);
  return controller;
}

}  // namespace

TutorialManager& BuildTutorials(engine::Scene& scene, const UiSkin& skin) {
  // The other overload takes a finished book, so tutorials can also be built from pages that do
  // not come from this file.
  return BuildTutorials(scene, skin, Tutorial::LoadTutorialPages(skin.ContentFile("tutorials.json")));
}

TutorialManager& BuildTutorials(engine::Scene& scene, const UiSkin& skin, const Tutorial::TutorialBook& book) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "TutorialCanvas", UiStyle::kOrderTutorial);
  engine::GameObject& fade = UiKit::MakeStretched(canvas, "TutorialFade");
  fade.AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  fade.SetActive(false);
  std::vector<TutorialController*> controllers;
  for (const auto& entry : Brindle::Utility::EnumTable<TutorialManager::Tutorial>()) {
    // TutorialManager::Play uses the enum value as an index into this list, so the enum table has
    // to run upwards from 0 without gaps. ShownPages is applied once, here: a page left out now
    // stays out until the tutorials are built again.
    controllers.push_back(&BuildTutorial(canvas, std::string(entry.name),
                                         Tutorial::ShownPages(book[static_cast<std::size_t>(entry.value)]), skin));
  }
  auto& manager = scene.CreateObject("TutorialManager").AddComponent<TutorialManager>();
  manager.Setup(fade, controllers);
  return manager;
}

}  // namespace App::scripts::UI
