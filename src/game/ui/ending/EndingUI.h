#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
class UiNavigationGroup;
class UiText;
}  // namespace engine

namespace App::scripts::UI {
class ButtonUI;
class UiSkin;
}  // namespace App::scripts::UI

// The end screen over the world after the last scene of an ending: the world
// darkens, the ending's title fades in ("BAD END", "SOLO END" or
// "RO ZEDI END"), the closing message waits for the player (a tap, a click,
// the confirm keys or the pad's A; never time), and then the buttons come up
// with the key focus: back into the game, and after a clear the clear time
// and the share button. Going back asks first and then reloads "Game" with
// the ending's flags lowered in the save.
class EndingUI : public Assets::Brindle::Utility::SingletonComponent<EndingUI> {
 public:
#define ENDING_UI_STATE_MEMBERS(X) \
  X(None, 0)                       \
  X(OpeningFade, 1)                \
  X(OpeningFirst, 2)               \
  X(OpeningSecond, 3)              \
  X(Opening00, 4)                  \
  X(Opening01, 5)                  \
  X(Wait00, 6)                     \
  X(Message, 7)                    \
  X(Open, 8)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_UI_STATE_MEMBERS)
#undef ENDING_UI_STATE_MEMBERS

  // The scene to go back into.
  static constexpr std::string_view kGameScene = "Game";
  // The backdrop's final opacity and the steps' lengths in seconds.
  static constexpr float kBackdropAlpha = 0.6f;
  static constexpr float kBackdropTime = 1.0f;
  static constexpr float kTitleTime = 1.0f;
  static constexpr float kWaitTime = 2.5f;

  struct Parts {
    engine::GameObject& window;
    engine::UiImage& image;
    engine::UiText& soloEndText;
    engine::GameObject& buttonUI;
    App::scripts::UI::ButtonUI& toGameButton;
    App::scripts::UI::ButtonUI& toGameButton2;
    App::scripts::UI::ButtonUI& toShareButton;
    engine::UiText& clearTimeText;
    engine::GameObject& clearTime;
    engine::UiNavigationGroup& navigation;
  };
  void SetParts(const Parts& parts);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Opens the screen: the called-for closing scene is over.
  void Play();
  // Asks whether to go back into the game.
  void OpenDialog();
  State CurrentState() const { return stateMachine_.CurrentState(); }

  // The ending's title by the flag table.
  static std::string TitleText();
  // The return question by the flag table, with the player's name.
  static std::string DialogText();

 private:
  void SetupStateNone();
  void SetupStateOpening00();
  void SetupStateOpening01();
  void SetupStateWait00();
  void SetupStateMessage();
  void SetupStateOpen();
  void EnterOpening00();
  void UpdateOpening00();
  void EnterOpening01();
  void UpdateOpening01();
  void EnterMessage();
  void EnterOpen();
  void Share();
  static void AnswerNo();
  static void AnswerYes();

  Brindle::Utility::StateMachine<State> stateMachine_;
  Brindle::Utility::GameTimer timer_{1.0f};
  engine::WeakRef<engine::GameObject> Window_;
  engine::WeakRef<engine::UiImage> Image_;
  engine::WeakRef<engine::UiText> SoloEndText_;
  engine::WeakRef<engine::GameObject> ButtonUI_;
  engine::WeakRef<App::scripts::UI::ButtonUI> ToGameButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> ToGameButton2_;
  engine::WeakRef<App::scripts::UI::ButtonUI> ToShareButton_;
  engine::WeakRef<engine::UiText> ClearTimeText_;
  engine::WeakRef<engine::GameObject> ClearTime_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
};

namespace App::scripts::UI {

// Builds the end screen, hidden until played, on a canvas over the world and
// the illustration: "EndingWindow" with "EndingBackdrop", "EndingTitleText",
// "EndingClearTime" with "EndingClearTimeText", and "EndingButtons" with
// "EndingToGameButton" (the bad end's), "EndingToGameButton2" and
// "EndingShareButton". The message is UIManager's EndingMessageWindow.
EndingUI& BuildEndingScreen(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
