#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Scene;
class UiText;
}  // namespace engine

namespace App::scripts::Ads {

// What the desktop's test network shows for a rewarded video: a plain card
// over the whole screen that says it is a test ad, counts down to its reward
// and closes by its button, Return, the pad's A, Escape or the pad's B. It
// only shows and is pressed; the network decides what a close means.
class TestAdCard : public engine::Component {
 public:
  void Setup(engine::UiText& status);
  void Update() override;

  void Open();
  void Close();
  bool IsOpen() const;
  // Whether the player closed it since it was opened.
  bool ClosedByPlayer() const { return closedByPlayer_; }
  void ShowRemaining(float seconds);
  void ShowEarned();
  // The close button's action.
  void CloseByPlayer();

 private:
  engine::WeakRef<engine::UiText> status_;
  bool closedByPlayer_ = false;
};

// Builds it hidden, kept across scene loads, in `scene`: "TestAdCard" with
// "TestAdTitle", "TestAdBody", "TestAdStatus" and "TestAdCloseButton" (label
// "TestAdCloseButtonLabel").
TestAdCard& BuildTestAdCard(engine::Scene& scene);

}  // namespace App::scripts::Ads
