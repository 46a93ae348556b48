/*
 * Builds a column of tutorial buttons and replays the chosen tutorial while a layer dims the page.
 * SetParts ties each button to the tutorial of the same index. A press goes to Play, which shows
 * the layer and hands the tutorial manager a callback that hides it again.
 */
#include "game/ui/pause/PauseTutorialUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseLayout.h"
#include "game/ui/pause/PauseReport.h"

namespace App::scripts::UI {
namespace {

using App::scripts::Tutorial::TutorialManager;
using GA = PauseReport::GA;

// With four tutorials, ColumnPageSize turns this width into a page 840 by 672.
constexpr float kButtonWidth = 720.0f;

// What each tutorial teaches, as its button says it.
constexpr std::array<Define::UiTextID, PauseTutorialUI::kTutorialCount> kCaptions{
    Define::UiTextID::Pause_Tutorial00, Define::UiTextID::Pause_Tutorial01, Define::UiTextID::Pause_Tutorial02,
    Define::UiTextID::Pause_Tutorial03};

}  // namespace

void PauseTutorialUI::SetParts(const std::array<ButtonUI*, kTutorialCount>& buttons, engine::GameObject& fade) {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    Buttons_[index] = UiKit::RefTo(*buttons[index]);
    // The array index is taken as the tutorial's value, so the buttons and their captions must
    // follow the order of the enum.
    const auto tutorial = static_cast<Tutorial>(index);
    buttons[index]->Setup([this, tutorial] { Play(tutorial); });
  }
  Fade_ = fade.weakRef();
  fade.SetActive(false);
}

void PauseTutorialUI::Play(Tutorial tutorial) {
  // Reported before the manager is looked up, so a press is counted even when nothing can be
  // played.
  PauseReport::Button(GA::EventAction::Menu_Tutorial, Brindle::Utility::ToString(tutorial));
  TutorialManager* tutorials = TutorialManager::I();
  if (tutorials == nullptr) {
    engine::Log::Errorf("[PauseTutorialUI] no TutorialManager in the scene: {} is not played",
                        Brindle::Utility::ToString(tutorial));
    return;
  }
  // Shown before Play is called, so that a callback run at once would still leave the layer
  // hidden.
  if (engine::GameObject* fade = Fade_.get()) fade->SetActive(true);
  // The callback carries its own weak reference and not this, so it stays valid if the page is
  // destroyed before the tutorial ends.
  tutorials->Play(tutorial, [fade = Fade_] {
    if (engine::GameObject* layer = fade.get()) layer->SetActive(false);
  });
}

void PauseTutorialUI::Open() { gameObject().SetActive(true); }
void PauseTutorialUI::Close() { gameObject().SetActive(false); }
bool PauseTutorialUI::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseTutorialUI& BuildPauseTutorial(engine::GameObject& canvas, const UiSkin& skin) {
  engine::GameObject& page = PauseLayout::MakePage(
      canvas, "PauseTutorial", PauseLayout::ColumnPageSize(PauseTutorialUI::kTutorialCount, kButtonWidth), skin,
      Define::UiText(Define::UiTextID::Pause_Tutorial));

  std::array<ButtonUI*, PauseTutorialUI::kTutorialCount> buttons{};
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    const Place place = PauseLayout::ColumnButtonPlace(static_cast<int>(index), kButtonWidth);
    buttons[index] = &PauseLayout::MakeIconButton(page, "PauseTutorialButton" + std::to_string(index), place, skin,
                                                  "pause_icon_tutorial", Define::UiText(kCaptions[index]));
  }

  // Over the page's buttons, so a second press cannot start another tutorial
  // while one plays.
  engine::GameObject& fade = UiKit::MakeFill(page, "PauseTutorialFade", {}, UiStyle::kBackdrop).gameObject();
  // Fills its parent, the page, and not the whole canvas.
  fade.GetComponent<engine::RectTransform>()->Stretch();

  auto& tutorial = page.AddComponent<PauseTutorialUI>();
  tutorial.SetParts(buttons, fade);
  return tutorial;
}

}  // namespace App::scripts::UI
