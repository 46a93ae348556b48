#include "engine/render/UiNavigation.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiGraphic.h"
#include "engine/render/UiNavigationGroup.h"

namespace engine {
namespace {

// How far the highlight stands out around a button, in canvas units.
constexpr float kHighlightWidth = 6.0f;

// The axes' direction now: arrow keys, d-pad and stick alike, each leaning
// past half way.
Vec2 HeldDirection(const Input& input) {
  const float x = input.GetAxis("Horizontal");
  const float y = input.GetAxis("Vertical");
  if (std::abs(x) >= std::abs(y) && std::abs(x) > 0.5f) return {x > 0.0f ? 1.0f : -1.0f, 0.0f};
  if (std::abs(y) > 0.5f) return {0.0f, y > 0.0f ? 1.0f : -1.0f};
  return {};
}

Vec2 CentreOf(const GameObject& object) {
  const Rect rect = RectTransform::FrameOf(object).rect;
  return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
}

void FillRect(SDL_Renderer* renderer, float x, float y, float w, float h) {
  const SDL_Rect rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                      static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  SDL_RenderFillRect(renderer, &rect);
}

}  // namespace

NavigationInput UiNavigation::Read(const Input& input) {
  NavigationInput read;
  read.device = input.lastDevice();
  const Vec2 held = HeldDirection(input);
  // A step when a direction is newly held, so holding moves once.
  if (held != stickStep_) read.move = held;
  stickStep_ = held;
  read.submit = input.GetButtonDown(GamepadButton::A) || input.GetKeyDown(Key::Return) ||
                input.GetKeyDown(Key::Space) || input.GetKeyDown(Key::Z);
  return read;
}

void UiNavigation::Process(const NavigationInput& input) {
  shown_ = false;
  std::vector<Candidate> candidates;
  UiNavigationGroup* group = TopmostGroup(candidates);
  const bool cameUp = group != group_.get();
  group_ = group != nullptr ? group->weakRef(group) : WeakRef<UiNavigationGroup>{};
  if (group == nullptr) return;
  const bool worked =
      input.device != InputDevice::Pointer && (input.device != InputDevice::Keyboard || group->keyboard());
  const bool focusShown = std::any_of(candidates.begin(), candidates.end(),
                                      [this](const Candidate& c) { return c.button == focused_.get(); });
  if (cameUp || !focusShown) {
    // A window just came up: its first button has the focus at once, for a
    // pointer player too, so the first confirm press chooses it; this
    // frame's press is not taken as choosing it.
    Focus(FirstOf(*group, candidates));
    shown_ = worked;
    return;
  }
  shown_ = worked;
  if (!worked) return;
  const bool sideMove = input.move.y == 0.0f;
  if (input.move != Vec2{} && !(sideMove && focused_->keepsSideMoves())) MoveFocus(candidates, input.move);
  if (input.submit) focused_->Click();
}

// The frontmost group with a button to press: canvases front to back, and
// within one the later group in the hierarchy.
UiNavigationGroup* UiNavigation::TopmostGroup(std::vector<Candidate>& candidates) {
  const std::vector<UiCanvas*> canvases = UiCanvas::InDrawingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<UiNavigationGroup*> groups = (*canvas)->gameObject().GetComponentsInChildren<UiNavigationGroup>();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      // The highlight presses buttons as a click would: it works what a click may reach.
      if (!(*group)->enabled() || !InputOwner::PointerBelongsTo(&(*group)->gameObject())) continue;
      candidates = CandidatesOf(**group);
      if (!candidates.empty()) return *group;
    }
  }
  return nullptr;
}

std::vector<UiNavigation::Candidate> UiNavigation::CandidatesOf(const UiNavigationGroup& group) {
  std::vector<Candidate> candidates;
  for (Button* button : group.gameObject().GetComponentsInChildren<Button>()) {
    if (button->acceptsClicks()) candidates.push_back({button, CentreOf(button->gameObject())});
  }
  return candidates;
}

Button* UiNavigation::FirstOf(const UiNavigationGroup& group, const std::vector<Candidate>& candidates) {
  Button* chosen = group.first();
  if (std::any_of(candidates.begin(), candidates.end(), [chosen](const Candidate& c) { return c.button == chosen; })) {
    return chosen;
  }
  const auto topLeft =
      std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.centre.y != b.centre.y ? a.centre.y < b.centre.y : a.centre.x > b.centre.x;
      });
  return topLeft->button;
}

void UiNavigation::Focus(Button* button) { focused_ = button->weakRef(button); }

// The nearest button ahead in the direction, straying sideways counting
// double, so that a row or column is followed before a diagonal jump.
void UiNavigation::MoveFocus(const std::vector<Candidate>& candidates, Vec2 direction) {
  const Vec2 from = CentreOf(focused_->gameObject());
  const Candidate* best = nullptr;
  float bestScore = 0.0f;
  for (const Candidate& candidate : candidates) {
    const Vec2 offset{candidate.centre.x - from.x, candidate.centre.y - from.y};
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    if (candidate.button == focused_.get() || ahead <= 0.5f) continue;
    const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
    const float score = ahead + 2.0f * aside;
    if (best == nullptr || score < bestScore) {
      best = &candidate;
      bestScore = score;
    }
  }
  if (best != nullptr) Focus(best->button);
}

void UiNavigation::Draw(UiDrawContext& context) const {
  if (!highlightShown()) return;
  const Rect window = context.layout.CanvasRectToWindow(RectTransform::FrameOf(focused_->gameObject()).rect);
  const float width = std::max(1.0f, std::round(kHighlightWidth * context.layout.uiScale()));
  SDL_Renderer* renderer = context.device.renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Color::ToByte(color_.r), Color::ToByte(color_.g), Color::ToByte(color_.b),
                         Color::ToByte(color_.a));
  const float left = window.x - width;
  const float outerWidth = window.w + 2.0f * width;
  FillRect(renderer, left, window.y - width, outerWidth, width);
  FillRect(renderer, left, window.y + window.h, outerWidth, width);
  FillRect(renderer, left, window.y, width, window.h);
  FillRect(renderer, window.x + window.w, window.y, width, window.h);
}

}  // namespace engine
