#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::Ads {

class AdNetwork;
class AdsBanner;

// The banner during free play and the rewarded video that unlocks a hint,
// reached as AdsManager::I(). Show asks for a reward: an ad is loaded and
// shown; when none can be had the game's own movie plays instead and the
// maker's board game is offered, and the reward is granted whatever the
// answer. Only a real ad closed before its reward refuses (onClose). A reward
// granted less than three minutes ago (by the local clock) grants the next at
// once.
//
// Made once for the app and kept across scene loads; a manager made while one
// already exists removes its own object.
class AdsManager : public Assets::Brindle::Utility::SingletonComponent<AdsManager> {
 public:
#define ADS_MANAGER_STATE_MEMBERS(X) \
  X(None, 0)                         \
  X(Loading, 1)                      \
  X(Showing, 2)                      \
  X(ResourceShowing, 3)              \
  X(ResourceDialog, 4)               \
  X(Reward, 5)                       \
  X(Close, 6)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ADS_MANAGER_STATE_MEMBERS)
#undef ADS_MANAGER_STATE_MEMBERS

  class AdsController;

  static constexpr float kLoadingTimeLimit = 30.0f;
  static constexpr float kShowingTimeLimit = 120.0f;
  static constexpr std::chrono::seconds kGracePeriod{180};

  // The network comes from the running AdsSettings (none: no inventory).
  AdsManager();
  explicit AdsManager(std::unique_ptr<AdNetwork> network);
  ~AdsManager() override;
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  void Awake() override;
  void Start() override;
  void Update() override;

  // A new request from whatever state: the earlier caller is never called back.
  void Show(std::function<void()> onReward, std::function<void()> onClose);
  // Whether the last reward lies within the grace period.
  bool Check();
  void ShowBanner();
  void HideBanner();

  State CurrentState() const { return _stateMachine.CurrentState(); }

 private:
  void SetupStateNone();
  void SetupStateLoading();
  void SetupStateShowing();
  void SetupStateResourceShowing();
  void SetupStateResourceDialog();
  void SetupStateReward();
  void SetupStateClose();

  void EnterLoading();
  void EnterShowing();
  void UpdateResourceShowing();
  void OpenPromotionDialog();
  void EnterReward();
  void EnterClose();
  // A callback of the current attempt that acts only while `during` lasts.
  std::function<void()> WhileIn(State during, State next);

  std::unique_ptr<AdNetwork> _network;
  std::unique_ptr<AdsController> _controller;
  std::unique_ptr<AdsBanner> _banner;
  Brindle::Utility::StateMachine<State> _stateMachine;
  std::function<void()> _onReward;
  std::function<void()> _onClose;
  // Empty until the first reward of the app run: no grace period at start.
  std::optional<std::chrono::system_clock::time_point> RewardDateTime_;
  Brindle::Utility::GameTimer _timer;
  int _frameCount = 0;
  int _attempt = 0;
};

}  // namespace App::scripts::Ads
