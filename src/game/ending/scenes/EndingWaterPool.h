#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Mover {
class EndingMover00;
}

namespace App::scripts::Ending {

// The camera rests on the water pool while the husband, the queen and the
// guard walk their paths by it; no one speaks, and the scene does not wait
// for the walkers.
class EndingWaterPool : public engine::Component {
 public:
#define ENDING_WATER_POOL_STATE_MEMBERS(X) \
  X(None, 0)                               \
  X(FadeOut, 1)                            \
  X(Wait00, 2)                             \
  X(Talk00, 3)                             \
  X(Talk01, 4)                             \
  X(Wait01, 5)                             \
  X(FadeIn, 6)                             \
  X(End, 7)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_WATER_POOL_STATE_MEMBERS)
#undef ENDING_WATER_POOL_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  Mover::EndingMover00* Otto_ = nullptr;
  Mover::EndingMover00* Queen_ = nullptr;
  Mover::EndingMover00* Gard_ = nullptr;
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
  Timer Talk00Timer_{3.0f};
  Timer Talk01Timer_{3.0f};
  Timer Wait01Timer_{2.0f};
};

}  // namespace App::scripts::Ending
