/*
 * Runs the shortest of these scenes: Play enters a timed wait, and when it is over End opens the
 * end screen and closes the staff roll. Update has to be called for the wait to run out.
 */
#include "game/ending/scenes/EndingController07.h"

#include "game/ending/scenes/EndingSteps.h"

namespace App::scripts::Ending {
namespace {

using State = EndingController07::State;

}  // namespace

void EndingController07::Awake() {
  StateMachine_.Setup(
      this, State::None,
      {&EndingController07::SetupStateNone, &EndingController07::SetupStateWait00, &EndingController07::SetupStateEnd});
}

void EndingController07::Update() { StateMachine_.UpdateState(); }

// There is no fade here, so the view is left as it is when the wait begins.
void EndingController07::Play() { StateMachine_.Change(State::Wait00); }

void EndingController07::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController07::SetupStateWait00() {
  EndingSteps::AddWait(StateMachine_, State::Wait00, Wait00Timer_, State::End);
}

void EndingController07::SetupStateEnd() {
  StateMachine_.Add(
      State::End,
      [](State) {
        EndingStage::OpenEndScreen();
        EndingStage::ForceCloseStaffRoll();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
