/*
 * Runs the end screen that follows an ending: the backdrop darkens, the title fades in, a message
 * waits for the player, and the buttons appear. Timers move the state machine through the first
 * steps, and the message window's exit callback makes the last move. Which ending it is gets read
 * from the flag table whenever it is needed and is not stored, so title, message and buttons agree
 * only while those flags stay put. Choosing to go back lowers flags in the save and reloads the
 * game scene.
 */
#include "game/ui/ending/EndingUI.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Button.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ending/SNSScreenShotManager.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/system/TextID.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/DestructiveLook.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"

namespace {

using App::scripts::Analytics::GoogleAnalyticsManager;
using App::scripts::System::FlagManager;
using App::scripts::System::SaveDataManager;
using App::scripts::UI::DialogWindowUI;
using App::scripts::UI::MessageWindowUI;
using App::scripts::UI::UIManager;
using Action = GoogleAnalyticsManager::EventAction;
using Define::Flag;
using Machine = Brindle::Utility::StateMachine<EndingUI::State>;

// What a clear lowers in the save to go back to the moment before the last command.
constexpr std::array kClearFlags = {Flag::LeftBugZero, Flag::AddPlayer, Flag::DelPlayer, Flag::Mirror00_DelPlayer};

// Without a FlagManager every flag reads as lowered, which makes the ending a solo one.
bool IsFlag(Flag flag) {
  const FlagManager* flags = FlagManager::I();
  return flags != nullptr && flags->IsFlag(flag);
}

// The bad end wins over the others: with both Del_Player_Bad_End and AddPlayer raised, IsRepairEnd
// is false. With neither raised, the solo end is what remains.
bool IsBadEnd() { return IsFlag(Flag::Del_Player_Bad_End); }
bool IsRepairEnd() { return !IsBadEnd() && IsFlag(Flag::AddPlayer); }

Action ToGameAction() {
  if (IsBadEnd()) return Action::BAD_END_ToGame;
  return IsRepairEnd() ? Action::REPAIR_END_ToGame : Action::Solo_END_ToGame;
}

void ReportButton(Action action, GoogleAnalyticsManager::EventLabel label) {
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Button, action, label,
                          GoogleAnalyticsManager::DataType::None);
  }
}

DialogWindowUI* Dialog() {
  UIManager* ui = UIManager::I();
  return ui != nullptr ? ui->Dialog() : nullptr;
}

MessageWindowUI* EndingMessageWindow() {
  UIManager* ui = UIManager::I();
  return ui != nullptr ? ui->EndingMessageWindow() : nullptr;
}

// Changes the opacity alone, so the title keeps its red or yellow throughout the fade.
void SetAlpha(engine::UiGraphic& graphic, float alpha) {
  engine::Color color = graphic.color();
  color.a = alpha;
  graphic.setColor(color);
}

void Show(engine::GameObject& object, bool shown) {
  if (object.activeSelf() != shown) object.SetActive(shown);
}

}  // namespace

std::string EndingUI::TitleText() {
  if (IsBadEnd()) return "BAD END";
  return IsRepairEnd() ? "RO ZEDI END" : "SOLO END";
}

std::string EndingUI::DialogText() {
  // The solo end shares the bad end's question; only the repair end has its own.
  const std::string_view format = Define::ToText(IsRepairEnd() ? Define::UiTextID::Ending_RepairReturnQuestion
                                                               : Define::UiTextID::Ending_BadReturnQuestion);
  // The format comes from the text table at run time, so it can't be checked when compiling; a
  // malformed one makes fmt throw here.
  return fmt::format(fmt::runtime(format), App::scripts::System::PlayerName::Get());
}

void EndingUI::SetParts(const Parts& parts) {
  using App::scripts::UI::UiKit::RefTo;
  Window_ = RefTo(parts.window);
  Image_ = RefTo(parts.image);
  SoloEndText_ = RefTo(parts.soloEndText);
  ButtonUI_ = RefTo(parts.buttonUI);
  ToGameButton_ = RefTo(parts.toGameButton);
  ToGameButton2_ = RefTo(parts.toGameButton2);
  ToShareButton_ = RefTo(parts.toShareButton);
  ClearTimeText_ = RefTo(parts.clearTimeText);
  ClearTime_ = RefTo(parts.clearTime);
  Navigation_ = RefTo(parts.navigation);
}

// The states are there before the first frame, so that a closing scene (or
// a script) may play the screen from the frame the scene starts in.
void EndingUI::Awake() {
  stateMachine_.Setup(this, State::None,
                      {&EndingUI::SetupStateNone, &EndingUI::SetupStateOpening00, &EndingUI::SetupStateOpening01,
                       &EndingUI::SetupStateWait00, &EndingUI::SetupStateMessage, &EndingUI::SetupStateOpen});
}

void EndingUI::Start() {
  // The buttons are wired here and not in Awake, because SetParts runs after Awake. Both return
  // buttons ask the same question; EnterOpen decides which of them is seen.
  ToGameButton_->Setup([this] { OpenDialog(); });
  ToGameButton2_->Setup([this] { OpenDialog(); });
  ToShareButton_->Setup([this] { Share(); });
}

void EndingUI::Update() { stateMachine_.UpdateState(); }

// Restarts from whatever state the screen is in. Leaving Message this way still closes the message
// window, since that is done in the state's exit.
void EndingUI::Play() { stateMachine_.Change(State::Opening00); }

// The parts are handed over after the states are set up (SetParts), so the
// first None finds no window yet.
void EndingUI::SetupStateNone() {
  stateMachine_.Add(
      State::None,
      [this](State) {
        if (Window_) Show(*Window_, false);
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingUI::SetupStateOpening00() {
  stateMachine_.Add(
      State::Opening00, [this](State) { EnterOpening00(); }, [this] { UpdateOpening00(); }, Machine::Empty);
}

void EndingUI::SetupStateOpening01() {
  stateMachine_.Add(
      State::Opening01, [this](State) { EnterOpening01(); }, [this] { UpdateOpening01(); }, Machine::Empty);
}

void EndingUI::SetupStateWait00() {
  stateMachine_.Add(
      State::Wait00, [this](State) { timer_.ResetTimer(kWaitTime); },
      [this] {
        if (timer_.UpdateTimer()) stateMachine_.Change(State::Message);
      },
      Machine::Empty);
}

void EndingUI::SetupStateMessage() {
  // There is no update here: the state lasts until the window's exit callback, set in
  // EnterMessage, changes it to Open.
  stateMachine_.Add(
      State::Message, [this](State) { EnterMessage(); }, Machine::EmptyUpdate,
      [](State) {
        if (MessageWindowUI* window = EndingMessageWindow()) window->Close();
      });
}

void EndingUI::SetupStateOpen() {
  stateMachine_.Add(
      State::Open, [this](State) { EnterOpen(); }, Machine::EmptyUpdate, Machine::Empty);
}

// A second Play starts the screen over from a clear world.
void EndingUI::EnterOpening00() {
  Show(*Window_, true);
  Show(*ButtonUI_, false);
  Show(*ClearTime_, false);
  Show(SoloEndText_->gameObject(), false);
  Show(Image_->gameObject(), true);
  SetAlpha(*Image_, 0.0f);
  timer_.ResetTimer(kBackdropTime);
}

void EndingUI::UpdateOpening00() {
  // The timer moves before its rate is read, so the last update draws the finished value. Halfway
  // through, 0.5 * 0.6 gives an opacity of 0.3.
  const bool done = timer_.UpdateTimer();
  SetAlpha(*Image_, timer_.TimeRate() * kBackdropAlpha);
  if (done) stateMachine_.Change(State::Opening01);
}

void EndingUI::EnterOpening01() {
  SoloEndText_->setText(TitleText());
  // The colour has to go on before SetAlpha, as setColor replaces the opacity too.
  SoloEndText_->setColor(IsBadEnd() ? App::scripts::UI::UiStyle::kRed : App::scripts::UI::UiStyle::kYellow);
  Show(SoloEndText_->gameObject(), true);
  SetAlpha(*SoloEndText_, 0.0f);
  timer_.ResetTimer(kTitleTime);
}

void EndingUI::UpdateOpening01() {
  const bool done = timer_.UpdateTimer();
  SetAlpha(*SoloEndText_, timer_.TimeRate());
  if (done) stateMachine_.Change(State::Wait00);
}

void EndingUI::EnterMessage() {
  Define::TextID message = Define::TextID::Solo_End_00_00;
  Action action = Action::SOLO_END;
  if (IsBadEnd()) {
    message = Define::TextID::BadEnd_00_00;
    action = Action::BAD_END;
  } else if (IsRepairEnd()) {
    message = Define::TextID::Repair_End_00_00;
    action = Action::REPAIR_END;
  }
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackAppview(GoogleAnalyticsManager::TrackView::EndingMenu);
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Ending, action,
                          GoogleAnalyticsManager::EventLabel::END, GoogleAnalyticsManager::DataType::ClearTime);
  }
  MessageWindowUI::Arg arg;
  arg.Feed = MessageWindowUI::Arg::FeedType::TouchScreen;
  arg.MessageIDList = {message};
  arg.OnExit = [this] { stateMachine_.Change(State::Open); };
  EndingMessageWindow()->Open(std::move(arg));
}

void EndingUI::EnterOpen() {
  // Two layouts share this row. A bad end shows one return button in the middle; a clear shows the
  // clear time, a return button on the left and sharing on the right.
  Show(*ButtonUI_, true);
  const bool clear = !IsBadEnd();
  if (clear) {
    const auto* stopwatch = App::scripts::System::StopwatchPlayTime::I();
    ClearTimeText_->setText(stopwatch != nullptr ? stopwatch->GetTime() : "00:00:00");
    Show(*ClearTime_, true);
  }
  // All three are set both ways, because EnterOpening00 hides only the row as a whole, and an
  // earlier run with other flags may have left a different button on.
  Show(ToGameButton_->gameObject(), !clear);
  Show(ToGameButton2_->gameObject(), clear);
  Show(ToShareButton_->gameObject(), clear);
  // The keys start on what is safe to press: sharing after a clear.
  Navigation_->setFirst(clear ? ToShareButton_->button() : ToGameButton_->button());
}

void EndingUI::Share() {
  // The bad end needs no case here, as its layout hides the share button.
  ReportButton(IsRepairEnd() ? Action::REPAIR_END_Share : Action::Solo_END_Share,
               GoogleAnalyticsManager::EventLabel::Open);
  if (auto* sns = App::scripts::Ending::SNSScreenShotManager::I()) sns->Open();
}

void EndingUI::OpenDialog() {
  ReportButton(ToGameAction(), GoogleAnalyticsManager::EventLabel::Open);
  // The answers are static and their handlers capture nothing, so the dialog holds no pointer back
  // to this screen through them.
  Dialog()->Open(
      DialogText(), Define::UiText(Define::UiTextID::Answer_No), [] { AnswerNo(); },
      Define::UiText(Define::UiTextID::Answer_Yes), [] { AnswerYes(); }, DialogWindowUI::Side::Right);
}

// Only the dialog closes: the state stays Open and the question can be asked again.
void EndingUI::AnswerNo() {
  ReportButton(ToGameAction(), GoogleAnalyticsManager::EventLabel::Dialog_No);
  Dialog()->Close();
}

// Only the save changes: the game scene is built from it again.
void EndingUI::AnswerYes() {
  ReportButton(ToGameAction(), GoogleAnalyticsManager::EventLabel::Dialog_Yes);
  if (SaveDataManager* save = SaveDataManager::I()) {
    // The save is asked here, not the flag table. After a bad end one flag is lowered and those in
    // kClearFlags keep their values; otherwise all four of those are lowered and the bad-end flag
    // is already down.
    if (save->IsFlag(Flag::Del_Player_Bad_End)) {
      save->OffFlag(Flag::Del_Player_Bad_End);
    } else {
      for (const Flag flag : kClearFlags) save->OffFlag(flag);
    }
    save->Save();
  }
  Dialog()->Close();
  engine::SceneManager::Current().LoadScene(kGameScene);
}

namespace App::scripts::UI {
namespace {

// The title above the closing scenes' illustration, the clear time and the
// buttons below it, where the closing message was.
constexpr float kTitleSize = 108.0f;
constexpr float kTitleTop = 12.0f;
constexpr float kTitleHeight = 132.0f;
constexpr engine::Vec2 kClearTimeSize{780.0f, 120.0f};
// The buttons reach from 48 up to 48 + 132 = 180, which leaves 24 between them and the plate.
constexpr float kClearTimeBottom = 204.0f;
constexpr engine::Vec2 kButtonSize{600.0f, 132.0f};
constexpr float kButtonsBottom = 48.0f;
// At 360 to either side, two buttons 600 wide leave 2 * 360 - 600 = 120 between them.
constexpr float kButtonApart = 360.0f;  // from the middle to each button's centre

ButtonUI& MakeEndingButton(engine::GameObject& row, std::string name, float x, const UiSkin& skin, std::string label) {
  return UiKit::MakeButton(row, std::move(name), {{0.5f, 0.5f}, {x, 0.0f}, kButtonSize}, skin, std::move(label),
                           UiStyle::kTextLarge);
}

// The value parameter is an output: it receives the text that EnterOpen later fills with the play
// time.
engine::GameObject& MakeClearTime(engine::GameObject& window, const UiSkin& skin, engine::UiText*& value) {
  engine::GameObject& plate =
      UiKit::MakeFrame(window, "EndingClearTime",
                       {{0.5f, 0.0f}, {0.0f, kClearTimeBottom}, kClearTimeSize, {{0.5f, 0.0f}}}, skin, "frame_plate")
          .gameObject();
  // Each text gets 780 / 2 - 48 = 342 across, so with 48 kept free at both ends the label and the
  // time meet at the plate's middle without overlapping. The height is 120 - 36 = 84.
  const engine::Vec2 half{kClearTimeSize.x / 2.0f - 48.0f, kClearTimeSize.y - 36.0f};
  UiKit::MakeText(plate, "EndingClearTimeLabel", {{0.0f, 0.5f}, {48.0f, 0.0f}, half, {{0.0f, 0.5f}}},
                  Define::UiText(Define::UiTextID::Ending_ClearTime), UiStyle::kTextBody, UiStyle::kPaper,
                  engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  value = &UiKit::MakeText(plate, "EndingClearTimeText", {{1.0f, 0.5f}, {-48.0f, 0.0f}, half, {{1.0f, 0.5f}}},
                           "00:00:00", UiStyle::kTextTitle, UiStyle::kYellow, engine::HorizontalAlign::Right,
                           engine::VerticalAlign::Middle);
  return plate;
}

}  // namespace

EndingUI& BuildEndingScreen(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "EndingCanvas", UiStyle::kOrderEnding);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "EndingWindow");
  auto& backdrop = UiKit::MakeStretched(window, "EndingBackdrop").AddComponent<engine::UiImage>();
  backdrop.setColor({UiStyle::kInk.r, UiStyle::kInk.g, UiStyle::kInk.b, 0.0f});

  // These repeat the strings of TitleText and the size of the title text below; a title changed
  // there has to be changed here too, or it is no longer warmed.
  for (const char* title : {"BAD END", "SOLO END", "RO ZEDI END"}) UiKit::WarmText(title, kTitleSize);
  engine::UiText& title = UiKit::MakeText(
      window, "EndingTitleText", {{0.5f, 1.0f}, {0.0f, -kTitleTop}, {1600.0f, kTitleHeight}, {{0.5f, 1.0f}}}, "",
      kTitleSize, UiStyle::kYellow, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  engine::UiText* clearTimeText = nullptr;
  engine::GameObject& clearTime = MakeClearTime(window, skin, clearTimeText);

  engine::GameObject& buttons = UiKit::MakeElement(
      window, "EndingButtons",
      {{0.5f, 0.0f}, {0.0f, kButtonsBottom}, {2.0f * kButtonApart + kButtonSize.x, kButtonSize.y}, {{0.5f, 0.0f}}});
  // This one covers -300 to 300 and would overlap both others, which span -660 to -60 and 60 to
  // 660. EnterOpen never shows it together with them.
  ButtonUI& toGame =
      MakeEndingButton(buttons, "EndingToGameButton", 0.0f, skin, Define::UiText(Define::UiTextID::Ending_ToGame));
  ButtonUI& toGame2 = MakeEndingButton(buttons, "EndingToGameButton2", -kButtonApart, skin,
                                       Define::UiText(Define::UiTextID::Ending_ToGame));
  ButtonUI& share = MakeEndingButton(buttons, "EndingShareButton", kButtonApart, skin,
                                     Define::UiText(Define::UiTextID::Ending_Share));

  // The buttons take the keys and the pad; nothing beneath acts while the screen is up.
  auto& navigation = window.AddComponent<engine::UiNavigationGroup>();
  window.AddComponent<engine::UiOverlay>();
  // The component sits on the canvas, not on the window, so hiding the window in None doesn't stop
  // it and Play can bring the screen up.
  auto& ending = canvas.AddComponent<EndingUI>();
  // The order must follow Parts. Several members have the same type, so swapping toGame with
  // toGame2, or window with buttons, would still compile.
  ending.SetParts({window, backdrop, title, buttons, toGame, toGame2, share, *clearTimeText, clearTime, navigation});
  // Entering None found no window to hide, because the parts came later, so the builder hides it.
  window.SetActive(false);
  return ending;
}

}  // namespace App::scripts::UI
