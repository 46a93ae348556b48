#pragma once
#include <cstdint>
#include <functional>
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

// VUVA's visit on the village's north road: the player is walked to a spot
// and looks up the road; VUVA walks up from the square, the player turns to
// her, she thanks them in two pages that turn by themselves, walks back and
// is found by the pool afterwards.
class EventController02 : public EventControllerBase {
 public:
  // Wait04 is never entered; the value keeps the log's numbering.
#define VUVA_EVENT_STATE_MEMBERS(X) \
  X(None, 0)                        \
  X(MovePlayer, 1)                  \
  X(Wait00, 2)                      \
  X(MoveGirl00, 3)                  \
  X(Wait01, 4)                      \
  X(TurnPlayer, 5)                  \
  X(Wait02, 6)                      \
  X(TalkGirl, 7)                    \
  X(Wait03, 8)                      \
  X(MoveGirl01, 9)                  \
  X(Wait04, 10)                     \
  X(End, 11)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, VUVA_EVENT_STATE_MEMBERS)
#undef VUVA_EVENT_STATE_MEMBERS

  static constexpr float kBarsTime = 0.5f;
  static constexpr float kCameraTime = 2.0f;
  static constexpr float kPause = 1.0f;
  static constexpr float kPageTime = 4.0f;
  static constexpr float kAfterTalk = 2.0f;
  // Entries of the player's own list (down, left, up, right): up the road, then down to VUVA.
  static constexpr int kPlayerLooksUp = 2;
  static constexpr int kPlayerLooksDown = 0;
  // Entries of VUVA's list (down, right, left, up).
  static constexpr int kGirlRight = 1;
  static constexpr int kGirlDown = 0;
  // Nearly frozen: the pose holds while the player waits.
  static constexpr float kFrozen = 0.01f;

  void Awake() override;
  void Update() override;

  void Play(std::function<void()> onEnd) override;
  Define::Flag GetEventFlag() const override { return Define::Flag::Event02; }

  State CurrentState() const { return StateMachine_.CurrentState(); }

  // The authored scene: the player's spot, VUVA's mover, the camera's spot,
  // where she comes from, where she stops, and where she is found afterwards.
  engine::Vec3 PlayerPos_;
  Gimmick::GimmickMove* Girl_ = nullptr;
  engine::Vec3 CameraPos_;
  engine::Vec3 MoveGirlPos00_;
  engine::Vec3 MoveGirlPos01_;
  engine::Vec3 MoveGirlPos02_;

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateMovePlayer();
  void SetupStateWait00();
  void SetupStateMoveGirl00();
  void SetupStateWait01();
  void SetupStateTurnPlayer();
  void SetupStateWait02();
  void SetupStateTalkGirl();
  void SetupStateWait03();
  void SetupStateMoveGirl01();
  void SetupStateEnd();
  // A wait of its own timer, then `next`.
  void AddWait(State state, Brindle::Utility::GameTimer& timer, State next);
  void OpenTalk();
  Gimmick::GimmickMove& Girl() const;

  Machine StateMachine_;
  Brindle::Utility::GameTimer Wait00Timer_{kPause};
  Brindle::Utility::GameTimer Wait01Timer_{kPause};
  Brindle::Utility::GameTimer Wait02Timer_{kPause};
  Brindle::Utility::GameTimer Wait03Timer_{kAfterTalk};
  std::function<void()> OnEnd_ = [] {};
};

}  // namespace App::scripts::Event
