#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "game/event/EventControllerBase.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Gimmick {
class GimmickMove;
}

namespace App::scripts::Event {

// BUGY's scene, played twice at two places: the camera travels to him under
// the letterbox bars, he walks up, waits, and makes a bug (a shake, the
// make-bug sound and a white flash, under which the event's flag is raised
// and the world turns buggy), then walks to where he stays and the camera
// travels back to the player. The two scenes differ only in his poses and
// flag (Poses).
class BugyEventController : public EventControllerBase {
 public:
#define BUGY_EVENT_STATE_MEMBERS(X) \
  X(None, 0)                        \
  X(MoveCamera, 1)                  \
  X(MoveBugy00, 2)                  \
  X(WaitBeforeEnbug, 3)             \
  X(EnBug, 4)                       \
  X(MoveBugy01, 5)                  \
  X(BackCamera, 6)                  \
  X(End, 7)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, BUGY_EVENT_STATE_MEMBERS)
#undef BUGY_EVENT_STATE_MEMBERS

  // BUGY's walks in his animation list.
  static constexpr int Down = 0;
  static constexpr int Right = 1;
  static constexpr int Left = 2;
  static constexpr int Up = 3;

  static constexpr float kBarsTime = 0.5f;
  static constexpr float kCameraTime = 2.0f;
  static constexpr float kWaitBeforeBug = 1.5f;
  static constexpr float kShakeTime = 0.5f;
  // Each half of the white flash.
  static constexpr float kFlashHalf = 0.1f;
  static constexpr float kAfterShake = 1.0f;

  // What tells one of BUGY's scenes from the other.
  struct Poses {
    Define::Flag flag;
    // How he faces on his first walk.
    int firstWalk;
    // How he turns to the player as the camera leaves, if he does.
    std::optional<int> farewell;
    // How a continued game shows him where he stays.
    int resting;
    // A continued game places him before it turns him.
    bool placeFirst;
  };

  explicit BugyEventController(Poses poses) : Poses_(poses) {}

  void Awake() override;
  void Update() override;

  void Play(std::function<void()> onEnd) override;
  void ForceSet() override;
  Define::Flag GetEventFlag() const override { return Poses_.flag; }

  State CurrentState() const { return StateMachine_.CurrentState(); }

  // The authored scene: where the camera shows him, his mover and his two stops.
  engine::Vec3 CameraTarget_;
  Gimmick::GimmickMove* Bugy_ = nullptr;
  engine::Vec3 BugyTargetPos00_;
  engine::Vec3 BugyTargetPos01_;

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateMoveCamera();
  void SetupStateMoveBugy00();
  void SetupStateWaitBeforeEnbug();
  void SetupStateEnBug();
  void SetupStateMoveBugy01();
  void SetupStateBackCamera();
  void SetupStateEnd();
  void EnterEnBug();
  // The flag goes up under the white screen and the world follows it.
  void MakeBug();
  void Next();
  Gimmick::GimmickMove& Bugy() const;

  Poses Poses_;
  Machine StateMachine_;
  Brindle::Utility::GameTimer WaitTimer_{kWaitBeforeBug};
  std::function<void()> OnEnd_ = [] {};
};

}  // namespace App::scripts::Event
