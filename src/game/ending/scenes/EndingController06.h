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

// The repair end's last scene: VUVA and the player together again, the
// thanks and their picture; she dreamt they had disappeared, the player had
// the same dream, and they are glad to be two again; a second picture, a
// last look at each other, then the end screen.
class EndingController06 : public engine::Component {
 public:
#define ENDING_CONTROLLER06_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(Wait00, 2)                               \
  X(Talk00, 3)                               \
  X(Talk01, 4)                               \
  X(Talk02, 5)                               \
  X(Talk03, 6)                               \
  X(Wait01, 7)                               \
  X(Message, 8)                              \
  X(End, 9)                                  \
  X(OpeningFade, 10)                         \
  X(OpeningFirst, 11)                        \
  X(OpeningSecond, 12)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER06_STATE_MEMBERS)
#undef ENDING_CONTROLLER06_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // A page of this scene's talks stays up this long.
  static constexpr float kPageTime = 2.0f;

  Gimmick::GimmickMove* Girl_ = nullptr;
  // The stand-in with the player's look.
  Gimmick::GimmickMove* Player_ = nullptr;
  engine::Vec2 CameraPos_{};
  engine::Vec3 PlayerPos_{};
  engine::Vec3 GirlPos_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateWait00();
  void SetupStateTalk00();
  void SetupStateTalk01();
  void SetupStateTalk02();
  void SetupStateTalk03();
  void SetupStateWait01();
  void SetupStateEnd();
  void SetupStateOpeningFade();
  void SetupStateOpeningFirst();

  Machine StateMachine_;
  Timer Wait00Timer_{2.5f};
  Timer OpeningFirstTimer_{3.0f};
  Timer Wait01Timer_{2.5f};
};

}  // namespace App::scripts::Ending
