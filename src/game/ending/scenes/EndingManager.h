#pragma once
#include <cstdint>

#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Ending {
class EndingController00;
class EndingController01;
class EndingController02;
class EndingController03;
class EndingController04;
class EndingController05;
class EndingController06;
class EndingController07;
class EndingWaterPool;
}  // namespace App::scripts::Ending

// The ending director. The solo and repair ends play the repair moment, the
// pool and the four reunions in turn, each started once the one before it
// says it has ended, then the closing scene of the ending the save names:
// alone (the player deleted) or together (the player written back). It
// records which of the two was reached last. The bad end is one short scene.
class EndingManager : public Assets::Brindle::Utility::SingletonComponent<EndingManager> {
 public:
#define ENDING_MANAGER_STATE_MEMBERS(X) \
  X(None, 0)                            \
  X(Ending00, 1)                        \
  X(EndingPool, 2)                      \
  X(Ending01, 3)                        \
  X(Ending02, 4)                        \
  X(Ending03, 5)                        \
  X(Ending04, 6)                        \
  X(Ending05, 7)                        \
  X(Ending06, 8)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_MANAGER_STATE_MEMBERS)
#undef ENDING_MANAGER_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  // The solo or the repair end, as the saved AddPlayer says.
  void Play();
  // The bad end: its one scene, without the director's steps.
  void PlayBadEnd();

  State CurrentState() const { return StateMachine_.CurrentState(); }

  App::scripts::Ending::EndingController00* Ending00_ = nullptr;
  App::scripts::Ending::EndingController01* Ending01_ = nullptr;
  App::scripts::Ending::EndingController02* Ending02_ = nullptr;
  App::scripts::Ending::EndingController03* Ending03_ = nullptr;
  App::scripts::Ending::EndingController04* Ending04_ = nullptr;
  App::scripts::Ending::EndingController05* Ending05_ = nullptr;
  App::scripts::Ending::EndingController06* Ending06_ = nullptr;
  App::scripts::Ending::EndingController07* Ending07_ = nullptr;
  App::scripts::Ending::EndingWaterPool* Water_ = nullptr;

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateEnding00();
  void SetupStateEndingPool();
  void SetupStateEnding01();
  void SetupStateEnding02();
  void SetupStateEnding03();
  void SetupStateEnding04();
  void SetupStateEnding05();
  void SetupStateEnding06();
  void EnterEnding00();
  void AfterEnding04();
  // A scene started on entry; the next state once it has ended.
  template <class Scene>
  void AddScene(State state, Scene* scene, State next);

  Machine StateMachine_;
};
