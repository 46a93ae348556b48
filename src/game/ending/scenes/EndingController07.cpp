#include "game/ending/scenes/EndingController07.h"

#include "game/ending/scenes/EndingSteps.h"

namespace App::scripts::Ending {
namespace {

using State = EndingController07::State;

}  // namespace

void EndingController07::Awake() {
  _StateMachine.Setup(
      this, State::None,
      {&EndingController07::SetupStateNone, &EndingController07::SetupStateWait00, &EndingController07::SetupStateEnd});
}

void EndingController07::Update() { _StateMachine.UpdateState(); }

void EndingController07::Play() { _StateMachine.Change(State::Wait00); }

void EndingController07::SetupStateNone() { EndingSteps::AddNothing(_StateMachine, State::None); }

void EndingController07::SetupStateWait00() {
  EndingSteps::AddWait(_StateMachine, State::Wait00, Wait00Timer_, State::End);
}

void EndingController07::SetupStateEnd() {
  _StateMachine.Add(
      State::End,
      [](State) {
        EndingStage::OpenEndScreen();
        EndingStage::ForceCloseStaffRoll();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
