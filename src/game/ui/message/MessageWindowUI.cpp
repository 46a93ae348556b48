/*
 * Shows a talk page by page and, where the talk carries one, a riddle sheet after the last page.
 * Open stores the talk and enters Display; every page is a fresh entry into that state, and
 * TakeFeed decides each frame whether to go on. After the last page Finish calls OnExit, or
 * DispNazo shows the sheet, where a tutorial may come before the exit. The states share the stored
 * Arg, the page index and a few frame numbers that keep one press from counting twice. The lower
 * half builds the normal and the ending window from the same parts.
 */
#include "game/ui/message/MessageWindowUI.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/sound/SoundManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/TextTable.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/message/MessageWindowRndImage.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/GimmickInputUserData.h"
#include "game/world/GimmickStateData.h"

namespace App::scripts::UI {
namespace {

using Analytics::GoogleAnalyticsManager;
using Brindle::SoundManager::Scripts::SoundManager;
using Machine = Brindle::Utility::StateMachine<MessageWindowUI::State>;
using Tutorial::TutorialManager;
using Nazo = NazoUIManager::Nazo;

constexpr float kArrowLift = 6.0f;  // one art pixel
// In seconds, and far shorter than a frame (about 0.0167 s at 60 a second), so it absorbs rounding
// without ending a page a whole frame early.
constexpr float kTimeTolerance = 1e-4f;

// The name is read when the talk is made, as value 0 for its texts. A later change of name does
// not reach a talk already stored.
std::vector<std::string> PlayerNameArgs() { return {System::PlayerName::Get()}; }

// Does nothing when the object is already in the wanted state, so EnterDisplay can call it for
// every page without needless switching.
void ShowObject(const engine::WeakRef<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Null when there is no UI manager, so callers test the result.
LeftMenuUI* LeftMenu() {
  UIManager* ui = UIManager::I();
  return ui != nullptr ? ui->LeftMenu() : nullptr;
}

void Report(GoogleAnalyticsManager::EventAction action, std::string_view label, int value) {
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Button, action, label, value);
  }
}

}  // namespace

MessageWindowUI::Arg::Arg(const Gimmick::GimmickStateData& gimmick, std::function<void()> onExit, bool isFixMessage)
    : NameID(gimmick.Name), OnExit(std::move(onExit)), ArgString(PlayerNameArgs()) {
  if (gimmick.Message == nullptr) return;
  if (isFixMessage) {
    if (gimmick.FixMessage != nullptr) MessageIDList = gimmick.FixMessage->MessageIDList_;
    return;
  }
  NazoID = gimmick.Message->Nazo_;
  MessageIDList = gimmick.Message->MessageIDList_;
  IsBug = gimmick.Message->IsBug_;
}

// The talk after a right answer: the name comes from the gimmick, the pages and the sheet from the
// input data. IsBug is not copied, and without a success message the page list stays at its
// default.
MessageWindowUI::Arg::Arg(const Gimmick::GimmickStateData& gimmick, std::function<void()> onExit,
                          const Gimmick::GimmickInputUserData& input)
    : NameID(gimmick.Name), OnExit(std::move(onExit)), ArgString(PlayerNameArgs()) {
  if (input.SuccessMessage == nullptr) return;
  MessageIDList = input.SuccessMessage->MessageIDList_;
  NazoID = input.SuccessMessage->Nazo_;
}

// A single page with the player as speaker. OnExit is left at its default, so a caller that wants
// to act on the exit sets it on the result.
MessageWindowUI::Arg MessageWindowUI::Arg::CreateFailedArg() {
  Arg arg;
  arg.NameID = Define::TextID::PlayerName;
  arg.MessageIDList = {Define::TextID::Bad_Console};
  arg.ArgString = PlayerNameArgs();
  return arg;
}

// Fills placeholders at run time. "Hello {0}" with one value is filled in, and spare values are
// ignored. "{1}" with only one value makes the library throw, and the raw text is then logged and
// shown, so a mistake in a text does not stop the talk.
std::string MessageWindowUI::Format(std::string_view text, std::span<const std::string> args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  try {
    return fmt::vformat(text, store);
  } catch (const fmt::format_error& error) {
    engine::Log::Errorf("[MessageWindow] \"{}\" with {} value(s): {}; shown as it is", text, args.size(), error.what());
    return std::string(text);
  }
}

// Every pointer in parts is dereferenced, so all six must be set by then.
void MessageWindowUI::SetParts(const Parts& parts) {
  NameText_ = UiKit::RefTo(*parts.nameText);
  MessageText_ = UiKit::RefTo(*parts.messageText);
  BugFrame_ = UiKit::RefTo(*parts.bugFrame);
  NameFrame_ = UiKit::RefTo(*parts.nameFrame);
  MessageFrame_ = UiKit::RefTo(*parts.messageFrame);
  NextArrow_ = UiKit::RefTo(*parts.nextArrow);
  // The arrow's resting place is taken once, before it first moves. Taking it later could catch it
  // in its raised position.
  arrowHome_ = NextArrow_->GetComponent<engine::RectTransform>()->anchoredPosition();
}

// Registers enter, update and exit for the states and starts in None. It has to run before Open,
// which changes to Display.
void MessageWindowUI::Init() {
  StateMachine_.Setup(
      this, State::None,
      {&MessageWindowUI::SetupStateNone, &MessageWindowUI::SetupStateDisplay, &MessageWindowUI::SetupStateDispNazo});
}

void MessageWindowUI::Update() {
  StateMachine_.UpdateState();
  // Runs after the state update, so an arrow hidden in this frame is not moved any more.
  UpdateNextArrow();
}

// Everything the Display state reads is set before the change to it. The opening frame is noted so
// that TakeFeed ignores the press that opened the window, and a tutorial flag left from an earlier
// talk is cleared, as it would block UpdateDispNazo.
void MessageWindowUI::Open(Arg arg) {
  Arg_ = std::move(arg);
  CurrentIndex_ = 0;
  NameText_->setText(Format(Define::ToText(Arg_.NameID), Arg_.ArgString));
  gameObject().SetActive(true);
  Timer_.ResetTimer(Arg_.DisplayTime);
  openedFrame_ = engine::Time::frameCount();
  tutorialPlaying_ = false;
  StateMachine_.Change(State::Display);
}

// Ends the talk without calling OnExit. If a sheet is up, leaving its state closes that too.
void MessageWindowUI::Close() { StateMachine_.Change(State::None); }

// Goes by the state, not by whether the object is active.
bool MessageWindowUI::IsOpen() const { return StateMachine_.CurrentState() != State::None; }

// Entering None hides the window, so every way of ending a talk only has to change the state.
void MessageWindowUI::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { gameObject().SetActive(false); }, Machine::EmptyUpdate, Machine::Empty);
}

void MessageWindowUI::SetupStateDisplay() {
  StateMachine_.Add(
      State::Display, [this](State) { EnterDisplay(); }, [this] { UpdateDisplay(); }, Machine::Empty);
}

void MessageWindowUI::SetupStateDispNazo() {
  StateMachine_.Add(
      State::DispNazo, [this](State) { EnterDispNazo(); }, [this] { UpdateDispNazo(); },
      [this](State) { ExitDispNazo(); });
}

// Runs once for each page, not once for each talk. The timer restarts so that every automatic page
// gets its full time, and the frames are set again. A talk without pages moves straight on to its
// end or its sheet. The arrow shows only where the player turns the pages.
void MessageWindowUI::EnterDisplay() {
  Timer_.ResetTimer();
  const bool hasPages = !Arg_.MessageIDList.empty();
  ShowObject(BugFrame_, Arg_.IsBug);
  ShowObject(NameFrame_, Arg_.NameID != Define::TextID::None);
  ShowObject(MessageFrame_, hasPages);
  ShowObject(NextArrow_, hasPages && Arg_.Feed != Arg::FeedType::Auto);
  if (!hasPages) {
    if (Arg_.NazoID == Nazo::None) {
      Finish();
    } else {
      // Removes the text left by an earlier talk, as this one has no page to replace it.
      MessageText_->setText("");
      StateMachine_.Change(State::DispNazo);
    }
    return;
  }
  // The index is in range here: Open sets it to 0, the empty list has returned above, and
  // UpdateDisplay re-enters only after comparing it with the size.
  const Define::TextID page = Arg_.MessageIDList[static_cast<std::size_t>(CurrentIndex_)];
  MessageText_->setText(Format(Define::ToText(page), Arg_.ArgString));
}

void MessageWindowUI::UpdateDisplay() {
  const Feed feed = TakeFeed();
  if (!feed.Any()) return;
  // Reported before the index moves on, so the label names the page just read.
  TrackTapEvent(feed, Brindle::Utility::ToString(Arg_.MessageIDList[static_cast<std::size_t>(CurrentIndex_)]));
  if (feed.touch) {
    if (SoundManager* sound = SoundManager::I()) sound->PlaySE(SoundManager::SE::Button);
  }
  // With two pages, the first feed makes the index 1 and enters Display again. The second makes it
  // 2, which ends the talk or goes to the sheet.
  ++CurrentIndex_;
  if (CurrentIndex_ < static_cast<int>(Arg_.MessageIDList.size())) {
    StateMachine_.Change(State::Display);
  } else if (Arg_.NazoID == Nazo::None) {
    Finish();
  } else {
    StateMachine_.Change(State::DispNazo);
  }
}

// The sheet's flag is set and saved as soon as it appears, so it is kept even if the game ends
// before the player dismisses it. That happens whether or not a sheet manager exists to show it.
void MessageWindowUI::EnterDispNazo() {
  ShowObject(NextArrow_, false);
  UIManager* ui = UIManager::I();
  if (NazoUIManager* sheets = ui != nullptr ? ui->NazoUIManager() : nullptr) sheets->Open(Arg_.NazoID);
  const Define::Flag item = NazoUIManager::ToFlag(Arg_.NazoID);
  if (System::SaveDataManager* save = System::SaveDataManager::I()) {
    save->SetFlag(item);
    save->Save();
  }
  if (LeftMenuUI* menu = LeftMenu()) menu->SetAcativeMemo(true);
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Nazo, GoogleAnalyticsManager::EventAction::Display,
                          Brindle::Utility::ToString(item), GoogleAnalyticsManager::DataType::LeftBug);
  }
}

void MessageWindowUI::UpdateDispNazo() {
  // The frame in which a tutorial ended is skipped, because the press that ended it would
  // otherwise also count as a feed for the sheet.
  if (tutorialPlaying_ || engine::Time::frameCount() == tutorialEndedFrame_) return;
  const Feed feed = TakeFeed();
  if (!feed.Any()) return;
  TrackTapEvent(feed, Brindle::Utility::ToString(Arg_.NazoID));
  // A feed does not dismiss this sheet: it plays the tutorial and the state stays. Close or a new
  // Open ends it.
  if (Arg_.NazoID == Nazo::Nazo2_DelRock) {
    PlayTutorial(false);
  } else if (Arg_.NazoID == Nazo::Nazo10_Mail && TakeWheelsExplanation()) {
    PlayTutorial(true);
  } else {
    // Works on a copy, because OnExit may call Open, which overwrites Arg_ and with it the
    // function that is running.
    const std::function<void()> onExit = Arg_.OnExit;
    onExit();
    // OnExit runs while the sheet is still up. If it opened another talk, the state is no longer
    // DispNazo and that new talk must not be closed.
    if (StateMachine_.CurrentState() == State::DispNazo) StateMachine_.Change(State::None);
  }
}

// The letter's tutorial explains the wheels that follow it: once a game, as
// the wheels met first elsewhere explain themselves.
bool MessageWindowUI::TakeWheelsExplanation() {
  // Asking also takes: a true answer marks the explanation as given and saves that before the
  // tutorial plays. Without save data the answer is false, and the mail's sheet ends as any other
  // does.
  System::SaveDataManager* save = System::SaveDataManager::I();
  if (save == nullptr || save->IsWheelsExplained()) return false;
  save->SetWheelsExplained();
  save->Save();
  return true;
}

// Undoes what entering switched on, for whatever reason the state is left. The saved flag stays.
void MessageWindowUI::ExitDispNazo() {
  UIManager* ui = UIManager::I();
  if (NazoUIManager* sheets = ui != nullptr ? ui->NazoUIManager() : nullptr) sheets->Close();
  if (LeftMenuUI* menu = LeftMenu()) menu->SetAcativeMemo(false);
}

// The mail's tutorial ends the talk (OnExit first, then the window closes);
// the rock's leaves the sheet up with the command button blinking, until the
// player types a command and the game closes the window.
void MessageWindowUI::PlayTutorial(bool endsTalk) {
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackAppview(GoogleAnalyticsManager::TrackView::Tutorial);
  }
  TutorialManager* tutorials = TutorialManager::I();
  const auto tutorial = endsTalk ? TutorialManager::Tutorial::Tutorial03 : TutorialManager::Tutorial::Tutorial01;
  // Kept by the tutorial manager and run later, so the window has to outlive the tutorial. It
  // notes the frame for UpdateDispNazo, then ends the talk with the same copy and state check as
  // an ordinary dismissal.
  const std::function<void()> onEnd = [this, endsTalk] {
    tutorialPlaying_ = false;
    tutorialEndedFrame_ = engine::Time::frameCount();
    if (endsTalk) {
      const std::function<void()> onExit = Arg_.OnExit;
      onExit();
      if (StateMachine_.CurrentState() == State::DispNazo) StateMachine_.Change(State::None);
    } else if (LeftMenuUI* menu = LeftMenu()) {
      menu->SetActiveWhiteMask(true);
    }
  };
  // Without a tutorial manager the end is run at once, so the talk goes on instead of waiting for
  // a tutorial that cannot finish.
  if (tutorials == nullptr) {
    engine::Log::Errorf("[MessageWindow] no tutorials in the scene to play {}", Brindle::Utility::ToString(tutorial));
    onEnd();
    return;
  }
  // Set before Play: if Play ran the callback at once, setting it afterwards would leave it true
  // and the sheet would take no more input.
  tutorialPlaying_ = true;
  tutorials->Play(tutorial, onEnd);
}

// The reverse order of a sheet's dismissal: the window closes first, then OnExit runs. A talk
// opened by OnExit therefore stays open. The copy is needed because that Open replaces Arg_.
void MessageWindowUI::Finish() {
  const std::function<void()> onExit = Arg_.OnExit;
  StateMachine_.Change(State::None);
  onExit();
}

// Asking has effects: it advances the timer of automatic pages and takes a pad release, so call it
// once a frame. Presses count only while keys or pointer belong to this window. Automatic pages
// need neither, nor an input manager.
MessageWindowUI::Feed MessageWindowUI::TakeFeed() {
  Feed feed;
  if (engine::Time::frameCount() == openedFrame_) return feed;
  const System::InputManager* input = System::InputManager::I();
  const bool keys = engine::InputOwner::KeysBelongTo(&gameObject());
  const bool pointer = engine::InputOwner::PointerBelongsTo(&gameObject());
  switch (Arg_.Feed) {
    case Arg::FeedType::Auto:
      // Sixtieths of a second do not add up exactly in floats: a page of 3 s
      // ends with its 180th frame, not the 181st.
      Timer_.UpdateTimer();
      // Here ElapsedTime is what remains of the page, so the page is over when it gets down to
      // zero.
      feed.timeUp = Timer_.ElapsedTime() <= kTimeTolerance;
      break;
    case Arg::FeedType::TouchScreen:
      // A player without a touch screen turns these pages with the confirm control, as every other page.
      feed.touch = input != nullptr && ((pointer && input->IsTouchScreen()) || (keys && input->IsPressConfirm()));
      break;
    case Arg::FeedType::PressA: {
      feed.press = keys && input != nullptr && input->IsPressConfirm();
      UIManager* ui = UIManager::I();
      const ControllerUI* controller = ui != nullptr ? ui->Controller() : nullptr;
      if (controller != nullptr && controller->IsAButton_OK()) {
        const CrossKeyUI& stick = controller->CrossKey();
        const std::uint64_t release = stick.ReleaseFrame();
        // The release frame keeps its value until the next release, so it is compared with two
        // others. For a window opened in frame 100, a release in frame 100 is ignored and one in
        // 130 turns the page. In frame 131 the value is still 130, now equal to takenRelease_, and
        // turns nothing.
        feed.padTap = pointer && stick.IsDown() && release > openedFrame_ && release != takenRelease_;
        if (feed.padTap) takenRelease_ = release;
      }
      break;
    }
  }
  return feed;
}

// The value tells the controls apart: 1 for the confirm control, 2 for a tap on the pad, 3 for the
// touch type. Pages that end by time are not reported.
void MessageWindowUI::TrackTapEvent(const Feed& feed, std::string_view label) const {
  if (feed.press) Report(GoogleAnalyticsManager::EventAction::Game_Next, label, 1);
  if (feed.padTap) Report(GoogleAnalyticsManager::EventAction::Game_Next, label, 2);
  if (feed.touch) Report(GoogleAnalyticsManager::EventAction::Game_Next, label, 3);
}

// The arrow bobs by one art pixel while a page waits for the player.
void MessageWindowUI::UpdateNextArrow() {
  // A hidden arrow does not advance its timer, so the bob resumes where it stopped.
  if (!NextArrow_->activeSelf() || !arrowTimer_.UpdateTimer()) return;
  arrowTimer_.ResetTimerForLoop();
  arrowUp_ = !arrowUp_;
  // Counted from the resting place each time, by 6 or 0 units, so the arrow cannot drift.
  NextArrow_->GetComponent<engine::RectTransform>()->setAnchoredPosition(
      arrowHome_ + engine::Vec2{0.0f, arrowUp_ ? kArrowLift : 0.0f});
}

namespace {

// The box on the 1920x1080 canvas: across the lower screen, room for three
// lines of large text.
constexpr engine::Vec2 kBoxSize{1560.0f, 300.0f};
// The closing messages run to four long lines: body text in a taller box.
constexpr engine::Vec2 kEndingBoxSize{1560.0f, 340.0f};
// The name plate's height follows from this: its lower edge is at 36 + 300 - 30 = 306, which is 30
// units below the box's top. The taller ending box puts it at 346.
constexpr float kBoxBottom = 36.0f;
// The garbled border sits just outside the box, over its outline.
constexpr float kBugOutset = 18.0f;
constexpr engine::Vec2 kPlateSize{420.0f, 96.0f};
// The plate's lower-left corner sits over the box's upper-left edge.
constexpr float kPlateLeft = 228.0f;
// Taken off on both sides, which leaves 1440 by 216 units for text in the normal box.
constexpr engine::Vec2 kTextInset{60.0f, 42.0f};

// Frames and pictures of the window let taps through to the pad's A-OK area below.
engine::UiImage& Passive(engine::UiImage& image) {
  // Returns the image it was given, so it can be wrapped around the call that makes one.
  image.setRaycastTarget(false);
  return image;
}

void AddGlitch(engine::GameObject& frame, std::string name, const Place& place, const UiSkin& skin, int first) {
  std::vector<engine::Sprite> sprites;
  sprites.reserve(4);
  // Starts the round at a given picture: first 0 gives 0, 1, 2, 3 and first 2 gives 2, 3, 0, 1.
  // The two scraps on a frame therefore start on different pictures.
  for (int i = 0; i < 4; ++i) sprites.push_back(skin.Ui("glitch_" + std::to_string((first + i) % 4)));
  // The first sprite has to be used before the list is moved into the component in the next
  // statement.
  engine::UiImage& image = UiKit::MakePicture(frame, std::move(name), place, sprites.front());
  image.gameObject().AddComponent<MessageWindowRndImage>().SetSpriteList(std::move(sprites));
}

// Warms each text at the size it is drawn in: table texts at the page size, the player's name at
// the name plate's smaller size.
void WarmEveryText() {
  for (const auto& entry : Brindle::Utility::EnumTable<Define::TextID>()) {
    UiKit::WarmText(Define::ToText(entry.value), UiStyle::kTextLarge);
  }
  UiKit::WarmText(System::PlayerName::Get(), UiStyle::kTextBody);
}

}  // namespace

namespace {

// What tells the two message windows apart. Every part is named after the
// window: prefix + "Window", + "Text", ...
struct WindowKind {
  std::string prefix;
  int sortingOrder;
  engine::Vec2 boxSize;
  float textSize;
};

// Fills parts while it builds, and SetParts needs them complete, so the component is added last.
// Positions are taken from the box size, which lets both windows share this code.
MessageWindowUI& BuildNamedMessageWindow(engine::Scene& scene, const UiSkin& skin, const WindowKind& kind) {
  const std::string& prefix = kind.prefix;
  const engine::Vec2 boxSize = kind.boxSize;
  const int sortingOrder = kind.sortingOrder;
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, prefix + "Canvas", sortingOrder);
  engine::GameObject& root = UiKit::MakeStretched(canvas, prefix + "Window");
  const engine::Vec2 bottom{0.5f, 0.0f};
  MessageWindowUI::Parts parts;

  // Lower by the outset and larger by twice the outset, so it stands out evenly on all sides: 1596
  // by 336 around the normal box.
  engine::UiImage& bug = Passive(UiKit::MakeFrame(
      root, prefix + "BugFrame",
      {bottom, {0.0f, kBoxBottom - kBugOutset}, boxSize + engine::Vec2{2.0f * kBugOutset, 2.0f * kBugOutset}, bottom},
      skin, "frame_bug"));
  parts.bugFrame = &bug.gameObject();
  AddGlitch(bug.gameObject(), prefix + "GlitchLeft", {{0.0f, 0.0f}, {240.0f, 6.0f}, {}, engine::Vec2{0.0f, 0.5f}}, skin,
            0);
  AddGlitch(bug.gameObject(), prefix + "GlitchRight", {{1.0f, 1.0f}, {-300.0f, -6.0f}, {}, engine::Vec2{1.0f, 0.5f}},
            skin, 2);

  engine::UiImage& box = Passive(
      UiKit::MakeFrame(root, prefix + "Frame", {bottom, {0.0f, kBoxBottom}, boxSize, bottom}, skin, "frame_window"));
  parts.messageFrame = &box.gameObject();
  const engine::Vec2 textSize = boxSize - kTextInset * 2.0f;
  engine::UiText& text =
      UiKit::MakeText(box.gameObject(), prefix + "Text",
                      {{0.0f, 1.0f}, {kTextInset.x, -kTextInset.y}, textSize, std::nullopt}, "", kind.textSize);
  text.setWrap(true);
  parts.messageText = &text;
  parts.nextArrow =
      &Passive(UiKit::MakePicture(box.gameObject(), prefix + "NextArrow",
                                  {{1.0f, 0.0f}, {-66.0f, 48.0f}, {}, engine::Vec2{0.5f, 0.5f}}, skin.Ui("msg_next")))
           .gameObject();

  engine::UiImage& plate = Passive(UiKit::MakeFrame(
      root, prefix + "NamePlate",
      {{0.0f, 0.0f}, {kPlateLeft, kBoxBottom + boxSize.y - 30.0f}, kPlateSize, std::nullopt}, skin, "frame_plate"));
  parts.nameFrame = &plate.gameObject();
  engine::UiText& name =
      UiKit::MakeText(plate.gameObject(), prefix + "Name", {}, "", UiStyle::kTextBody, UiStyle::kPaper,
                      engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  name.gameObject().GetComponent<engine::RectTransform>()->Stretch(UiStyle::kArtPixel * 2.0f);
  parts.nameText = &name;

  // A talk is the flow's own state: the flow reads its B, and the pad's A-OK area takes taps.
  root.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::KeysAndPointer);
  auto& window = root.AddComponent<MessageWindowUI>();
  window.SetParts(parts);
  root.SetActive(false);
  return window;
}

}  // namespace

// Warms the whole text table, as this window can be given any message in it.
MessageWindowUI& BuildMessageWindow(engine::Scene& scene, const UiSkin& skin) {
  WarmEveryText();
  return BuildNamedMessageWindow(scene, skin, {"Message", UiStyle::kOrderMessage, kBoxSize, UiStyle::kTextLarge});
}

MessageWindowUI& BuildEndingMessageWindow(engine::Scene& scene, const UiSkin& skin) {
  // These three messages are warmed again because this window draws them in body size, while the
  // normal window warms its texts in large.
  for (const Define::TextID message :
       {Define::TextID::BadEnd_00_00, Define::TextID::Solo_End_00_00, Define::TextID::Repair_End_00_00}) {
    UiKit::WarmText(Define::ToText(message), UiStyle::kTextBody);
  }
  return BuildNamedMessageWindow(scene, skin,
                                 {"EndingMessage", UiStyle::kOrderEndingMessage, kEndingBoxSize, UiStyle::kTextBody});
}

}  // namespace App::scripts::UI
