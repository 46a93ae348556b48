/*
 * Follows one rewarded ad from loading to its end and turns what the ad reports into the callbacks
 * given to Load and Show. The constructor makes the ad and subscribes to it, so later reports
 * reach the handlers below. A reward is only noted when it is earned; the choice between onReward
 * and onClose waits until the ad closes. Load has to come first, as Show refuses until the loaded
 * notification has been handled.
 */
#include "game/ads/AdsController.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsSettings.h"

namespace App::scripts::Ads {
namespace {

void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

AdsManager::AdsController::AdsController(AdNetwork& network, const AdsSettings& settings)
    : _unitId(IS_DEV ? settings.testRewardedUnit : settings.rewardedUnit) {
  engine::Log::Debug("[AdsManager] Setup " + _unitId);
  RewaredAd_ = network.CreateRewardedAd(_unitId);
  // The ad dies with its controller, and with it every notification still on its way.
  RewaredAd_->Subscribe({
      .loaded = [this] { OnLoaded(); },
      .failedToLoad = [this](const std::string& message) { OnFailedToLoad(message); },
      .opening = [] { engine::Log::Debug("[AdsManager] 広告開始"); },
      .failedToShow = [this](const std::string& message) { OnFailedToShow(message); },
      .closed = [this] { OnClosed(); },
      .earnedReward =
          [this] {
            engine::Log::Debug("[AdsManager] リワード取得");
            IsReward_ = true;
          },
  });
  engine::Log::Debug("[AdsManager] Setup");
}

AdsManager::AdsController::~AdsController() = default;

void AdsManager::AdsController::Load(std::function<void()> onLoaded, std::function<void()> onFailedToLoad) {
  engine::Log::Debug("[AdsManager] Load開始");
  _onLoaded = std::move(onLoaded);
  _onFailedToLoad = std::move(onFailedToLoad);
  RewaredAd_->Load();
}

void AdsManager::AdsController::Show(std::function<void()> onReward, std::function<void()> onClose,
                                     std::function<void()> onFailedToShow) {
  // IsLoaded_ is set by OnLoaded and stays set, unlike IsLoaded(), which asks the ad itself. On
  // this early return the new callbacks are neither stored nor called, so the caller hears nothing
  // back.
  if (!IsLoaded_) {
    engine::Log::Error("[AdsManager] ロードが完了していないのにShowが呼ばれました");
    return;
  }
  _onReward = std::move(onReward);
  _onClose = std::move(onClose);
  _onFailedToShow = std::move(onFailedToShow);
  engine::Log::Debug("[AdsManager] Show開始");
  RewaredAd_->Show();
}

bool AdsManager::AdsController::IsLoaded() const { return RewaredAd_->IsLoaded(); }

void AdsManager::AdsController::OnLoaded() {
  engine::Log::Debug("[AdsManager] Load成功");
  IsLoaded_ = true;
  Call(_onLoaded);
}

void AdsManager::AdsController::OnFailedToLoad(const std::string& message) {
  engine::Log::Debug("[AdsManager] Load失敗");
  engine::Log::Debug(message);
  Call(_onFailedToLoad);
}

void AdsManager::AdsController::OnFailedToShow(const std::string& message) {
  engine::Log::Debug("[AdsManager] 広告失敗");
  engine::Log::Debug(message);
  Call(_onFailedToShow);
}

void AdsManager::AdsController::OnClosed() {
  engine::Log::Debug("[AdsManager] 広告終了");
  // The flag counts only if earnedReward came before closed. An ad closed after 3 seconds of a 5
  // second wait leaves IsReward_ false and calls _onClose.
  Call(IsReward_ ? _onReward : _onClose);
}

}  // namespace App::scripts::Ads
