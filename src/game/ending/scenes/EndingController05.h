/*
 * Declares the component for a one-character closing scene that runs itself once Play is called.
 * The character, camera point and standing place are set from outside, while the two timers that
 * pace the scene are private and fixed. IsEnd reports when the last state has been reached.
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

// The solo end's last scene: VUVA alone, the thanks, the picture of her
// alone, and her wondering why she feels so lonely; then the end screen.
class EndingController05 : public engine::Component {
 public:
// Do not read progress from the numbers: OpeningSecond (8) is followed by End (5), so a test such
// as "at least End" would already be true during OpeningFade (6). IsEnd compares for equality for
// that reason to hold.
#define ENDING_CONTROLLER05_STATE_MEMBERS(X) \
  X(None, 0)                                 \
  X(FadeOut, 1)                              \
  X(Wait00, 2)                               \
  X(Talk, 3)                                 \
  X(Wait01, 4)                               \
  X(End, 5)                                  \
  X(OpeningFade, 6)                          \
  X(OpeningFirst, 7)                         \
  X(OpeningSecond, 8)                        \
  X(Opening00, 9)                            \
  X(Message, 10)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONTROLLER05_STATE_MEMBERS)
#undef ENDING_CONTROLLER05_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Play();
  bool IsEnd() const { return CurrentState() == State::End; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // Borrowed, not owned, and handed to EndingStage during the first fade, so it should be set
  // before Play.
  Gimmick::GimmickMove* Girl_ = nullptr;
  engine::Vec2 CameraPos_{};
  engine::Vec3 GirlaPos_{};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using Timer = Brindle::Utility::GameTimer;

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateWait00();
  void SetupStateWait01();
  void SetupStateEnd();
  void SetupStateOpeningFade();
  void SetupStateOpeningFirst();
  void SetupStateOpeningSecond();

  Machine StateMachine_;
  // How long the thanks stay up, in seconds. The timer below it holds the picture for 3.0 before
  // the talk starts.
  Timer Wait00Timer_{2.5f};
  Timer OpeningFirstTimer_{3.0f};
};

}  // namespace App::scripts::Ending
