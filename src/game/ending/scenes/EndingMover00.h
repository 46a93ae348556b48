#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Gimmick {
class GimmickMove;
}

namespace App::scripts::Mover {

// Walks a villager through a list of steps while an ending scene rests its
// camera elsewhere: each step walks by an offset (or jumps to a place), then
// pauses; after the last one the villager faces down and the walker can be
// played again.
class EndingMover00 : public engine::Component {
 public:
#define ENDING_MOVER_STATE_MEMBERS(X) \
  X(None, 0)                          \
  X(Move, 1)                          \
  X(Wait, 2)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_MOVER_STATE_MEMBERS)
#undef ENDING_MOVER_STATE_MEMBERS

  struct MoveParam {
    // The pause after the step, in seconds.
    float Time = 0.0f;
    // The offset to walk by (IsLocal), or the place to jump to.
    engine::Vec2 MovePos{};
    bool IsLocal = true;
    float Speed = 1.0f;
    // The animation shown on the walk (0 down, 1 right, 2 left, 3 up).
    int AnimIndex = 1;
  };

  // A pause no longer than this moves on after the one frame in Wait.
  static constexpr float kNoPause = 0.01f;

  void Setup(Gimmick::GimmickMove& move, std::vector<MoveParam> paramList);
  void Awake() override;
  void Update() override;

  // Starts at the first step; an empty list is a programming error.
  void Play();
  // Puts the walker where a first jump would, before anyone looks.
  void PlaceAtStart();

  State CurrentState() const { return StateMachine_.CurrentState(); }
  int Index() const { return _index; }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateMove();
  void SetupStateWait();
  void EnterMove();
  void UpdateWait();

  Gimmick::GimmickMove* _move = nullptr;
  std::vector<MoveParam> _paramList;
  MoveParam _current;
  int _index = 0;
  Machine StateMachine_;
  Brindle::Utility::GameTimer Timer_;
};

}  // namespace App::scripts::Mover
