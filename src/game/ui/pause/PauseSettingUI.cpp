/*
 * Shows two volume rows and passes each changed step first to analytics and then to the sound
 * manager. BuildPauseSetting makes the rows and SetVolumes keeps weak references to them. The
 * first Open connects them through Bind; later openings only record who opened the page and show
 * it.
 */
#include "game/ui/pause/PauseSettingUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/sound/SoundManager.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseLayout.h"
#include "game/ui/pause/PauseReport.h"
#include "game/ui/pause/SoundVolumeUI.h"

namespace App::scripts::UI {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using GA = PauseReport::GA;

constexpr float kRowWidth = 1008.0f;
constexpr float kRowHeight = 132.0f;
constexpr float kRowGap = 48.0f;

}  // namespace

void PauseSettingUI::SetVolumes(SoundVolumeUI& bgm, SoundVolumeUI& se) {
  bgm_ = UiKit::RefTo(bgm);
  se_ = UiKit::RefTo(se);
}

void PauseSettingUI::Bind() {
  SoundManager* sound = SoundManager::I();
  if (sound == nullptr) {
    engine::Log::Error("[PauseSettingUI] no SoundManager in the scene: the volumes show 0 and changes are not applied");
  }
  // Worked out at each change and not once in Bind, because the rows are bound a single time while
  // IsTitle_ can differ from one opening to the next.
  const auto action = [this] { return IsTitle_ ? GA::EventAction::Title_Setting : GA::EventAction::Menu_Setting; };
  if (SoundVolumeUI* bgm = bgm_.get()) {
    bgm->Setup(
        [action](int step) {
          PauseReport::Volume(action(), GA::EventLabel::BGM, step);
          // Looked up again at each change, so the callback holds no pointer to a manager that may
          // be gone by then.
          if (SoundManager* manager = SoundManager::I()) manager->SetBGMVolume(step);
        },
        sound != nullptr ? sound->GetBGMVolume() : 0);
  }
  if (SoundVolumeUI* se = se_.get()) {
    se->Setup(
        [action](int step) {
          PauseReport::Volume(action(), GA::EventLabel::SE, step);
          if (SoundManager* manager = SoundManager::I()) manager->SetSEVolume(step);
        },
        sound != nullptr ? sound->GetSEVolume() : 0);
  }
  // Set with or without a manager, so the starting steps are read once and later openings keep
  // what the rows show.
  IsBound_ = true;
}

void PauseSettingUI::Open(bool isTitle) {
  IsTitle_ = isTitle;
  if (!IsBound_) Bind();
  gameObject().SetActive(true);
}

void PauseSettingUI::Close() { gameObject().SetActive(false); }
bool PauseSettingUI::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseSettingUI& BuildPauseSetting(engine::GameObject& canvas, const UiSkin& skin) {
  const float inset = PauseLayout::kPageInset;
  // Two rows of 132, the gap of 48, the insets and the title room make a page 1128 by 480.
  engine::GameObject& page = PauseLayout::MakePage(
      canvas, "PauseSetting",
      {kRowWidth + 2.0f * inset, 2.0f * kRowHeight + kRowGap + 2.0f * inset + PauseLayout::kTitleRoom}, skin,
      Define::UiText(Define::UiTextID::Pause_Setting));
  Place rowPlace;
  rowPlace.anchor = {0.5f, 1.0f};
  rowPlace.pivot = engine::Vec2{0.5f, 1.0f};
  rowPlace.size = {kRowWidth, kRowHeight};
  rowPlace.position = {0.0f, -inset - PauseLayout::kTitleRoom};
  SoundVolumeUI& bgm = BuildSoundVolume(page, "Bgm", rowPlace, skin, Define::UiText(Define::UiTextID::Pause_Bgm));
  // The second row starts at -108 - 180 = -288 and ends at -420, which is 60 above the page's
  // bottom edge.
  rowPlace.position.y -= kRowHeight + kRowGap;
  SoundVolumeUI& se = BuildSoundVolume(page, "Se", rowPlace, skin, Define::UiText(Define::UiTextID::Pause_Se));

  auto& setting = page.AddComponent<PauseSettingUI>();
  setting.SetVolumes(bgm, se);
  return setting;
}

}  // namespace App::scripts::UI
