/*
 * Declares a component that plays a scene of one walk and three talks, then reports its end
 * through IsEnd. Callers set the characters and positions, call Play once Awake has registered the
 * states, and watch for End. The setup methods stay private because they are only handed to the
 * state machine.
 */
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Gimmick {
class GimmickMove;
}

namespace App::scripts::Ending {

// The guard ZECT walks to his wife NAVY; they talk about the letter he wrote
// her in code.
class EndingController03 : public engine::Component {
 public:
// Values are given by hand, so a new state needs a number that is still free. They do not decide
// what plays next: MoveGard (2) goes on to Talk00 (4).
#define ENDING_CONTROLLER03_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(MoveGard, 2)                             \
  X(Wait00, 3)                               \
  X(Talk00, 4)                               \
  X(Talk01, 5)                               \
  X(Talk02, 6)                               \
  X(Wait01, 7)                               \
  X(FadeIn, 8)                               \
  X(End, 9)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER03_STATE_MEMBERS)
#undef ENDING_CONTROLLER03_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  // True from the moment End is current. No step leads out of End, so it stays true until Play is
  // called again.
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // Gard_ is called through directly when the walk starts and must not be null by then. Neither
  // object is owned here.
  Gimmick::GimmickMove* Gard_ = nullptr;
  Gimmick::GimmickMove* GardWife_ = nullptr;
  engine::Vec2 CameraPos_{};
  engine::Vec3 GardPos00_{};
  engine::Vec3 GardPos01_{};
  engine::Vec3 GardWifePos00_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateMoveGard();
  void SetupStateWait00();
  void SetupStateTalk00();
  void SetupStateTalk01();
  void SetupStateTalk02();
  void SetupStateWait01();
  void SetupStateFadeIn();
  void SetupStateEnd();

  Machine StateMachine_;
  Timer Wait01Timer_{1.0f};
};

}  // namespace App::scripts::Ending
