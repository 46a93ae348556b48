/*
 * Declares a component that runs a short ending scene through a state machine and reports when it
 * is over. The public pointers and positions are input from outside, as nothing in the class
 * assigns them; they need to be filled in before Play. After that a caller can poll IsEnd, which
 * turns true when the machine reaches End.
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

// The husband JADE walks home to his wife NOAH and tells her he is back.
class EndingController02 : public engine::Component {
 public:
// The numbers identify the states and do not set the order of play, which comes from the next
// states named in the setup methods: FadeOut (1) leads straight to MoveOtto (3).
#define ENDING_CONTROLLER02_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(Wait00, 2)                               \
  X(MoveOtto, 3)                             \
  X(Talk, 4)                                 \
  X(Wait01, 5)                               \
  X(FadeIn, 6)                               \
  X(End, 7)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER02_STATE_MEMBERS)
#undef ENDING_CONTROLLER02_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // Borrowed pointers, which this class does not delete. Otto_ is dereferenced to start the walk,
  // so it must be set by then.
  Gimmick::GimmickMove* Otto_ = nullptr;
  Gimmick::GimmickMove* Wife_ = nullptr;
  engine::Vec2 CameraPos_{};
  engine::Vec3 OttoPos00_{};
  engine::Vec3 OttoPos01_{};
  engine::Vec3 WifePos00_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateWait00();
  void SetupStateMoveOtto();
  void SetupStateTalk();
  void SetupStateWait01();
  void SetupStateFadeIn();
  void SetupStateEnd();

  Machine StateMachine_;
  Timer Wait01Timer_{1.0f};
};

}  // namespace App::scripts::Ending
