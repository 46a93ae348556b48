#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Scene;
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The title screen over the village: the game's name, the start, continue and
// settings buttons, the maker's button and the version. While the settings
// page is open a mask over the buttons takes every press.
class TitleWindowUI : public engine::Component {
 public:
  struct Parts {
    ButtonUI& startButton;
    ButtonUI& continueButton;
    ButtonUI& menuButton;
    engine::UiImage& menuMask;
    engine::UiText& versionText;
  };
  void SetParts(const Parts& parts);

  // Continue shows only for a game started before (isFirst false); the
  // buttons close up so no gap is left where it would be.
  void Setup(bool isFirst, std::function<void()> onStart, std::function<void()> onCointinue,
             std::function<void()> onMenu);
  void SetActiveMask(bool isActive);
  void Open();
  void Close();
  bool IsOpen() const;
  engine::UiText* VersionText() const { return VersionText_.get(); }

 private:
  engine::WeakRef<ButtonUI> StartButton_;
  engine::WeakRef<ButtonUI> ContinueButton_;
  engine::WeakRef<ButtonUI> MenuButton_;
  engine::WeakRef<engine::UiImage> MenuMask_;
  engine::WeakRef<engine::UiText> VersionText_;
};

// "TitleWindow" (hidden) with "TitleName", "TitleStartButton",
// "TitleContinueButton", "TitleMenuButton", "CorvaneButton",
// "TitleVersionText" and "TitleMenuMask".
TitleWindowUI& BuildTitleWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
