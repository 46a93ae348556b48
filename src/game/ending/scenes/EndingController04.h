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

// The queen LILY runs into the king GLEN, the camera shakes, and they talk:
// she is angry that he let only her escape and asks to stay at his side.
class EndingController04 : public engine::Component {
 public:
#define ENDING_CONTROLLER04_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(Wait00, 2)                               \
  X(Move, 3)                                 \
  X(Shake, 4)                                \
  X(Talk00, 5)                               \
  X(Talk01, 6)                               \
  X(Talk02, 7)                               \
  X(Talk03, 8)                               \
  X(Talk04, 9)                               \
  X(Wait01, 10)                              \
  X(FadeIn, 11)                              \
  X(End, 12)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER04_STATE_MEMBERS)
#undef ENDING_CONTROLLER04_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // She runs at five times the walking pace.
  static constexpr float kQueenSpeed = 5.0f;
  static constexpr float kShakeTime = 1.0f;

  Gimmick::GimmickMove* King_ = nullptr;
  Gimmick::GimmickMove* Queen_ = nullptr;
  // The camera's place, also the centre of the shake.
  engine::Vec2 CameraPos_{};
  engine::Vec3 QueenPos00_{};
  engine::Vec3 QueenPos01_{};
  engine::Vec3 KingPos00_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateWait00();
  void SetupStateMove();
  void SetupStateShake();
  void SetupStateTalk00();
  void SetupStateTalk01();
  void SetupStateTalk02();
  void SetupStateTalk03();
  void SetupStateTalk04();
  void SetupStateWait01();
  void SetupStateFadeIn();
  void SetupStateEnd();

  Machine StateMachine_;
  Timer Wait01Timer_{1.0f};
};

}  // namespace App::scripts::Ending
