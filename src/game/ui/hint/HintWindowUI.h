#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/ui/hint/HintUserData.h"
#include "game/ui/kit/UiSkin.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
class UiNavigationGroup;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class HintUI;

// The hint window: one page at a time of every hint page, paged round with
// the arrows, its four hints each under a cover. A page none of whose flags
// is raised yet says only that it cannot be viewed now. The page shown is
// kept between openings; every showing of a page starts with its hints
// covered. The dimming layer behind it (SetHindFade) is the game's to show
// for the whole hint flow, the question and the ad included.
//
// Keys: Left and Right page, 1 to 4 uncover or cover a hint, the cancel keys
// close; the gamepad moves the highlight with its d-pad, presses with A,
// pages with its shoulders and closes with B; the pointer clicks.
class HintWindowUI : public engine::Component {
 public:
  static constexpr int kSlotCount = 4;

  struct Parts {
    ButtonUI& backButton;
    ButtonUI& leftButton;
    ButtonUI& rightButton;
    engine::UiText& titleText;
    std::array<HintUI*, kSlotCount> hintUIList;
    engine::GameObject& hintFade;
    engine::UiText& allHintNumText;
    engine::UiText& currentHintNumText;
    engine::UiImage& image;
    engine::GameObject& imageWindow;
    engine::UiText& keysHelp;
    engine::UiNavigationGroup& navigation;
  };
  void SetParts(const Parts& parts, const UiSkin& skin);

  void Start() override;
  void Update() override;

  void Setup(const std::vector<Hint::HintUserData>& hintDataList, std::function<void()> onEnd);
  void ForceClose();
  void SetHindFade(bool isActive);
  bool IsOpen() const;
  int index() const { return index_; }
  HintUI& Slot(int slot) const { return *HintUIList_[static_cast<std::size_t>(slot)]; }

  void Left();
  void Right();
  void Back();

 private:
  void ShowPage();
  void ShowPicture(const Hint::HintPicture* picture);
  void ShowNumbers();
  static bool IsViewable(const Hint::HintUserData& page);

  engine::WeakRef<ButtonUI> BackButton_;
  engine::WeakRef<ButtonUI> LeftButton_;
  engine::WeakRef<ButtonUI> RightButton_;
  engine::WeakRef<engine::UiText> TitleText_;
  std::array<HintUI*, kSlotCount> HintUIList_{};
  engine::WeakRef<engine::GameObject> HintFade_;
  engine::WeakRef<engine::UiText> AllHintNumText_;
  engine::WeakRef<engine::UiText> CurrentHintNumText_;
  engine::WeakRef<engine::UiImage> Image_;
  engine::WeakRef<engine::GameObject> ImageWindow_;
  engine::WeakRef<engine::UiText> KeysHelp_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
  UiSkin Skin_{nullptr, {}};
  std::vector<Hint::HintUserData> HintDataList_;
  std::function<void()> OnEnd_;
  int index_ = 0;  // the page shown, kept between openings
};

// Builds the hint window, hidden, with its dimming layer on a canvas over
// the game and under the dialog: "HintFade", "HintWindow" with
// "HintTitleText", "HintCurrentNumText", "HintAllNumText", "HintImageWindow"
// ("HintImage"), "HintLeftButton", "HintRightButton", "HintBackButton",
// "HintKeysHelp" and the slots "HintSlot1".."HintSlot4", each with its cover
// "HintLockButton<n>" (caption "HintLockButton<n>Label") and its hint
// "HintTextButton<n>" ("HintText<n>").
HintWindowUI& BuildHintWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
