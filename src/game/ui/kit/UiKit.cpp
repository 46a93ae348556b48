/*
 * Builds the parts that windows are assembled from. MakeElement is the base step: it creates a
 * child object and lays it out, and the frame, picture, fill and text builders each add one
 * graphic to the result. MakeButton then combines a frame and a text into one clickable object.
 * Text glyphs are prepared through WarmText as part of building.
 */
#include "game/ui/kit/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/render/Atlas.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiSystem.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiSkin.h"

namespace App::scripts::UI::UiKit {
namespace {

engine::RectTransform& Layout(engine::GameObject& object, const Place& place) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Both anchors are the same point, so the size delta is the element's own size and does not
  // follow the parent's.
  rect.setAnchors(place.anchor, place.anchor);
  // With anchor {1, 0}, position {-20, 20} and no pivot, the box's lower-right corner sits 20
  // units left of and above the parent's.
  rect.setPivot(place.pivot.value_or(place.anchor));
  rect.setAnchoredPosition(place.position);
  rect.setSizeDelta(place.size);
  return rect;
}

}  // namespace

// Does nothing when no UiSystem is running.
void UseGameHighlight() {
  if (engine::UiSystem* ui = engine::Service<engine::UiSystem>::Find())
    ui->navigation().setHighlightColor(UiStyle::kYellow);
}

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<engine::UiCanvas>().setSortingOrder(sortingOrder);
  return object;
}

engine::GameObject& MakeElement(engine::GameObject& parent, std::string name, const Place& place) {
  engine::GameObject& object = parent.scene().CreateObject(std::move(name), &parent);
  Layout(object, place);
  return object;
}

engine::GameObject& MakeStretched(engine::GameObject& parent, std::string name, float inset) {
  engine::GameObject& object = parent.scene().CreateObject(std::move(name), &parent);
  object.AddComponent<engine::RectTransform>().Stretch(inset);
  return object;
}

engine::UiImage& MakeFrame(engine::GameObject& parent, std::string name, const Place& place, const UiSkin& skin,
                           std::string_view frame) {
  auto& image = MakeElement(parent, std::move(name), place).AddComponent<engine::UiImage>();
  image.setSprite(skin.Ui(frame));
  image.setSliced(UiStyle::kFrameBorder, UiStyle::kArtPixel);
  return image;
}

engine::UiImage& MakePicture(engine::GameObject& parent, std::string name, Place place, const engine::Sprite& sprite,
                             int scale) {
  // A sprite without frame info keeps the size the caller passed. Otherwise a 16 by 24 frame at
  // scale 2 becomes 32 by 48 art pixels.
  if (const engine::AtlasFrame* frame = sprite.info()) {
    const float pixel = UiStyle::kArtPixel * static_cast<float>(scale);
    place.size = {static_cast<float>(frame->rect.w) * pixel, static_cast<float>(frame->rect.h) * pixel};
  }
  auto& image = MakeElement(parent, std::move(name), place).AddComponent<engine::UiImage>();
  image.setSprite(sprite);
  // Pictures don't take the pointer, so one laid over a button leaves the clicks to it.
  image.setRaycastTarget(false);
  return image;
}

// Unlike MakePicture, this leaves the raycast target setting alone, so a backdrop keeps the
// UiImage default.
engine::UiImage& MakeFill(engine::GameObject& parent, std::string name, const Place& place, engine::Color color) {
  auto& image = MakeElement(parent, std::move(name), place).AddComponent<engine::UiImage>();
  image.setColor(color);
  return image;
}

engine::UiText& MakeText(engine::GameObject& parent, std::string name, const Place& place, std::string text, float size,
                         engine::Color color, engine::HorizontalAlign horizontal, engine::VerticalAlign vertical) {
  auto& label = MakeElement(parent, std::move(name), place).AddComponent<engine::UiText>();
  // Has to run before the text is moved into the label, and with the same size the label gets, or
  // the wrong glyphs would be prepared.
  WarmText(text, size);
  label.setText(std::move(text));
  label.setFontSize(size);
  label.setColor(color);
  label.setAlignment(horizontal, vertical);
  label.setRaycastTarget(false);
  return label;
}

ButtonUI& MakeButton(engine::GameObject& parent, std::string name, const Place& place, const UiSkin& skin,
                     std::string label, float textSize) {
  // Built before name is moved into MakeFrame, which would leave it unspecified: "Ok" gives
  // "OkLabel".
  const std::string labelName = name + "Label";
  engine::UiImage& frame = MakeFrame(parent, std::move(name), place, skin, "frame_button");
  engine::GameObject& object = frame.gameObject();
  auto& text = MakeText(object, labelName, {}, std::move(label), textSize, UiStyle::kInk,
                        engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Replaces the default Place passed above: the label now fills the frame, less a margin of two
  // art pixels.
  text.gameObject().GetComponent<engine::RectTransform>()->Stretch(UiStyle::kArtPixel * 2.0f);
  auto& button = object.AddComponent<engine::Button>();
  button.setTargetGraphic(&frame);
  return object.AddComponent<ButtonUI>();
}

// Without a current renderer this is skipped, so texts can still be built.
void WarmText(std::string_view text, float size) {
  if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->PrewarmText(text, size);
}

}  // namespace App::scripts::UI::UiKit
