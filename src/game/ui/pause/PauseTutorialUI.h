#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The tutorial list of the pause menu: one button per tutorial, each playing
// it again over the page, which is dimmed meanwhile.
class PauseTutorialUI : public engine::Component {
 public:
  using Tutorial = App::scripts::Tutorial::TutorialManager::Tutorial;
  static constexpr int kTutorialCount = App::scripts::Tutorial::TutorialManager::kTutorialCount;

  // The buttons in tutorial order and the dimming layer; binds the buttons.
  void SetParts(const std::array<ButtonUI*, kTutorialCount>& buttons, engine::GameObject& fade);
  // Plays one tutorial as its button does.
  void Play(Tutorial tutorial);
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  std::array<engine::WeakRef<ButtonUI>, kTutorialCount> Buttons_;
  engine::WeakRef<engine::GameObject> Fade_;
};

// The tutorial page ("PauseTutorial"), hidden: "PauseTutorialButton0".."3"
// and the dimming layer "PauseTutorialFade".
PauseTutorialUI& BuildPauseTutorial(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
