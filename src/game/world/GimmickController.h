#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/system/Flag.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"
#include "game/world/Anim2DUserData.h"
#include "game/world/GimmickUserData.h"

namespace engine {
class Collider2D;
class SpriteMask;
}  // namespace engine

namespace App::scripts::Anim2D {
class Anim2DBehavior;
}

namespace App::scripts::Gimmick {

// A world object whose look and behaviour follow the flags: whenever they
// change it selects its current state from its authored list, and the state
// decides its animation, whether it blocks the player and what talking to or
// repairing it does. It registers with the GimmickManager on its first frame.
//
// Its collision shape and animation may be given by the builder; otherwise
// the object's own collider and the animation on it or a child are used.
// From creation it shows state 0, until a flag change selects another state.
class GimmickController : public engine::Component {
 public:
#define GIMMICK_CONTROLLER_STATE_MEMBERS(X) \
  X(None, 0)                                \
  X(Gimmick, 1)                             \
  X(Move, 2)                                \
  X(DelBugy, 3)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, GIMMICK_CONTROLLER_STATE_MEMBERS)
#undef GIMMICK_CONTROLLER_STATE_MEMBERS

  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kDelBugySeconds = 3.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Selects the state from the flags that are on; a new selection shows its
  // view, sets the collision and, for IsMoved, places the object.
  void UpdateData(std::span<const Define::Flag> flagList);
  // Slides the object by `move` over one second, or at once; then `onEnd`.
  void Move(engine::Vec2 move, std::function<void()> onEnd, bool isMoveOneFrame);
  // Jitters the object for three seconds while its sprite mask grows to
  // erase it; then `onEnd`.
  void DelBugy(std::function<void()> onEnd);
  // Shows another animation without changing the state.
  void ChangeSprite(Anim2D::Anim2DUserDataRef data);

  int CurrentIndex() const { return CurrentIndex_; }
  engine::Vec3 Position() const;
  // The current state; the gimmick must have states (std::logic_error otherwise).
  const GimmickStateData& CurrentData() const;
  bool IsBug() const { return CurrentData().IsBug; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // Shows state 0 and sets its collision, filling in the collider and the
  // animation from the object when none was given. Runs at creation.
  void SetupBehaviour();

  void SetGimmickUserData(GimmickUserDataRef data) { GimmickUserData_ = std::move(data); }
  const GimmickUserDataRef& UserData() const { return GimmickUserData_; }
  void SetCollider(engine::Collider2D* collider) { Collider_ = collider; }
  void SetAnimation(Anim2D::Anim2DBehavior* animation) { Animation_ = animation; }

  // The index the flags select: the last state whose flags are all on, else 0.
  static int GetIndex(std::span<const GimmickStateData> stateList, std::span<const Define::Flag> flagList);

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateGimmick();
  void SetupStateMove();
  void SetupStateDelBugy();
  // Back to idle, then the caller's completion (which may start a new move).
  void Finish(const std::function<void()>& onEnd);

  Machine StateMachine_;
  std::function<void()> OnEnd_ = [] {};  // a move's completion
  engine::Vec2 MoveVec_;
  engine::Vec2 MoveStart_;
  Brindle::Utility::GameTimer MoveTimer_{kMoveSeconds};
  GimmickUserDataRef GimmickUserData_;
  engine::Collider2D* Collider_ = nullptr;
  Anim2D::Anim2DBehavior* Animation_ = nullptr;
  engine::SpriteMask* SpriteMask_ = nullptr;
  int CurrentIndex_ = 0;
  bool _isMoveOneFrame = false;
  std::function<void()> _onEnd = [] {};  // the erase effect's completion
  engine::Vec3 DelBugyPos_;
  Brindle::Utility::GameTimer DelBugyTimer_{kDelBugySeconds};
};

}  // namespace App::scripts::Gimmick
