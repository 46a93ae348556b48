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

// Mother ARIA and her child CAIN: she can read him picture books again; he
// would rather talk with her. The counter leaves the screen for good here.
class EndingController01 : public engine::Component {
 public:
#define ENDING_CONTROLLER01_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(Wait00, 2)                               \
  X(Talk00, 3)                               \
  X(Talk01, 4)                               \
  X(Wait01, 5)                               \
  X(FadeIn, 6)                               \
  X(End, 7)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER01_STATE_MEMBERS)
#undef ENDING_CONTROLLER01_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // Where they stand already; the scene does not move them.
  Gimmick::GimmickMove* Mother_ = nullptr;
  Gimmick::GimmickMove* Child_ = nullptr;
  engine::Vec2 CameraPos_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateWait00();
  void SetupStateTalk00();
  void SetupStateTalk01();
  void SetupStateWait01();
  void SetupStateFadeIn();
  void SetupStateEnd();

  Machine StateMachine_;
  Timer Wait00Timer_{1.0f};
  Timer Wait01Timer_{2.0f};
};

}  // namespace App::scripts::Ending
