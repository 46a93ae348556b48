#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Ending {

// The moment the world is repaired: (in the repair end a short pre-flash) two
// quick white flashes, the screen turning white, the counter reading 0 and the
// player removed (solo end) or the pause menu closed (repair end), the white
// clearing over the repaired world, and every closed door opening under the
// next white-out.
class EndingController00 : public engine::Component {
 public:
#define ENDING_CONTROLLER00_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(WaitBeforeFade, 1)                       \
  X(FadeOut, 2)                              \
  X(Wait, 3)                                 \
  X(EndFade, 4)                              \
  X(WaitToEnd, 5)                            \
  X(End, 6)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER00_STATE_MEMBERS)
#undef ENDING_CONTROLLER00_STATE_MEMBERS

  // The first wait: 1 s, 0.1 s once the player deleted themself, 1.5 s after
  // the pre-flash of a player written back.
  static constexpr float kFirstWait = 1.0f;
  static constexpr float kFirstWaitDeleted = 0.1f;
  static constexpr float kFirstWaitAdded = 1.5f;
  static constexpr float kFlashTime = 0.1f;

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  // The first wait's length as Play chose it.
  float FirstWait() const { return FirstWait_; }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateWaitBeforeFade();
  void SetupStateFadeOut();
  void SetupStateWait();
  void SetupStateEndFade();
  void SetupStateWaitToEnd();
  void SetupStateEnd();
  void EnterWaitBeforeFade();
  void EnterFadeOut();
  void EnterWait();
  void UpdateWaitToEnd();
  void UpdateTimed(Brindle::Utility::GameTimer& timer, State next);

  Machine StateMachine_;
  Brindle::Utility::GameTimer WaitBeforeFadeTimer_{kFirstWait};
  Brindle::Utility::GameTimer WaitTimer_{1.0f};
  Brindle::Utility::GameTimer WaitToEndTimer_{1.0f};
  float FirstWait_ = kFirstWait;
  bool WhiteOutStarted_ = false;
};

}  // namespace App::scripts::Ending
