// No dead ends in the game's flow: from every state that waits for the
// player, a few presses lead back to walking, with nothing left open over it.
//
// Each row of WaitingStates() is one such state as a player reaches it: the
// game it starts from (the flags stored before the scene loads; none is a new
// game, which opens with the walking tutorial), the steps that get there, the
// state those steps must end in, and the presses that lead back to walking.
//
// To add a row: name what the player sees, list the steps (Tap, Type, Warp,
// Click, Wait) and the state they end in, then the keys that lead back, at
// most kMaxPresses. A new state of the flow, or a new window over one (a hint,
// the memo pad, the item window, an event, an ending), gets its row; a state
// that only passes by itself goes in kPassingStates instead. The last test
// names every state of the flow found in none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/prefs/StoreTrouble.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/system/Nazo.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/memo/MemoManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialPageTexts.h"

namespace {

using App::scripts::UI::UIManager;
using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;

using Brindle::Utility::ToString;

constexpr int kMaxPresses = 5;
// The fade from black every game scene opens with.
constexpr int kFadeFrames = 33;
// A player's pace between presses, a tenth of a second.
constexpr int kBetweenPresses = 6;
// What the flow may take by itself after the last press: a repair, a move, a message that turns itself.
constexpr int kSettleFrames = 300;
// The bad end's second on the world, then the end screen's dark, its title and its pause before the message.
constexpr int kBadEndToMessage = 60 + 60 + 60 + 150 + 30;
// A story event plays by itself, no press shortens it: BUGY's longest walks take some 15 s.
constexpr int kEventFrames = 1200;
// An ad's load gives up after 30 s; the game's own movie then plays its 32 s.
constexpr int kAdLoadingFrames = 30 * 60 + 30;
constexpr int kMovieFrames = 32 * 60 + 60;
using App::scripts::Ads::AdNetworkKind;

struct Step {
  enum class Kind { Tap, Type, Warp, Click, Wait, AskForReward };
  Kind kind;
  Key key{};
  std::string text;
  int frames = 0;
};

Step Tap(Key key) { return {Step::Kind::Tap, key, {}, 0}; }
Step Type(std::string letters) { return {Step::Kind::Type, Key{}, std::move(letters), 0}; }
Step Warp(std::string place) { return {Step::Kind::Warp, Key{}, std::move(place), 0}; }
Step Click(std::string button) { return {Step::Kind::Click, Key{}, std::move(button), 0}; }
Step Wait(int frames) { return {Step::Kind::Wait, Key{}, {}, frames}; }
// What the hint button asks of the ads: a reward, with nothing to do after it.
Step AskForReward() { return {Step::Kind::AskForReward, Key{}, {}, 0}; }

void Play(AuthoredScene& scene, const Step& step) {
  switch (step.kind) {
    case Step::Kind::Tap:
      scene.Tap(step.key);
      break;
    case Step::Kind::Type:
      scene.Type(step.text);
      break;
    case Step::Kind::Warp:
      scene.Warp(step.text);
      break;
    case Step::Kind::Click:
      scene.Click(step.text);
      break;
    case Step::Kind::Wait:
      scene.Frames(step.frames);
      break;
    case Step::Kind::AskForReward:
      App::scripts::Ads::AdsManager::I()->Show([] {}, [] {});
      break;
  }
}

struct Row {
  const char* what;
  std::vector<Flag> saved;
  std::vector<Step> reach;
  Mode waits;
  std::vector<Key> leave;
  // The save cannot be written (a read-only folder), so the game says so over the walk.
  bool saveFails = false;
  // How long the flow may take by itself after the last press.
  int settleFrames = kSettleFrames;
  // The ads network of the run (none: no inventory, the default).
  App::scripts::Ads::AdNetworkKind ads = App::scripts::Ads::AdNetworkKind::None;
  // What passes by itself between the leaving presses and the last of them
  // (the game's own movie after the way out of an ad); plays after `leave`.
  std::vector<Step> thenLeave = {};
};

// A save game kept in memory whose every write is refused, as a read-only folder refuses it.
class RefusingStore : public engine::PreferencesStore {
 public:
  bool HasKey(std::string_view key) const override { return kept_->HasKey(key); }
  int GetInt(std::string_view key, int defaultValue) const override { return kept_->GetInt(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return kept_->GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override { kept_->SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value) override { kept_->SetString(key, value); }
  void DeleteKey(std::string_view key) override { kept_->DeleteKey(key); }
  void DeleteAll() override { kept_->DeleteAll(); }
  bool Flush() override { return false; }
  const std::filesystem::path& recoveredFrom() const override { return kept_->recoveredFrom(); }
  const engine::StoreTrouble* trouble() const override { return &trouble_; }
  bool HasUnsavedChanges() const override { return true; }

 private:
  std::unique_ptr<engine::PreferencesStore> kept_ = engine::PreferencesStore::InMemory();
  engine::StoreTrouble trouble_{engine::StoreTrouble::Kind::ReadOnly, "/saves", "read-only folder"};
};

std::unique_ptr<engine::PreferencesStore> StoreFor(const Row& row) {
  if (row.saveFails) return std::make_unique<RefusingStore>();
  return engine::PreferencesStore::InMemory();
}

// A continued game past the first repair: it opens walking.
const std::vector<Flag> kPastTheRock = {Flag::Rock00_DelRock};
// A new game's walking tutorial, turned.
const std::vector<Step> kOpening = {Tap(Key::Return), Tap(Key::Return), Tap(Key::Return)};

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The console opened on what is in reach and a line entered.
std::vector<Step> Command(const std::string& letters) { return {Tap(Key::X), Type(letters), Tap(Key::Return)}; }

// The wheels' tutorial turned by `key`, a press a page it shows, then `after`.
std::vector<Key> DeadEndWheelsTutorial(Key key, std::vector<Key> after) {
  const auto book =
      App::scripts::Tutorial::LoadTutorialPages(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/ui/tutorials.json");
  const auto pages = App::scripts::Tutorial::ShownPages(
      book[static_cast<std::size_t>(App::scripts::Tutorial::TutorialManager::Tutorial::Tutorial03)]);
  std::vector<Key> keys(pages.size(), key);
  keys.insert(keys.end(), after.begin(), after.end());
  return keys;
}

// The gardener's wife's riddle: her talk, its sheet with the sheets' tutorial, then the wheels.
std::vector<Step> DeadEndToTheWheels() {
  std::vector<Step> steps = {Warp("Npc07"), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z)};
  for (const Key key : DeadEndWheelsTutorial(Key::Z, {})) steps.push_back(Tap(key));
  return steps;
}
const std::vector<Step> kToTheWheels = DeadEndToTheWheels();

// あいしてる on the wheels (each word's place on its wheel), confirmed, and the white flash.
std::vector<Step> RightAnswer() {
  std::vector<Step> steps;
  for (const int turns : {0, 1, 3, 6, 8}) {
    for (int i = 0; i < turns; ++i) steps.push_back(Tap(Key::Down));
    steps.push_back(Tap(Key::Right));
  }
  steps.push_back(Tap(Key::Z));
  steps.push_back(Wait(20));
  return steps;
}
const std::vector<Step> kRightAnswer = RightAnswer();

const std::vector<Step> kPauseOnCharacters = {Tap(Key::Escape), Click("PauseCharaListButton")};

// The hint button, the question answered はい, and the game's own movie in place of an ad that does not load.
const std::vector<Step> kToTheHintQuestion = {Click("LeftMenuHintButton")};
const std::vector<Step> kToThePromotionQuestion = {Click("LeftMenuHintButton"), Click("DialogLeftButton"),
                                                   Wait(kMovieFrames)};
const std::vector<Step> kToTheHintWindow = Then(kToThePromotionQuestion, {Click("DialogLeftButton"), Wait(2)});

const std::vector<Row>& WaitingStates() {
  static const std::vector<Row> rows = {
      {"the walking tutorial", {}, {}, Mode::Tutorial, {Key::Return, Key::Return, Key::Return}},
      {"the tutorial on the bug counter after the first repair",
       {},
       Then(kOpening, Then({Warp("Rock00")}, Then(Command("DELROCK"), {Wait(130)}))),
       Mode::Tutorial2,
       {Key::Return, Key::Return}},
      {"walking", kPastTheRock, {}, Mode::Walk, {}},
      {"the notice that progress cannot be saved", kPastTheRock, {}, Mode::Walk, {Key::Return}, true},
      {"a talk", kPastTheRock, {Warp("Npc03"), Tap(Key::Z)}, Mode::Talk, {Key::Z, Key::Z}},
      {"the question before a hint's video", kPastTheRock, kToTheHintQuestion, Mode::Walk, {Key::Escape}},
      {"the question before a hint's video, answered by its highlight",
       kPastTheRock,
       kToTheHintQuestion,
       Mode::Walk,
       {Key::Return, Key::Return}},
      {"the maker's board game offered after the movie, then the hint window",
       kPastTheRock,
       kToThePromotionQuestion,
       Mode::Walk,
       {Key::Escape, Key::Escape}},
      {"the hint window", kPastTheRock, kToTheHintWindow, Mode::Walk, {Key::Escape}},
      {"the hint window, paged and a hint uncovered",
       kPastTheRock,
       kToTheHintWindow,
       Mode::Walk,
       {Key::Right, Key::Num1, Key::X}},
      {"a riddle sheet after a talk",
       kPastTheRock,
       {Warp("Npc04"), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z)},
       Mode::Talk,
       {Key::Z}},
      {"the sheets' tutorial over the first riddle with wheels",
       kPastTheRock,
       {Warp("Npc07"), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z)},
       Mode::Talk,
       DeadEndWheelsTutorial(Key::Z, {Key::Escape})},
      {"the word wheels, answered wrong", kPastTheRock, kToTheWheels, Mode::NazoInput, {Key::Z, Key::Z}},
      {"the line after a wrong answer", kPastTheRock, Then(kToTheWheels, {Tap(Key::Z)}), Mode::NazoInput, {Key::Z}},
      {"the word wheels, left with B", kPastTheRock, kToTheWheels, Mode::NazoInput, {Key::X}},
      {"the word wheels, left with Escape", kPastTheRock, kToTheWheels, Mode::NazoInput, {Key::Escape}},
      {"the wheels' tutorial over the cell's lock, the first wheels met",
       {Flag::Rock00_DelRock, Flag::Door01_AddDoor},
       {Warp("Door01"), Tap(Key::Z), Tap(Key::Z)},
       Mode::NazoInput,
       DeadEndWheelsTutorial(Key::Return, {Key::Escape})},
      {"the lines after a right answer",
       kPastTheRock,
       Then(kToTheWheels, kRightAnswer),
       Mode::NazoSuccessTalk,
       {Key::Z, Key::Z}},
      {"the console", kPastTheRock, {Tap(Key::X)}, Mode::Console, {Key::Escape}},
      {"the console over a talk",
       kPastTheRock,
       {Warp("Npc03"), Tap(Key::Z), Tap(Key::X)},
       Mode::Console,
       {Key::Escape, Key::Z, Key::Z}},
      {"the reply to a command that did nothing", kPastTheRock, Command("XYZ"), Mode::ConsoleFailedTalk, {Key::Z}},
      {"the console over that reply",
       kPastTheRock,
       Then(Command("XYZ"), {Tap(Key::X)}),
       Mode::Console,
       {Key::Escape, Key::Z}},
      {"the repaired villager's words",
       kPastTheRock,
       Then({Warp("Npc02")}, Then(Command("ADDTALK"), {Wait(120)})),
       Mode::RepairTalk,
       {Key::Z}},
      {"the console over those words",
       kPastTheRock,
       Then({Warp("Npc02")}, Then(Command("ADDTALK"), {Wait(120), Tap(Key::X)})),
       Mode::Console,
       {Key::Escape, Key::Z}},
      {"the bug creature shaking away",
       kPastTheRock,
       Then({Warp("Npc01")}, Then(Command("DELBUGY"), {Wait(50)})),
       Mode::RepairMoveGimmick,
       {}},
      {"a console opened again right after a quick repair",
       kPastTheRock,
       Then({Warp("Door00")}, Then(Command("ADDDOOR"), {Wait(48), Tap(Key::X), Wait(30)})),
       Mode::Console,
       {Key::Escape}},
      {"the pause menu", kPastTheRock, {Tap(Key::Escape)}, Mode::Pause, {Key::Escape}},
      {"the settings page",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseSettingButton")},
       Mode::Pause,
       {Key::Escape, Key::Escape}},
      {"the character list", kPastTheRock, kPauseOnCharacters, Mode::Pause, {Key::Escape, Key::Escape}},
      // A game saved at its bad end plays it again; its end screen's message, then
      // back into the game (the question's focus starts on いいえ).
      {"the bad end's screen",
       {Flag::Rock00_DelRock, Flag::Del_Player_Bad_End},
       {Wait(kBadEndToMessage)},
       Mode::Ending,
       {Key::Z, Key::Return, Key::Right, Key::Return}},
      {"the learned commands",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseCommandListButton")},
       Mode::Pause,
       {Key::Escape, Key::Escape}},
      {"the tutorials page",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseTutorialButton")},
       Mode::Pause,
       {Key::Escape, Key::Escape}},
      {"a tutorial replayed from the pause menu",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseTutorialButton"), Click("PauseTutorialButton0")},
       Mode::Pause,
       {Key::Return, Key::Return, Key::Return, Key::Escape, Key::Escape}},
      {"the question before the title",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseToTitleButton")},
       Mode::Pause,
       {Key::Escape, Key::Escape}},
      {"the pause console",
       kPastTheRock,
       {Tap(Key::Escape), Tap(Key::X)},
       Mode::PauseConsole,
       {Key::Escape, Key::Escape}},
      {"the pause console over the character list",
       kPastTheRock,
       Then(kPauseOnCharacters, {Tap(Key::X)}),
       Mode::PauseConsole,
       {Key::Escape, Key::Escape, Key::Escape}},
      // The keyboard's B answers the question no instead of opening the console over it.
      {"the menu after the question before the title answered with X",
       kPastTheRock,
       {Tap(Key::Escape), Click("PauseToTitleButton"), Tap(Key::X)},
       Mode::Pause,
       {Key::Escape}},
      {"the pause console whose menu was closed by its back button",
       kPastTheRock,
       {Tap(Key::Escape), Tap(Key::X), Click("PauseBackButton")},
       Mode::Walk,
       {}},
      {"a pause console opened again right after adding oneself back",
       kPastTheRock,
       Then(kPauseOnCharacters, Then(Command("ADDKOVA"), {Wait(48), Tap(Key::X), Wait(30)})),
       Mode::PauseConsole,
       {Key::Escape, Key::Escape, Key::Escape}},
      // The events take the scene over and give it back by themselves; no key is needed.
      {"BUGY making the first bugs at the crossroads",
       kPastTheRock,
       {Warp("Event00Zone")},
       Mode::Event,
       {},
       false,
       kEventFrames},
      {"BUGY making the last bugs in his lair",
       {Flag::Rock00_DelRock, Flag::Event00},
       {Warp("Event01Zone")},
       Mode::Event,
       {},
       false,
       kEventFrames},
      {"VUVA's visit on the north road",
       {Flag::Rock00_DelRock, Flag::Npc00_Girl_AddTalk, Flag::AddTalkFirst},
       {Warp("Event02Zone")},
       Mode::Event,
       {},
       false,
       kEventFrames},
      {"the item window", {Flag::Rock00_DelRock, Flag::Item01_AddTalk}, {Tap(Key::Q)}, Mode::Item, {Key::Escape}},
      {"the item window, stepped and left with its own key",
       {Flag::Rock00_DelRock, Flag::Item01_AddTalk, Flag::Item07_Mail},
       {Tap(Key::Q), Tap(Key::Right)},
       Mode::Item,
       {Key::Q}},
      {"the item window with nothing held", kPastTheRock, {Tap(Key::Q)}, Mode::Item, {Key::X}},
      {"the memo pad over the item window",
       {Flag::Rock00_DelRock, Flag::Item01_AddTalk},
       {Tap(Key::Q), Click("LeftMenuMemoButton")},
       Mode::Item,
       {Key::Escape, Key::Escape}},
      {"the reply to a command typed from the pause",
       kPastTheRock,
       Then({Tap(Key::Escape)}, Command("XYZ")),
       Mode::ConsoleFailedTalk,
       {Key::Z}},
      {"the memo pad over the console",
       kPastTheRock,
       {Tap(Key::X), Click("LeftMenuMemoButton")},
       Mode::Console,
       {Key::Escape, Key::Escape}},
      {"the memo pad's pen over the console",
       kPastTheRock,
       {Tap(Key::X), Click("LeftMenuMemoButton"), Tap(Key::Tab)},
       Mode::Console,
       {Key::Escape, Key::Escape, Key::Escape}},
      // The ads: each of their waits as the test network plays it.
      {"the loading indicator of an ad that never loads",
       kPastTheRock,
       {AskForReward(), Wait(60)},
       Mode::Walk,
       {},
       false,
       kSettleFrames,
       AdNetworkKind::NeverLoads,
       {Wait(kAdLoadingFrames + kMovieFrames), Tap(Key::Escape)}},
      {"the test ad, closed before its reward",
       kPastTheRock,
       {AskForReward(), Wait(180)},
       Mode::Walk,
       {Key::Escape, Key::Escape},
       false,
       kSettleFrames,
       AdNetworkKind::Fill},
      {"the test ad, watched to its reward",
       kPastTheRock,
       {AskForReward(), Wait(180 + 330)},
       Mode::Walk,
       {Key::Escape},
       false,
       kSettleFrames,
       AdNetworkKind::Fill},
      {"the failure after an ad that closed itself early",
       kPastTheRock,
       {AskForReward(), Wait(330)},
       Mode::Walk,
       {Key::Escape},
       false,
       kSettleFrames,
       AdNetworkKind::ClosedEarly},
      {"the way out of an ad that never comes up",
       kPastTheRock,
       {AskForReward(), Wait(180)},
       Mode::Walk,
       {Key::Return, Key::Return},
       false,
       kSettleFrames,
       AdNetworkKind::NeverOpens,
       {Wait(kMovieFrames), Tap(Key::Escape)}},
      {"the game's own movie and the promotion question after it",
       kPastTheRock,
       {AskForReward(), Wait(30)},
       Mode::Walk,
       {},
       false,
       kSettleFrames,
       AdNetworkKind::None,
       {Wait(kMovieFrames), Tap(Key::Escape)}},
      {"the promotion question", kPastTheRock, {AskForReward(), Wait(kMovieFrames)}, Mode::Walk, {Key::Escape}},
  };
  return rows;
}

// States the flow leaves by itself, on a timer, a move or the next frame.
const std::vector<Mode> kPassingStates = {
    Mode::None,               // the scene's first frame
    Mode::Setup,              // the fade from black
    Mode::TalkMoveGiimick,    // the object talked to moves
    Mode::TalkFlagGimmick,    // at once
    Mode::NazoSuccessFlag,    // the next frame
    Mode::RepairMoveGimmick,  // a move, or the bug creature's last words
    Mode::RepairFlagGimmick,  // the next frame
    Mode::PauseRepair,        // the next frame
    Mode::ToTitle,            // the fade to the title scene
};

// States no way leads into yet.
const std::vector<Mode> kNotEnteredYet = {Mode::ConsoleNoWorkTalk};
// Registered and never entered: the hints run over the current state (their rows wait over Walk).
const std::vector<Mode> kNeverEntered = {Mode::Hint};

bool DeadEndWindowUp(AuthoredScene& scene, const std::string& name) {
  const engine::GameObject* object = scene.scene().FindObject(name);
  return object != nullptr && object->activeInHierarchy();
}

// What keeps the player from walking: the flow's state, or a window still open over the walk.
std::string WhatBlocksWalking(AuthoredScene& scene) {
  const Mode mode = scene.Flow().CurrentState();
  if (mode != Mode::Walk) return "the flow is in " + Brindle::Utility::ToString(mode);
  const UIManager& ui = *UIManager::I();
  if (ui.ConsoleWindow()->IsOpen()) return "the console is open";
  if (ui.MessageWindow()->IsOpen()) return "a message is open";
  if (ui.PauseManager()->CurrentState() != App::scripts::UI::PauseUIManager::State::None) return "the pause is open";
  if (const auto* tutorials = App::scripts::Tutorial::TutorialManager::I();
      tutorials != nullptr && tutorials->IsPlaying())
    return "a tutorial shows";
  if (ui.CommandList()->IsOpen()) return "the command list is open";
  if (ui.ItemWindow()->IsOpen()) return "the item window is open";
  if (ui.NazoUIManager()->IsOpen()) return "a riddle sheet is open";
  if (ui.InputNazoWindow()->IsOpen() || ui.InputNazoWindow2()->IsOpen()) return "the word wheels are open";
  if (ui.Dialog()->IsOpen()) return "a dialog is open";
  if (const auto* memo = MemoManager::I(); memo != nullptr && memo->IsOpen()) return "the memo pad is open";
  if (const auto* ads = App::scripts::Ads::AdsManager::I();
      ads != nullptr && ads->CurrentState() != App::scripts::Ads::AdsManager::State::None)
    return "an ad or its fallback runs (" + ToString(ads->CurrentState()) + ")";
  if (const auto* ending = EndingUI::I(); ending != nullptr && ending->CurrentState() != EndingUI::State::None)
    return "the end screen is up";
  if (ui.ShareWindow()->IsOpen()) return "the share window is open";
  if (ui.HintWindow()->IsOpen()) return "the hint window is open";
  if (DeadEndWindowUp(scene, "HintFade")) return "the hints dim the game";
  return {};
}

// Plays the row from the end of the scene's fade in and fails it where it does not hold.
void CheckRow(const Row& row) {
  const auto taps = std::count_if(row.thenLeave.begin(), row.thenLeave.end(),
                                  [](const Step& step) { return step.kind != Step::Kind::Wait; });
  ASSERT_LE(row.leave.size() + static_cast<std::size_t>(taps), static_cast<std::size_t>(kMaxPresses));
  App::scripts::Ads::AdsSettings ads;
  ads.network = row.ads;
  const engine::ServiceScope<App::scripts::Ads::AdsSettings> adsScope(ads);
  AuthoredScene scene(row.saved, StoreFor(row));
  scene.Frames(kFadeFrames);
  for (const Step& step : row.reach) Play(scene, step);
  ASSERT_EQ(ToString(scene.Flow().CurrentState()), ToString(row.waits)) << "the steps do not reach the state";
  if (!row.leave.empty() || !row.thenLeave.empty()) {
    ASSERT_NE(WhatBlocksWalking(scene), "") << "the steps reach nothing that waits";
  }
  for (const Key key : row.leave) {
    scene.Tap(key);
    scene.Frames(kBetweenPresses);
  }
  for (const Step& step : row.thenLeave) Play(scene, step);
  std::string blocked = WhatBlocksWalking(scene);
  for (int frame = 0; frame < row.settleFrames && !blocked.empty(); ++frame) {
    scene.Frames(1);
    blocked = WhatBlocksWalking(scene);
  }
  EXPECT_EQ(blocked, "") << "after the presses";
}

TEST(DeadEndTest, EveryWaitingStateLeadsBackToWalkingInAFewPresses) {
  App::scripts::System::PlayerName::Set("KOVA");
  for (const Row& row : WaitingStates()) {
    SCOPED_TRACE(row.what);
    CheckRow(row);
  }
}

// The end screen's own waits, whatever state the flow is in beneath it. Each
// row raises the ending's flags, opens the screen as the closing scenes open
// it and plays on to what waits; the keys lead back into the game, which the
// screen's はい loads again from the save, and to walking there.
struct EndScreenRow {
  const char* what;
  std::vector<Flag> raised;
  std::vector<Step> reach;
  const char* waitsIn;  // the window or part that is up
  std::vector<Key> leave;
};

// From the screen's start to its message, with time to spare for a screen
// that a closing scene starts over.
constexpr int kToEndMessage = 400;

const std::vector<EndScreenRow>& EndScreenWaits() {
  static const std::vector<EndScreenRow> rows = {
      {"the end screen's closing message",
       {Flag::AddPlayer},
       {},
       "EndingMessageWindow",
       {Key::Z, Key::Left, Key::Return, Key::Right, Key::Return}},
      {"the end screen's buttons after a clear",
       {Flag::AddPlayer},
       {Tap(Key::Z)},
       "EndingButtons",
       {Key::Left, Key::Return, Key::Right, Key::Return}},
      {"the question before going back into the game",
       {Flag::AddPlayer},
       {Tap(Key::Z), Tap(Key::Left), Tap(Key::Return)},
       "DialogWindow",
       {Key::Right, Key::Return}},
      {"the end screen after the question answered no",
       {Flag::AddPlayer},
       {Tap(Key::Z), Tap(Key::Left), Tap(Key::Return), Tap(Key::Return)},
       "EndingButtons",
       {Key::Left, Key::Return, Key::Right, Key::Return}},
      {"the share window",
       {Flag::AddPlayer},
       {Tap(Key::Z), Tap(Key::Return), Wait(10)},
       "ShareWindow",
       {Key::Escape, Key::Left, Key::Return, Key::Right, Key::Return}},
      {"the bad end's buttons",
       {Flag::Del_Player_Bad_End},
       {Tap(Key::Z)},
       "EndingToGameButton",
       {Key::Return, Key::Right, Key::Return}},
  };
  return rows;
}

TEST(DeadEndTest, EveryWaitOfTheEndScreenLeadsBackIntoTheGameInAFewPresses) {
  App::scripts::System::PlayerName::Set("KOVA");
  for (const EndScreenRow& row : EndScreenWaits()) {
    SCOPED_TRACE(row.what);
    ASSERT_LE(row.leave.size(), static_cast<std::size_t>(kMaxPresses));
    AuthoredScene scene(kPastTheRock);
    scene.Frames(kFadeFrames);
    for (const Flag flag : row.raised) scene.SetFlag(flag, true);
    EndingUI::I()->Play();
    scene.Frames(kToEndMessage);
    for (const Step& step : row.reach) Play(scene, step);
    const engine::GameObject* waiting = scene.scene().FindObject(row.waitsIn);
    ASSERT_TRUE(waiting != nullptr && waiting->activeInHierarchy()) << row.waitsIn << " is not up";
    for (const Key key : row.leave) {
      scene.Tap(key);
      scene.Frames(kBetweenPresses);
    }
    std::string blocked = WhatBlocksWalking(scene);
    for (int frame = 0; frame < kSettleFrames && !blocked.empty(); ++frame) {
      scene.Frames(1);
      blocked = WhatBlocksWalking(scene);
    }
    EXPECT_EQ(blocked, "") << "after the presses";
  }
}

TEST(DeadEndTest, EveryStateOfTheFlowHasARowOrPassesByItself) {
  std::vector<Mode> covered = kPassingStates;
  covered.insert(covered.end(), kNotEnteredYet.begin(), kNotEnteredYet.end());
  covered.insert(covered.end(), kNeverEntered.begin(), kNeverEntered.end());
  for (const Row& row : WaitingStates()) covered.push_back(row.waits);
  for (const auto& state : Brindle::Utility::EnumTable<Mode>()) {
    EXPECT_NE(std::find(covered.begin(), covered.end(), state.value), covered.end()) << state.name << " has no row";
  }
}

}  // namespace
