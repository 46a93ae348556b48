/*
 * Holds a list of texts and a list of control drawings and rewrites them when the input device
 * changes. The Add methods prepare all three device variants up front; Follow, run on enable and
 * on every update, compares the last used device with device_ and calls Apply only on a
 * difference. Apply then picks the variant by the device's slot. The targets are held by weak
 * reference, so a text or drawing that has gone is skipped.
 */
#include "game/ui/kit/ButtonPromptFollower.h"

#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Indexes the per-device arrays, so the enum's values have to run in the order keyboard, gamepad,
// pointer.
std::size_t Slot(engine::InputDevice device) { return static_cast<std::size_t>(device); }

// Labels grow by half as much as their drawing: a doubled key's name stays
// clear of its rim.
float LabelSize(const PromptCap& cap, int scale) {
  // Scale 1 gives a factor of 1, scale 2 gives 1.5 and scale 3 gives 2.
  return (cap.smallLabel ? UiStyle::kTextSmall : UiStyle::kTextBody) * (1.0f + static_cast<float>(scale - 1) / 2.0f);
}

}  // namespace

void ButtonPromptFollower::AddText(engine::UiText& text, std::string authored) {
  for (engine::InputDevice device : ButtonPrompt::kDevices) {
    UiKit::WarmText(ButtonPrompt::Fill(authored, device), text.fontSize());
  }
  texts_.push_back({UiKit::RefTo(text), std::move(authored), std::nullopt});
  // A text added after a device is known gets its words at once; before that it waits for the
  // first Follow.
  if (device_) Apply(*device_);
}

void ButtonPromptFollower::AddText(engine::UiText& text, std::array<std::string, 3> byDevice) {
  for (const std::string& written : byDevice) UiKit::WarmText(written, text.fontSize());
  // The authored string stays empty here, because Apply looks at byDevice first.
  texts_.push_back({UiKit::RefTo(text), {}, std::move(byDevice)});
  if (device_) Apply(*device_);
}

engine::UiImage& ButtonPromptFollower::AddCap(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                              int scale, PromptAction action, const UiSkin& skin) {
  Cap cap;
  cap.centre = centre;
  cap.scale = scale;
  for (engine::InputDevice device : ButtonPrompt::kDevices) {
    const PromptCap drawn = ButtonPrompt::Cap(action, device);
    cap.caps[Slot(device)] = drawn;
    cap.sprites[Slot(device)] = skin.Ui(drawn.frame);
    // Warmed at the size Apply will set, which can differ between devices through smallLabel.
    UiKit::WarmText(drawn.label, LabelSize(drawn, scale));
  }
  engine::UiImage& image = UiKit::MakePicture(parent, name, {{0.5f, 0.5f}, {}, {}, engine::Vec2{0.0f, 0.0f}},
                                              cap.sprites[Slot(engine::InputDevice::Pointer)], scale);
  engine::UiText& label = UiKit::MakeText(image.gameObject(), name + "Label", {}, "", UiStyle::kTextBody, UiStyle::kInk,
                                          engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label.setWrap(false);
  cap.image = UiKit::RefTo(image);
  cap.label = UiKit::RefTo(label);
  // Until Follow has seen a device, the pointer's drawing stands in. This has to come before the
  // move into caps_, which empties the local cap.
  Apply(cap, device_.value_or(engine::InputDevice::Pointer));
  caps_.push_back(std::move(cap));
  return image;
}

void ButtonPromptFollower::OnEnable() { Follow(); }

void ButtonPromptFollower::Update() { Follow(); }

void ButtonPromptFollower::Follow() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // Without an input service the prompts fall back to the pointer's.
  const engine::InputDevice device = input != nullptr ? input->lastDevice() : engine::InputDevice::Pointer;
  // An empty device_ differs from every device, so the first call applies in any case.
  if (device_ != device) Apply(device);
}

void ButtonPromptFollower::Apply(engine::InputDevice device) {
  device_ = device;
  for (const Text& text : texts_) {
    engine::UiText* shown = text.text.get();
    if (shown == nullptr) continue;
    shown->setText(text.byDevice ? (*text.byDevice)[Slot(device)] : ButtonPrompt::Fill(text.authored, device));
  }
  for (const Cap& cap : caps_) Apply(cap, device);
}

// Sizes the drawing to its sprite and puts its lower-left corner on a whole
// art pixel, so drawings of odd widths stay on the grid around their centre.
void ButtonPromptFollower::Apply(const Cap& cap, engine::InputDevice device) {
  engine::UiImage* image = cap.image.get();
  engine::UiText* label = cap.label.get();
  if (image == nullptr || label == nullptr) return;
  const engine::Sprite& sprite = cap.sprites[Slot(device)];
  const PromptCap& drawn = cap.caps[Slot(device)];
  image->setSprite(sprite);
  const float pixel = UiStyle::kArtPixel * static_cast<float>(cap.scale);
  // A sprite without atlas data is treated as 12 by 12 sprite pixels.
  engine::Vec2 size{12.0f * pixel, 12.0f * pixel};
  if (const engine::AtlasFrame* frame = sprite.info()) {
    size = {static_cast<float>(frame->rect.w) * pixel, static_cast<float>(frame->rect.h) * pixel};
  }
  auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  // Rounding half the size down avoids half pixels: a drawing 15 pixels wide starts 7 pixels left
  // of the centre, not 7.5. The corner lands on the grid only if the centre itself is on it.
  rect->setAnchoredPosition({cap.centre.x - std::floor(size.x / pixel / 2.0f) * pixel,
                             cap.centre.y - std::floor(size.y / pixel / 2.0f) * pixel});
  label->setText(drawn.label);
  label->setFontSize(LabelSize(drawn, cap.scale));
  label->setColor(drawn.lightFace ? UiStyle::kInk : UiStyle::kPaper);
  auto* face = label->gameObject().GetComponent<engine::RectTransform>();
  // The label stretches over the drawing, loses twice the lift in height and moves up by the lift,
  // so its top edge stays and its bottom edge rises. On a drawing 16 pixels high with a lift of 2
  // it covers 4 to 16, and its middle sits at 10 instead of 8.
  const float lift = static_cast<float>(drawn.faceLift) * pixel;
  face->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  face->setPivot({0.5f, 0.5f});
  face->setSizeDelta({0.0f, -2.0f * lift});
  face->setAnchoredPosition({0.0f, lift});
}

}  // namespace App::scripts::UI
