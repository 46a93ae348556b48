// No dead ends in the title's flow: from every state that waits for the
// player, a few presses lead back to the title screen with nothing over it,
// or on into the game. (The game's flow has its table in
// tests/content/world/DeadEndTest.cpp.)
//
// Each row of WaitingStates() is one such state as a player reaches it from
// the title screen: the save it starts with, the steps that get there, the
// state those steps must end in, and the presses that lead out.
//
// To add a row: name what the player sees, list the steps (Tap, Type, Click,
// Touch, Wait) and the state they end in, then the presses that lead out, at
// most kMaxPresses, and whether they end on the title screen or in the game.
// A new state of the flow, or a new window over one, gets its row; a state
// that only passes by itself goes in kPassingStates instead. The last test
// names every state of the flow found in neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TitleScreen.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/Flag.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/TitleModeManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"

namespace {

using App::scripts::System::SaveDataManager;
using App::scripts::UI::UIManager;
using Brindle::Utility::ToString;
using Mode = App::scripts::System::TitleModeManager::State;
using engine::Key;
using ui_test::IsShown;
using ui_test::TitleScreen;

// The five lines after the name are five touches.
// A small screen draws quickly; the layout is the same at every size.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kMaxPresses = 6;
// A player's pace between presses, a tenth of a second.
constexpr float kBetweenPresses = 0.1f;
// What the flow may take by itself after the last press: a fade each way.
constexpr int kSettleFrames = 120;

struct Step {
  enum class Kind { Tap, Type, Click, Touch, Wait };
  Kind kind;
  Key key{};
  std::string text;
  float seconds = 0.0f;
};

Step Tap(Key key) { return {Step::Kind::Tap, key, {}, 0.0f}; }
// Letters on the device's keyboard.
Step Type(std::string letters) { return {Step::Kind::Type, Key{}, std::move(letters), 0.0f}; }
Step Click(std::string object) { return {Step::Kind::Click, Key{}, std::move(object), 0.0f}; }
// A finger on the middle of the screen, which turns the title's lines.
Step Touch() { return {Step::Kind::Touch, Key{}, {}, 0.0f}; }
Step Wait(float seconds) { return {Step::Kind::Wait, Key{}, {}, seconds}; }

void Play(TitleScreen& title, const Step& step) {
  switch (step.kind) {
    case Step::Kind::Tap:
      title.screen.TapKey(step.key);
      break;
    case Step::Kind::Type:
      for (const char letter : step.text) {
        title.screen.TapKey(static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A')));
      }
      break;
    case Step::Kind::Click:
      title.screen.ClickObject(step.text);
      break;
    case Step::Kind::Touch:
      title.screen.ClickCanvas({960.0f, 540.0f});
      break;
    case Step::Kind::Wait:
      title.Wait(step.seconds);
      break;
  }
}

// What the save holds as the title opens.
enum class Save { None, GameStarted, Damaged };

// Where the presses lead: the title screen, free to take a start, or the game.
enum class Out { Title, Game };

struct Row {
  const char* what;
  Save save;
  std::vector<Step> reach;
  Mode waits;
  std::vector<Step> leave;
  Out out;
};

// Start on a first game: the fade to the introduction and back.
const std::vector<Step> kToIntroduction = {Click("TitleStartButton"), Wait(1.2f)};
// The introduction read.
const std::vector<Step> kToNameEntry = {Click("TitleStartButton"), Wait(1.2f), Touch()};

// A dialog's safe (or only) button by the keys: after a click the first key
// shows the highlight, which starts there; Return presses it.
const std::vector<Step> kNoByKeys = {Tap(Key::Left), Tap(Key::Return)};

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const std::vector<Row>& WaitingStates() {
  static const std::vector<Row> rows = {
      {"the title screen", Save::None, {}, Mode::None, {}, Out::Title},
      {"the question before a new game over a saved one",
       Save::GameStarted,
       {Click("TitleStartButton")},
       Mode::None,
       {Tap(Key::Escape)},
       Out::Title},
      {"the settings page", Save::None, {Click("TitleMenuButton")}, Mode::None, {Tap(Key::Escape)}, Out::Title},
      {"the news of a damaged save", Save::Damaged, {}, Mode::None, kNoByKeys, Out::Title},
      {"the introduction",
       Save::None,
       kToIntroduction,
       Mode::InputName,
       {Tap(Key::Return), Tap(Key::Escape)},
       Out::Title},
      {"the name entry", Save::None, kToNameEntry, Mode::InputName, {Tap(Key::Escape)}, Out::Title},
      {"the name rule after a name too short",
       Save::None,
       Then(kToNameEntry, {Type("K"), Tap(Key::Return)}),
       Mode::InputName,
       {Tap(Key::Return), Tap(Key::Escape)},
       Out::Title},
      {"the lines after the name",
       Save::None,
       Then(kToNameEntry, {Type("KO"), Tap(Key::Return)}),
       Mode::Next,
       {Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z), Tap(Key::Z)},
       Out::Game},
  };
  return rows;
}

// States the flow leaves by itself, on a timer or a fade.
const std::vector<Mode> kPassingStates = {Mode::Logo, Mode::LogoFade, Mode::ToInputNameFade, Mode::NextGameFade};

// What keeps the title from taking a start: the flow's state, or a window still open over it.
std::string WhatBlocksTheTitle(TitleScreen& title) {
  const Mode mode = title.CurrentMode();
  if (mode != Mode::None) return "the flow is in " + ToString(mode);
  const UIManager& ui = *UIManager::I();
  if (ui.Dialog()->IsOpen()) return "a dialog is open";
  if (ui.PauseManager()->CurrentState() != App::scripts::UI::PauseUIManager::State::None) {
    return "the settings are open";
  }
  if (IsShown(title.screen.scene(), "TitleMenuMask")) return "the title is masked";
  if (!IsShown(title.screen.scene(), "TitleStartButton")) return "the title's start is not shown";
  return {};
}

void Prepare(TitleScreen& title, Save save, const std::filesystem::path& damaged) {
  if (save == Save::GameStarted) title.store->SetInt(SaveDataManager::FlagKey(Define::Flag::IsStart), 1);
  if (save == Save::Damaged) std::ofstream(damaged) << std::string(4096, 'x');
}

void CheckRow(const Row& row) {
  ASSERT_LE(row.leave.size(), static_cast<std::size_t>(kMaxPresses));
  testing_support::TempDir dir;
  TitleScreen title(kWidth, kHeight);
  const std::filesystem::path damaged = dir.path() / "prefs.sqlite";
  Prepare(title, row.save, damaged);
  // A damaged store is found as the game opens it, before the title.
  std::unique_ptr<engine::PreferencesStore> opened;
  std::optional<engine::ServiceScope<engine::PreferencesStore>> openedScope;
  if (row.save == Save::Damaged) {
    opened = engine::PreferencesStore::Open(damaged);
    openedScope.emplace(*opened);
  }
  title.ToTitleScreen();
  for (const Step& step : row.reach) Play(title, step);
  ASSERT_EQ(ToString(title.CurrentMode()), ToString(row.waits)) << "the steps do not reach the state";
  for (const Step& press : row.leave) {
    Play(title, press);
    title.Wait(kBetweenPresses);
  }
  const auto blocked = [&] {
    if (row.out == Out::Game)
      return title.GameLoaded() ? std::string() : "no game yet, " + ToString(title.CurrentMode());
    return WhatBlocksTheTitle(title);
  };
  for (int frame = 0; frame < kSettleFrames && !blocked().empty(); ++frame) title.screen.Step();
  EXPECT_EQ(blocked(), "") << "after the presses";
}

TEST(TitleDeadEndTest, EveryWaitingStateLeadsBackToTheTitleOrIntoTheGameInAFewPresses) {
  for (const Row& row : WaitingStates()) {
    SCOPED_TRACE(row.what);
    CheckRow(row);
  }
}

TEST(TitleDeadEndTest, EveryStateOfTheFlowHasARowOrPassesByItself) {
  std::vector<Mode> covered = kPassingStates;
  for (const Row& row : WaitingStates()) covered.push_back(row.waits);
  for (const auto& state : Brindle::Utility::EnumTable<Mode>()) {
    EXPECT_NE(std::find(covered.begin(), covered.end(), state.value), covered.end()) << state.name << " has no row";
  }
}

}  // namespace
