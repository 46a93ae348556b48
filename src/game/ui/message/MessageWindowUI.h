#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "game/system/Nazo.h"
#include "game/system/TextID.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class Scene;
class UiText;
}  // namespace engine

namespace App::scripts::Gimmick {
struct GimmickStateData;
struct GimmickInputUserData;
}  // namespace App::scripts::Gimmick

namespace App::scripts::UI {

class UiSkin;

// The dialogue box: a speaker's name plate, one page of text at a time, and
// the glitching border when the speaker's words are garbled by a bug. After
// the last page it may show a riddle sheet, which the player keeps as an item.
// A page never turns with the press that opened the talk: feeds are ignored
// in the frame the window opened, so the first page is always read.
class MessageWindowUI : public engine::Component {
 public:
#define MESSAGE_WINDOW_STATE_MEMBERS(X) \
  X(None, 0)                            \
  X(Display, 1)                         \
  X(DispNazo, 2)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, MESSAGE_WINDOW_STATE_MEMBERS)
#undef MESSAGE_WINDOW_STATE_MEMBERS

  // What to say: the pages, who says them, how they advance, the values for
  // "{0}", "{1}", ... and what to run when the talk is over.
  struct Arg {
#define FEED_TYPE_MEMBERS(X) \
  X(PressA, 0)               \
  X(TouchScreen, 1)          \
  X(Auto, 2)
    BRINDLE_NESTED_NAMED_ENUM(FeedType, std::int32_t, FEED_TYPE_MEMBERS)
#undef FEED_TYPE_MEMBERS

    Arg() = default;
    // Talking to a gimmick in its current state, or (isFixMessage) its repair talk.
    Arg(const Gimmick::GimmickStateData& gimmick, std::function<void()> onExit, bool isFixMessage);
    // What a gimmick says once its riddle is solved.
    Arg(const Gimmick::GimmickStateData& gimmick, std::function<void()> onExit,
        const Gimmick::GimmickInputUserData& input);
    // The player's own reply to a command that repaired nothing.
    static Arg CreateFailedArg();

    Define::TextID NameID = Define::TextID::None;
    NazoUIManager::Nazo NazoID = NazoUIManager::Nazo::None;
    std::vector<Define::TextID> MessageIDList;
    std::function<void()> OnExit = [] {};
    FeedType Feed = FeedType::PressA;
    std::vector<std::string> ArgString;
    bool IsBug = false;
    float DisplayTime = 0.0f;
  };

  struct Parts {
    engine::UiText* nameText = nullptr;
    engine::UiText* messageText = nullptr;
    engine::GameObject* bugFrame = nullptr;
    engine::GameObject* nameFrame = nullptr;
    engine::GameObject* messageFrame = nullptr;
    engine::GameObject* nextArrow = nullptr;
  };
  void SetParts(const Parts& parts);

  // Sets up the states (closed); UIManager calls it on its first frame.
  void Init();
  void Update() override;

  void Open(Arg arg);
  // Ends the talk without running OnExit.
  void Close();
  bool IsOpen() const;
  State CurrentState() const { return StateMachine_.CurrentState(); }
  int CurrentIndex() const { return CurrentIndex_; }

  // `text` with "{0}", "{1}", ... replaced by args; a placeholder without its
  // value leaves the text as it is and logs an error naming the text.
  static std::string Format(std::string_view text, std::span<const std::string> args);

 private:
  // The "next" arrow's half period.
  static constexpr float kArrowBob = 0.4f;

  void SetupStateNone();
  void SetupStateDisplay();
  void SetupStateDispNazo();
  void EnterDisplay();
  void UpdateDisplay();
  void EnterDispNazo();
  void UpdateDispNazo();
  void ExitDispNazo();
  // The talk is over: the window closes first, then OnExit runs.
  void Finish();
  void PlayTutorial(bool endsTalk);
  static bool TakeWheelsExplanation();

  // Which feeds fired this frame (several may at once).
  struct Feed {
    bool press = false;   // A, A-OK, the search button, Z, Return or the gamepad's A
    bool padTap = false;  // a tap on the stick's area while A-OK is shown
    bool touch = false;   // the screen was touched (or, for a touch feed, the confirm pressed)
    bool timeUp = false;  // the page's time ran out
    bool Any() const { return press || padTap || touch || timeUp; }
  };
  Feed TakeFeed();
  void TrackTapEvent(const Feed& feed, std::string_view label) const;
  void UpdateNextArrow();

  Brindle::Utility::StateMachine<State> StateMachine_;
  engine::WeakRef<engine::UiText> NameText_;
  engine::WeakRef<engine::UiText> MessageText_;
  engine::WeakRef<engine::GameObject> BugFrame_;
  engine::WeakRef<engine::GameObject> NameFrame_;
  engine::WeakRef<engine::GameObject> MessageFrame_;
  engine::WeakRef<engine::GameObject> NextArrow_;
  int CurrentIndex_ = 0;
  Arg Arg_;
  Brindle::Utility::GameTimer Timer_{1.0f};
  Brindle::Utility::GameTimer arrowTimer_{kArrowBob};
  engine::Vec2 arrowHome_{};
  bool arrowUp_ = false;
  std::uint64_t openedFrame_ = 0;
  // The stick-area release already taken, so one tap turns one page.
  std::uint64_t takenRelease_ = 0;
  // A tutorial plays over the sheet; feeds wait until the frame after it ends.
  bool tutorialPlaying_ = false;
  std::uint64_t tutorialEndedFrame_ = 0;
};

// The dialogue box across the lower screen with its name plate above the
// left corner and the garbled-speech border, hidden until opened. Every
// text's glyphs are warmed now, so no page stalls the frame it shows in.
MessageWindowUI& BuildMessageWindow(engine::Scene& scene, const UiSkin& skin);
// The end screen's own message window, the same box over the end screen:
// "EndingMessageWindow" with "EndingMessageText", "EndingMessageNextArrow", ...
MessageWindowUI& BuildEndingMessageWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
