#include "game/ending/scenes/EndingManager.h"

#include "engine/core/Log.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ending/scenes/EndingController00.h"
#include "game/ending/scenes/EndingController01.h"
#include "game/ending/scenes/EndingController02.h"
#include "game/ending/scenes/EndingController03.h"
#include "game/ending/scenes/EndingController04.h"
#include "game/ending/scenes/EndingController05.h"
#include "game/ending/scenes/EndingController06.h"
#include "game/ending/scenes/EndingController07.h"
#include "game/ending/scenes/EndingStage.h"
#include "game/ending/scenes/EndingWaterPool.h"
#include "game/sound/SoundManager.h"
#include "game/system/FlagManager.h"

namespace {

using App::scripts::Analytics::GoogleAnalyticsManager;
using Brindle::SoundManager::Scripts::SoundManager;
using Define::Flag;
using State = EndingManager::State;

void Report(GoogleAnalyticsManager::EventAction action) {
  if (auto* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Ending, action,
                          GoogleAnalyticsManager::EventLabel::START, GoogleAnalyticsManager::DataType::ClearTime);
  }
}

void ReportView() {
  if (auto* analytics = GoogleAnalyticsManager::I())
    analytics->TrackAppview(GoogleAnalyticsManager::TrackView::EndingEvent);
}

bool IsWrittenBack() { return App::scripts::Ending::EndingStage::IsSaved(Flag::AddPlayer); }

}  // namespace

void EndingManager::Awake() {
  _StateMachine.Setup(
      this, State::None,
      {&EndingManager::SetupStateNone, &EndingManager::SetupStateEnding00, &EndingManager::SetupStateEndingPool,
       &EndingManager::SetupStateEnding01, &EndingManager::SetupStateEnding02, &EndingManager::SetupStateEnding03,
       &EndingManager::SetupStateEnding04, &EndingManager::SetupStateEnding05, &EndingManager::SetupStateEnding06});
}

void EndingManager::Update() { _StateMachine.UpdateState(); }

void EndingManager::Play() {
  ReportView();
  _StateMachine.Change(State::Ending00);
}

void EndingManager::PlayBadEnd() {
  ReportView();
  Report(GoogleAnalyticsManager::EventAction::BAD_END);
  _Ending07->Play();
}

template <class Scene>
void EndingManager::AddScene(State state, Scene* scene, State next) {
  _StateMachine.Add(
      state, [scene](State) { scene->Play(); },
      [this, scene, next] {
        if (scene->IsEnd()) _StateMachine.Change(next);
      },
      Machine::Empty);
}

void EndingManager::SetupStateNone() {
  _StateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void EndingManager::SetupStateEnding00() {
  _StateMachine.Add(
      State::Ending00, [this](State) { EnterEnding00(); },
      [this] {
        if (_Ending00->IsEnd()) _StateMachine.Change(State::EndingPool);
      },
      Machine::Empty);
}

// Exactly one of the two cleared flags stays raised: the ending reached last.
void EndingManager::EnterEnding00() {
  const bool together = IsWrittenBack();
  Report(together ? GoogleAnalyticsManager::EventAction::REPAIR_END : GoogleAnalyticsManager::EventAction::SOLO_END);
  if (auto* sound = SoundManager::I())
    sound->PlayBGM(together ? SoundManager::BGM::RepairEnd : SoundManager::BGM::SoloEnd, false);
  auto& flags = *App::scripts::System::FlagManager::I();
  flags.SetFlag(together ? Flag::ClearedAddPlayer : Flag::ClearedDelPlayer, true);
  flags.SetFlag(together ? Flag::ClearedDelPlayer : Flag::ClearedAddPlayer, false);
  _Ending00->Play();
}

void EndingManager::SetupStateEndingPool() { AddScene(State::EndingPool, _Water, State::Ending01); }

void EndingManager::SetupStateEnding01() { AddScene(State::Ending01, _Ending01, State::Ending02); }

void EndingManager::SetupStateEnding02() { AddScene(State::Ending02, _Ending02, State::Ending03); }

void EndingManager::SetupStateEnding03() { AddScene(State::Ending03, _Ending03, State::Ending04); }

void EndingManager::SetupStateEnding04() {
  _StateMachine.Add(
      State::Ending04, [this](State) { _Ending04->Play(); },
      [this] {
        if (_Ending04->IsEnd()) AfterEnding04();
      },
      Machine::Empty);
}

void EndingManager::AfterEnding04() {
  const bool together = IsWrittenBack();
  engine::Log::Debug(together ? "True" : "False");
  _StateMachine.Change(together ? State::Ending06 : State::Ending05);
}

// The closing scenes open the end screen themselves; the director rests here.
void EndingManager::SetupStateEnding05() {
  _StateMachine.Add(
      State::Ending05, [this](State) { _Ending05->Play(); }, Machine::EmptyUpdate, Machine::Empty);
}

void EndingManager::SetupStateEnding06() {
  _StateMachine.Add(
      State::Ending06, [this](State) { _Ending06->Play(); }, Machine::EmptyUpdate, Machine::Empty);
}
