#pragma once
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/WallClock.h"

namespace engine {

// A subsystem that takes part in every frame (input, physics, audio, drawing).
class FrameParticipant {
 public:
  virtual ~FrameParticipant() = default;
  // After the clock ticked and new components started, before Update.
  virtual void BeforeUpdate() {}
  // After LateUpdate: the frame's game logic is done (drawing happens here).
  virtual void AfterLateUpdate() {}
  // Last thing in the frame, before destroyed objects are freed.
  virtual void EndOfFrame() {}
  // After the step is complete, a scene load included: what the step changed
  // is final (the preferences store writes it here).
  virtual void AfterStep() {}
};

// The object world without any platform: clock, delayed calls, scenes and
// random numbers, installed as the running services while it lives (itself
// too, so that any scene can ask to quit). One StepFrame is one step of the
// game, in the order every step runs:
//   clock tick, Start of new components, participants' BeforeUpdate, Update,
//   due delayed calls, LateUpdate, participants' AfterLateUpdate and
//   EndOfFrame, freeing destroyed objects, a requested scene load,
//   participants' AfterStep.
class CoreRuntime {
 public:
  CoreRuntime();
  CoreRuntime(const CoreRuntime&) = delete;
  CoreRuntime& operator=(const CoreRuntime&) = delete;

  void StepFrame(double realSeconds = FrameClock::kStep);
  // Asks the frame loop to end the program after the current step; it then
  // sends the scene its pause notification and saves progress.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void AddParticipant(FrameParticipant& participant) { participants_.push_back(&participant); }
  // Runs before every other participant (scripted input, which others read).
  void AddParticipantFirst(FrameParticipant& participant) { participants_.insert(participants_.begin(), &participant); }
  void RemoveParticipant(FrameParticipant& participant);

  FrameClock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  Scene& scene() { return scenes_.scene(); }
  Random& random() { return random_; }
  // Replaces the wall clock for this runtime (tests, replays).
  void UseWallClock(const WallClock& clock);

 private:
  FrameClock clock_;
  Scheduler scheduler_{clock_};
  Random random_;
  ServiceScope<FrameClock> clockScope_{clock_};
  ServiceScope<Scheduler> schedulerScope_{scheduler_};
  ServiceScope<Random> randomScope_{random_};
  std::unique_ptr<ServiceScope<WallClock>> wallClockScope_;
  ServiceScope<CoreRuntime> selfScope_{*this};
  // The scope is installed before the manager is built and removed after it
  // is gone, so objects' OnDestroy still sees every service.
  ServiceScope<SceneManager> scenesScope_{scenes_};
  SceneManager scenes_;
  std::vector<FrameParticipant*> participants_;
  bool quitRequested_ = false;
};

// The running program, as scenes see it.
namespace Application {
// Quits at the end of this step, as closing the window does (a title's quit
// button, Escape on the title).
void Quit();
}  // namespace Application

}  // namespace engine
