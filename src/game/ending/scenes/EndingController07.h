/*
 * Declares a component with a single wait before its end state. It has no characters or positions
 * to fill in, so a caller only needs Play and IsEnd.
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

// The bad end's only scene: a second on the world the player has left, then
// the end screen.
class EndingController07 : public engine::Component {
 public:
// Wait00 (1) leads directly to End (4); the values are labels, not steps to count through.
#define ENDING_CONTROLLER07_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(Wait00, 1)                               \
  X(Talk00, 2)                               \
  X(Wait01, 3)                               \
  X(End, 4)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER07_STATE_MEMBERS)
#undef ENDING_CONTROLLER07_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  // Still false during the wait, and before Play as well, since the machine starts in None.
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateWait00();
  void SetupStateEnd();

  Machine StateMachine_;
  // The whole length of the scene before the end screen, in seconds.
  Timer Wait00Timer_{1.0f};
};

}  // namespace App::scripts::Ending
