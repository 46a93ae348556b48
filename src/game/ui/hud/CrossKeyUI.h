#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "game/system/TouchSystem.h"
#include "game/utility/EnumNames.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace App::scripts::UI {

// The floating stick: a drag on its touch area becomes one of eight unit
// directions. The ring and knob jump under the finger where the drag starts
// and the knob follows it up to kRadius canvas units from the centre.
class CrossKeyUI : public engine::Component {
 public:
#define CROSS_KEY_STATE_MEMBERS(X) \
  X(None, 0)                       \
  X(WaitMove, 1)                   \
  X(Move, 2)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, CROSS_KEY_STATE_MEMBERS)
#undef CROSS_KEY_STATE_MEMBERS

  // How far the knob leaves the centre, in canvas units.
  static constexpr float kRadius = 100.0f;

  // Snaps a drag to the nearest of the eight directions (unit length); a drag
  // within about 30 degrees of an axis gives that axis. (0, 0) stays (0, 0).
  static engine::Vec2 ToNorm(engine::Vec2 v);

  // The base ring and the knob on it; the stick starts closed (None).
  void Setup(engine::GameObject& bg, engine::GameObject& stick);
  void Update() override;
  // A stick hidden with its pad lets go: no drag survives into the next showing.
  void OnDisable() override;

  void Open();
  void Close();
  void FoceClose();

  // Bound to the touch area's pointer-down and pointer-up.
  void ButtonDown();
  void ButtonUp();
  void ResetPush();

  bool IsMove() const;
  engine::Vec2 Move() const { return Move_; }
  // Frames since the touch area was last released: 0 in the frame of the
  // release, whichever component asks first.
  int DownCount() const;
  // The touch area was released in this or the previous frame.
  bool IsDown() const { return DownCount() < 2; }
  // The frame of the last release (kNever before the first), so a reader can
  // take one release once.
  std::uint64_t ReleaseFrame() const { return releaseFrame_; }
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  State CurrentState() const { return _stateMachine.CurrentState(); }
  System::TouchSystem& touchSystem() { return _touchSystem; }
  // The knob's offset from the ring's centre, in canvas units.
  engine::Vec2 KnobOffset() const;

 private:
  // Counting stops here: the release window only asks for 0 and 1.
  static constexpr int kSettledCount = 1000;

  void SetupStateNone();
  void SetupStateWaitMove();
  void SetupStateMove();
  void ShowStick(bool shown);
  void UpdateDrag();
  engine::Vec2 CanvasPosition();
  engine::RectTransform& Rect(const engine::WeakRef<engine::GameObject>& object) const;

  Brindle::Utility::StateMachine<State> _stateMachine;
  engine::WeakRef<engine::GameObject> _bg;
  engine::WeakRef<engine::GameObject> _stick;
  System::TouchSystem _touchSystem;
  bool _isDown = false;
  engine::Vec2 Move_{};
  // The release is stamped with its frame rather than counted up in Update,
  // so the count does not depend on which component's Update runs first.
  std::uint64_t releaseFrame_ = kNever;
  engine::Vec2 home_{};  // the ring's place while idle
  engine::Vec2 p0_{};    // where the drag started, canvas units
};

}  // namespace App::scripts::UI
