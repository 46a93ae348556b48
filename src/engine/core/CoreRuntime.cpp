/*
 * Runs one game step in a fixed order and keeps the list of participants that hook into it.
 * Participants are called in list order at each hook.
 */
#include "engine/core/CoreRuntime.h"

#include <algorithm>

namespace engine {

CoreRuntime::CoreRuntime() = default;

void CoreRuntime::RemoveParticipant(FrameParticipant& participant) { std::erase(participants_, &participant); }

void CoreRuntime::UseWallClock(const WallClock& clock) {
  // Destroys the old scope before the new one is built; assigning alone would build the new one
  // first.
  wallClockScope_.reset();
  wallClockScope_ = std::make_unique<ServiceScope<WallClock>>(const_cast<WallClock&>(clock));
}

void CoreRuntime::StepFrame(double realSeconds) {
  clock_.Tick(realSeconds);
  Scene& scene = scenes_.scene();
  scene.RunStarts();
  for (FrameParticipant* p : participants_) p->BeforeUpdate();
  scene.RunUpdates();
  scheduler_.RunDue();
  scene.RunLateUpdates();
  for (FrameParticipant* p : participants_) p->AfterLateUpdate();
  for (FrameParticipant* p : participants_) p->EndOfFrame();
  scene.CollectDestroyed();
  scenes_.ApplyPendingLoad();
  for (FrameParticipant* p : participants_) p->AfterStep();
}

void Application::Quit() { Service<CoreRuntime>::Get().RequestQuit(); }

}  // namespace engine
