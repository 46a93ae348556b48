#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The way out of an ad that never comes up: one button, shown while an ad
// runs, that sends the ads service to the game's own movie. It has no state;
// the ads service binds, opens and closes it. Keys, the pad and a click press
// it.
class MovieRecoveryUI : public engine::Component {
 public:
  void Setup(ButtonUI& button);
  void SetupAction(std::function<void()> action);
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  engine::WeakRef<ButtonUI> Button_;
};

// Builds it hidden: "MovieRecovery" over a dimmed screen, its button
// "MovieRecoveryButton" (label "MovieRecoveryButtonLabel") under a note
// "MovieRecoveryText".
MovieRecoveryUI& BuildMovieRecovery(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
