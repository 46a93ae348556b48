// The story events: the zones armed once the saved game is loaded, and the
// Event state that hands the scene to an event until it reports its end.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/event/EventManager.h"
#include "game/event/EventTrigger.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/FlowReports.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/GameWindows.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

using FlowReports::Action;
using FlowReports::Category;
using FlowReports::DataType;

}  // namespace

void GameModeManager::SetupPlayer() {
  const Player::PlayerManager* players = Player::PlayerManager::I();
  Player::PlayerBehaviour* player = players != nullptr ? players->Player() : nullptr;
  if (player == nullptr) return;
  player->Setup([this](engine::Collider2D& other) { OnTouch(other.gameObject().GetComponent<Event::EventTrigger>()); });
}

void GameModeManager::OnTouch(Event::EventTrigger* trigger) {
  if (trigger == nullptr || CurrentState() != State::Walk) return;
  const FlagManager& flags = *FlagManager::I();
  if (!trigger->IsArmed([&flags](Define::Flag flag) { return flags.IsFlag(flag); })) return;
  EventTrigger_ = engine::WeakRef<Event::EventTrigger>(trigger, trigger->lifeWatch());
  Change(State::Event);
}

void GameModeManager::SetupStateEvent() {
  StateMachine_.Add(
      State::Event, [this](State) { EnterEvent(); }, Machine::EmptyUpdate, Machine::Empty);
}

// The player stands still and sees the event: no stick, no pad, no side buttons.
void GameModeManager::EnterEvent() {
  GameWindows::ReleaseCrossKey();
  GameWindows::ClosePad();
  GameWindows::ShowLeftMenu(false, false);
  const Event::EventTrigger& trigger = *EventTrigger_;
  FlowReports::Track(Category::Event, Action::Event, Brindle::Utility::ToString(trigger.EventFlag), DataType::LeftBug);
  Event::EventManager::I()->Play(trigger.EventType, [this] { OnEventEnd(); });
}

void GameModeManager::OnEventEnd() {
  FlagManager& flags = *FlagManager::I();
  flags.SetFlag(EventTrigger_->EventFlag, true);
  Gimmick::GimmickManager::I()->UpdateData(flags.ToFlagList(true));
  Change(State::Walk);
}

}  // namespace App::scripts::System
