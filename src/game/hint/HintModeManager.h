#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/ui/hint/HintUserData.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

// The way from the hint button to the hints: the question whether to watch a
// video, the rewarded video, then the hint window. Within the grace period of
// the last reward the window opens at once. Open's onEnd runs exactly once,
// however the flow ends, unless an ending closes the question first.
class HintModeManager : public Assets::Brindle::Utility::SingletonComponent<HintModeManager> {
 public:
#define HINT_MODE_MANAGER_STATE_MEMBERS(X) \
  X(None, 0)                               \
  X(Dialog, 1)                             \
  X(Movie, 2)                              \
  X(Hint, 3)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, HINT_MODE_MANAGER_STATE_MEMBERS)
#undef HINT_MODE_MANAGER_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  void Open(const std::vector<App::scripts::Hint::HintUserData>& hintList, std::function<void()> onEnd);
  // Only while the question is asked: closes it without calling back.
  void ForceClose();
  State CurrentState() const { return _stateMachine.CurrentState(); }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateDialog();
  void SetupStateMovie();
  void SetupStateHint();
  void EnterDialog();
  void EnterMovie();
  void EnterHint();
  // Back to None, then the caller's callback, once.
  void End();

  Machine _stateMachine;
  std::function<void()> _onEnd;
  std::vector<App::scripts::Hint::HintUserData> _hintList;
};
