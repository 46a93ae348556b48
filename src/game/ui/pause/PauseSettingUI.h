#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class SoundVolumeUI;
class UiSkin;

// The settings page: the music and effect volumes, applied and saved at every
// press. The game's pause menu and the title screen share it; which one
// opened it decides how the changes are reported.
class PauseSettingUI : public engine::Component {
 public:
  void SetVolumes(SoundVolumeUI& bgm, SoundVolumeUI& se);
  // The first opening starts both rows at the sound manager's steps.
  void Open(bool isTitle);
  void Close();
  bool IsOpen() const;

 private:
  void Bind();

  engine::WeakRef<SoundVolumeUI> bgm_;
  engine::WeakRef<SoundVolumeUI> se_;
  bool IsTitle_ = false;
  bool IsBound_ = false;
};

// The settings page ("PauseSetting"), hidden, with the rows "BgmVolume" and "SeVolume".
PauseSettingUI& BuildPauseSetting(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
