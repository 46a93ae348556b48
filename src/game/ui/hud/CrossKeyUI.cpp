/*
 * Runs the stick as a three-state machine: None hides it, WaitMove rests it at home and Move
 * follows the finger. Pointer events only set _isDown and the release stamp; the state updates
 * read the flag and switch between WaitMove and Move. Setup has to run first, since it stores the
 * ring and knob and registers the states.
 */
#include "game/ui/hud/CrossKeyUI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiSystem.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

using Machine = Brindle::Utility::StateMachine<CrossKeyUI::State>;

float Snap(float component) {
  if (component > 0.5f) return 1.0f;
  if (component < -0.5f) return -1.0f;
  return 0.0f;
}

}  // namespace

// (30, 40) becomes (0.6, 0.8), snaps to (1, 1) and ends near (0.71, 0.71); (10, 40) becomes about
// (0.24, 0.97) and snaps to (0, 1). The second Normalized keeps diagonals from being longer than
// straight moves.
engine::Vec2 CrossKeyUI::ToNorm(engine::Vec2 v) {
  const engine::Vec2 n = v.Normalized();
  return engine::Vec2{Snap(n.x), Snap(n.y)}.Normalized();
}

void CrossKeyUI::Setup(engine::GameObject& bg, engine::GameObject& stick) {
  _bg = UiKit::RefTo(bg);
  _stick = UiKit::RefTo(stick);
  // Read before a drag shifts the ring; a Setup during a drag would take the dragged place as
  // home.
  home_ = Rect(_bg).anchoredPosition();
  _stateMachine.Setup(this, State::None,
                      {&CrossKeyUI::SetupStateNone, &CrossKeyUI::SetupStateWaitMove, &CrossKeyUI::SetupStateMove});
}

void CrossKeyUI::Update() { _stateMachine.UpdateState(); }

int CrossKeyUI::DownCount() const {
  // Without this check the unsigned subtraction would wrap to frameCount + 1, so frame 0 would
  // give 1 and pass for a fresh release.
  if (releaseFrame_ == kNever) return kSettledCount;
  const std::uint64_t since = engine::Time::frameCount() - releaseFrame_;
  return static_cast<int>(std::min<std::uint64_t>(since, kSettledCount));
}

void CrossKeyUI::OnDisable() {
  _isDown = false;
  Move_ = {};
}

void CrossKeyUI::Open() { _stateMachine.Change(State::WaitMove); }
void CrossKeyUI::Close() { _stateMachine.Change(State::None); }
void CrossKeyUI::FoceClose() { _stateMachine.Change(State::None); }

void CrossKeyUI::ButtonDown() { _isDown = true; }

void CrossKeyUI::ButtonUp() {
  releaseFrame_ = engine::Time::frameCount();
  _isDown = false;
}

// Lets go without stamping a release, so IsDown does not count it as one.
void CrossKeyUI::ResetPush() { _isDown = false; }

bool CrossKeyUI::IsMove() const { return _stateMachine.CurrentState() == State::Move; }

engine::Vec2 CrossKeyUI::KnobOffset() const { return Rect(_stick).anchoredPosition(); }

void CrossKeyUI::SetupStateNone() {
  _stateMachine.Add(
      State::None,
      [this](State) {
        ShowStick(false);
        Move_ = {};
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void CrossKeyUI::SetupStateWaitMove() {
  _stateMachine.Add(
      State::WaitMove,
      [this](State) {
        ShowStick(true);
        Move_ = {};
        Rect(_stick).setAnchoredPosition({});
        Rect(_bg).setAnchoredPosition(home_);
      },
      [this] {
        if (!_isDown) return;
        // Set before the change, because entering Move places the ring at p0_.
        p0_ = CanvasPosition();
        _stateMachine.Change(State::Move);
      },
      Machine::Empty);
}

void CrossKeyUI::SetupStateMove() {
  _stateMachine.Add(
      State::Move,
      [this](State) {
        ShowStick(true);
        Rect(_bg).SetCanvasPosition(p0_);
      },
      [this] {
        if (!_isDown) {
          _stateMachine.Change(State::WaitMove);
          return;
        }
        UpdateDrag();
      },
      Machine::Empty);
}

void CrossKeyUI::UpdateDrag() {
  const engine::Vec2 d = CanvasPosition() - p0_;
  // A drag of (120, 160) is 200 long, so the knob stops at (60, 80). Move_ comes from the full
  // drag and carries direction only, not distance.
  const engine::Vec2 knob = d.Length() < kRadius ? d : d.Normalized() * kRadius;
  Rect(_stick).setAnchoredPosition(knob);
  Move_ = ToNorm(d);
}

void CrossKeyUI::ShowStick(bool shown) {
  _bg->SetActive(shown);
  _stick->SetActive(shown);
}

engine::Vec2 CrossKeyUI::CanvasPosition() {
  const engine::Vec2 window = _touchSystem.GetPosition();
  const engine::UiSystem* ui = engine::UiSystem::Current();
  return ui != nullptr ? ui->layout().WindowToCanvas(window) : window;
}

engine::RectTransform& CrossKeyUI::Rect(const engine::WeakRef<engine::GameObject>& object) const {
  // A lost object and a missing RectTransform end in the same exception.
  engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr) throw std::logic_error("CrossKeyUI on \"" + gameObject().name() + "\" has no ring or knob");
  return *rect;
}

}  // namespace App::scripts::UI
