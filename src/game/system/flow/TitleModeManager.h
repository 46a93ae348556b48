#pragma once
#include <GameVersion.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"
#include "game/world/MessageUserData.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace App::scripts::UI {
class TitleWindowUI;
}

namespace App::scripts::System {

// The title scene's flow: the maker's logo once per app run, the title
// screen over its village, and on to the game, straight away for a game
// started before (continue) or through a short introduction and the entry of
// the player's name. Starting anew over a game asks first and deletes the
// save data, keeping the volumes.
class TitleModeManager : public engine::Component {
 public:
#define TITLE_MODE_STATE_MEMBERS(X) \
  X(Logo, 0)                        \
  X(LogoFade, 1)                    \
  X(None, 2)                        \
  X(InputName, 3)                   \
  X(Next, 4)                        \
  X(NextGameFade, 5)                \
  X(ToInputNameFade, 6)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, TITLE_MODE_STATE_MEMBERS)
#undef TITLE_MODE_STATE_MEMBERS

  // The build's version (CMake's project version), shown as "ver " + VERSION.
  static constexpr std::string_view VERSION = tinkerlight::kGameVersion;
  static constexpr std::size_t kMinName = 2;
  static constexpr std::size_t kMaxName = 6;
  static constexpr float kFadeTime = 0.5f;

  // The player's name for the app run (PlayerName).
  static const std::string& Name();
  static void SetName(std::string_view name);
  // Whether the logo has been shown in this app run.
  static bool IsLogo() { return isLogo_; }
  // For a test standing in for a fresh app run: the logo and a damaged store are shown again.
  static void ForgetAppRun() {
    isLogo_ = false;
    damageTold_ = false;
  }

  struct Parts {
    engine::UiText* titleVerText = nullptr;
    UI::TitleWindowUI* title = nullptr;
    engine::GameObject* player = nullptr;
    Message::MessageUserData titleMessage;
    Message::MessageUserData infoMessage;
  };
  void SetParts(const Parts& parts);

  void Awake() override;
  void Update() override;

  State CurrentState() const { return StateMachine_.CurrentState(); }
  // The name typed so far in the name entry.
  const std::string& TypedName() const { return name_; }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateLogo();
  void SetupStateLogoFade();
  void SetupStateNone();
  void SetupStateInputName();
  void SetupStateNext();
  void SetupStateNextGameFade();
  void SetupStateToInputNameFade();

  void EnterNone();
  void UpdateNone();
  void ToNext();
  void OnStart();
  void OnMenu();
  void DeleteSave();
  void StartNameEntry();
  void OnKey(const std::string& key);
  void OnBackSpace();
  void OnEnter();
  void OnEscape();
  void ReadDeviceKeys();
  // A save store found damaged at start is told once, before the title goes on.
  void TellDamagedStore();

  static inline bool isLogo_ = false;
  static inline bool damageTold_ = false;

  engine::WeakRef<engine::UiText> TitleVerText_;
  engine::WeakRef<UI::TitleWindowUI> Title_;
  engine::WeakRef<engine::GameObject> Player_;
  Message::MessageUserData titleMessage_;
  Message::MessageUserData infoMessage_;
  bool isBgm = false;
  bool isFirst_ = true;
  bool logoFirstFrame_ = false;
  std::string name_;
  Machine StateMachine_;
  Brindle::Utility::GameTimer FirstTimer_{1.0f};
  Brindle::Utility::GameTimer LogoTimer_{1.0f};
};

}  // namespace App::scripts::System
