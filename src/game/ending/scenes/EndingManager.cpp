/*
 * Plays the ending as a chain of states on one state machine: entering a state starts its scene,
 * and the state's update asks the scene whether it has ended before changing to the next one. Play
 * enters the chain at Ending00, which runs through the pool and Ending01 to Ending04, then forks
 * to Ending05 or Ending06. The saved AddPlayer flag is read twice, on entering Ending00 and again
 * at the fork, so it has to keep its value in between for the music and the cleared flags to match
 * the closing scene. PlayBadEnd starts its scene directly and leaves the machine alone.
 */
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

// Without an analytics instance nothing is sent and the ending plays on as usual.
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

// Also false when there is no save manager, so the solo end is what plays without a save.
bool IsWrittenBack() { return App::scripts::Ending::EndingStage::IsSaved(Flag::AddPlayer); }

}  // namespace

void EndingManager::Awake() {
  StateMachine_.Setup(
      this, State::None,
      {&EndingManager::SetupStateNone, &EndingManager::SetupStateEnding00, &EndingManager::SetupStateEndingPool,
       &EndingManager::SetupStateEnding01, &EndingManager::SetupStateEnding02, &EndingManager::SetupStateEnding03,
       &EndingManager::SetupStateEnding04, &EndingManager::SetupStateEnding05, &EndingManager::SetupStateEnding06});
}

void EndingManager::Update() { StateMachine_.UpdateState(); }

void EndingManager::Play() {
  ReportView();
  // The choice between solo and repair is left to EnterEnding00, which reads the save on entry.
  StateMachine_.Change(State::Ending00);
}

// The machine keeps its state and the cleared flags stay as they were, so CurrentState does not
// tell that the bad end is running.
void EndingManager::PlayBadEnd() {
  ReportView();
  Report(GoogleAnalyticsManager::EventAction::BAD_END);
  Ending07_->Play();
}

// The scene pointer is copied into the callbacks at registration, so Water_ and Ending01_ to
// Ending03_ must be assigned before their setup methods run; a later assignment would not reach
// the machine. For the pool, entry plays Water_ and the update changes to Ending01 once
// Water_->IsEnd() is true.
template <class Scene>
void EndingManager::AddScene(State state, Scene* scene, State next) {
  StateMachine_.Add(
      state, [scene](State) { scene->Play(); },
      [this, scene, next] {
        if (scene->IsEnd()) StateMachine_.Change(next);
      },
      Machine::Empty);
}

void EndingManager::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

// Registered by hand because entry has more to do than start the scene.
void EndingManager::SetupStateEnding00() {
  StateMachine_.Add(
      State::Ending00, [this](State) { EnterEnding00(); },
      [this] {
        if (Ending00_->IsEnd()) StateMachine_.Change(State::EndingPool);
      },
      Machine::Empty);
}

// Exactly one of the two cleared flags stays raised: the ending reached last.
void EndingManager::EnterEnding00() {
  // Read once into a local, so that the event, the music and the flags below agree.
  const bool together = IsWrittenBack();
  Report(together ? GoogleAnalyticsManager::EventAction::REPAIR_END : GoogleAnalyticsManager::EventAction::SOLO_END);
  if (auto* sound = SoundManager::I())
    sound->PlayBGM(together ? SoundManager::BGM::RepairEnd : SoundManager::BGM::SoloEnd, false);
  // The flag manager must exist here, while analytics and sound are optional.
  auto& flags = *App::scripts::System::FlagManager::I();
  flags.SetFlag(together ? Flag::ClearedAddPlayer : Flag::ClearedDelPlayer, true);
  // Lowers the mark an earlier run may have left: after a solo end, a repair end raises
  // ClearedAddPlayer and drops ClearedDelPlayer.
  flags.SetFlag(together ? Flag::ClearedDelPlayer : Flag::ClearedAddPlayer, false);
  Ending00_->Play();
}

void EndingManager::SetupStateEndingPool() { AddScene(State::EndingPool, Water_, State::Ending01); }

void EndingManager::SetupStateEnding01() { AddScene(State::Ending01, Ending01_, State::Ending02); }

void EndingManager::SetupStateEnding02() { AddScene(State::Ending02, Ending02_, State::Ending03); }

void EndingManager::SetupStateEnding03() { AddScene(State::Ending03, Ending03_, State::Ending04); }

// AddScene takes one fixed successor, but this scene has two, so the choice is made when it ends.
void EndingManager::SetupStateEnding04() {
  StateMachine_.Add(
      State::Ending04, [this](State) { Ending04_->Play(); },
      [this] {
        if (Ending04_->IsEnd()) AfterEnding04();
      },
      Machine::Empty);
}

void EndingManager::AfterEnding04() {
  const bool together = IsWrittenBack();
  engine::Log::Debugf("[EndingManager] AddPlayer {}", together ? "True" : "False");
  StateMachine_.Change(together ? State::Ending06 : State::Ending05);
}

// The closing scenes open the end screen themselves; the director rests here.
void EndingManager::SetupStateEnding05() {
  StateMachine_.Add(
      State::Ending05, [this](State) { Ending05_->Play(); }, Machine::EmptyUpdate, Machine::Empty);
}

void EndingManager::SetupStateEnding06() {
  StateMachine_.Add(
      State::Ending06, [this](State) { Ending06_->Play(); }, Machine::EmptyUpdate, Machine::Empty);
}
