/*
 * Plays the pool scene as a fixed run of fades and timed waits, built from the EndingSteps
 * helpers. Play enters FadeOut, and the states then follow one another through Wait00, Talk00,
 * Talk01, Wait01 and FadeIn to End. The four timers add up to 1 + 3 + 3 + 2 = 9 seconds between
 * the two fades. The component's own Update drives the waits, while the director polls IsEnd.
 */
#include "game/ending/scenes/EndingWaterPool.h"

#include "game/ending/scenes/EndingMover00.h"
#include "game/ending/scenes/EndingStage.h"
#include "game/ending/scenes/EndingSteps.h"

namespace App::scripts::Ending {
namespace {

using State = EndingWaterPool::State;

constexpr float kFadeOut = 1.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingWaterPool::Awake() {
  StateMachine_.Setup(
      this, State::None,
      {&EndingWaterPool::SetupStateNone, &EndingWaterPool::SetupStateFadeOut, &EndingWaterPool::SetupStateWait00,
       &EndingWaterPool::SetupStateTalk00, &EndingWaterPool::SetupStateTalk01, &EndingWaterPool::SetupStateWait01,
       &EndingWaterPool::SetupStateFadeIn, &EndingWaterPool::SetupStateEnd});
}

void EndingWaterPool::Update() { StateMachine_.UpdateState(); }

void EndingWaterPool::Play() { StateMachine_.Change(State::FadeOut); }

void EndingWaterPool::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingWaterPool::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, EndingSteps::Fade::FromWhite, kFadeOut, State::Wait00,
                       [this](State) {
                         // AddFade runs this callback before it starts the fade, so the camera cut
                         // is hidden by the white as well.
                         EndingStage::CutCamera(CameraPos_);
                         // Under the white, so that no walker pops up by the pool as it clears.
                         for (Mover::EndingMover00* walker : {Otto_, Queen_, Gard_}) {
                           if (walker != nullptr) walker->PlaceAtStart();
                         }
                       });
}

void EndingWaterPool::SetupStateWait00() {
  EndingSteps::AddWait(StateMachine_, State::Wait00, Wait00Timer_, State::Talk00);
}

void EndingWaterPool::SetupStateTalk00() {
  // The walkers start as this wait begins and then run on their own updates. They have 3 + 3 + 2 =
  // 8 seconds before the screen starts to turn white; a longer walk goes on beneath it. An
  // assigned walker needs a step list by now, because its Play throws on an empty one.
  EndingSteps::AddWait(StateMachine_, State::Talk00, Talk00Timer_, State::Talk01, [this](State) {
    for (Mover::EndingMover00* walker : {Otto_, Queen_, Gard_}) {
      if (walker != nullptr) walker->Play();
    }
  });
}

void EndingWaterPool::SetupStateTalk01() {
  EndingSteps::AddWait(StateMachine_, State::Talk01, Talk01Timer_, State::Wait01);
}

void EndingWaterPool::SetupStateWait01() {
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::FadeIn);
}

void EndingWaterPool::SetupStateFadeIn() {
  EndingSteps::AddFade(StateMachine_, State::FadeIn, EndingSteps::Fade::ToWhite, kFadeIn, State::End);
}

// Nothing leads out of this state, so IsEnd stays true until Play starts the scene again.
void EndingWaterPool::SetupStateEnd() { EndingSteps::AddNothing(StateMachine_, State::End); }

}  // namespace App::scripts::Ending
