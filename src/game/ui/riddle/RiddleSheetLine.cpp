#include "game/ui/riddle/RiddleSheetLine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiText.h"
#include "engine/render/Utf8.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

// The text's width in canvas units, measured as the text cache lays it out
// at this scale; without a renderer (nothing is drawn) a full-width estimate.
float MeasuredWidth(const engine::UiText& text, float uiScale) {
  const std::u32string codes = engine::DecodeUtf8(text.text());
  engine::Renderer* renderer = engine::Renderer::Current();
  if (renderer == nullptr || uiScale <= 0.0f) return text.fontSize() * static_cast<float>(codes.size());
  const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize() * uiScale)));
  const std::vector<engine::PixelRun> runs{{codes, pixels}};
  const engine::TextLayoutResult layout =
      engine::LayoutText(runs, 0.0f, 1.0f, renderer->texts().glyphs(text.fontStyle()));
  return std::ceil(layout.width) / uiScale;
}

}  // namespace

void RiddleSheetLine::Setup(const std::vector<engine::UiText*>& runs, engine::HorizontalAlign align) {
  runs_.clear();
  authored_.clear();
  namesControls_ = false;
  for (engine::UiText* run : runs) {
    runs_.push_back(UiKit::RefTo(*run));
    authored_.push_back(run->text());
    if (ButtonPrompt::Fill(run->text(), engine::InputDevice::Keyboard) == run->text()) continue;
    namesControls_ = true;
    for (engine::InputDevice device : ButtonPrompt::kDevices) {
      UiKit::WarmText(ButtonPrompt::Fill(run->text(), device), run->fontSize());
    }
  }
  device_.reset();
  align_ = align;
  // Laid out when first shown (LateUpdate, before that frame is drawn):
  // measuring every sheet's lines while the scene is built would rasterise
  // all their glyphs before the first frame, which the text warm-up does
  // later at leisure.
  laidOutScale_ = 0.0f;
}

void RiddleSheetLine::OnEnable() { LateUpdate(); }

void RiddleSheetLine::LateUpdate() {
  const bool rewritten = FollowDevice();
  // Drawn smaller beside the console, the line is measured at the size it is drawn.
  const float scale = engine::UiCanvas::scaleFactor() * engine::RectTransform::FrameOf(gameObject()).scale.y;
  if (rewritten || scale != laidOutScale_) Layout(scale);
}

bool RiddleSheetLine::FollowDevice() {
  if (!namesControls_) return false;
  const engine::Input* input = engine::Service<engine::Input>::Find();
  const engine::InputDevice device = input != nullptr ? input->lastDevice() : engine::InputDevice::Pointer;
  if (device_ == device) return false;
  device_ = device;
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    if (engine::UiText* run = runs_[index].get()) run->setText(ButtonPrompt::Fill(authored_[index], device));
  }
  return true;
}

void RiddleSheetLine::Layout(float uiScale) {
  std::vector<float> widths;
  for (const auto& run : runs_) widths.push_back(run ? MeasuredWidth(*run, uiScale) : 0.0f);
  width_ = 0.0f;
  for (float width : widths) width_ += width;

  const auto* line = gameObject().GetComponent<engine::RectTransform>();
  const float room = line != nullptr ? line->sizeDelta().x : width_;
  float x = (room - width_) * engine::AlignmentFactor(align_);
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    engine::UiText* run = runs_[index].get();
    auto* rect = run != nullptr ? run->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    rect->setAnchoredPosition({x, 0.0f});
    rect->setSizeDelta({widths[index], rect->sizeDelta().y});
    x += widths[index];
  }
  laidOutScale_ = uiScale;
}

}  // namespace App::scripts::UI
