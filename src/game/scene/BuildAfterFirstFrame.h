#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace App::scripts::System {

// Builds part of a scene once the scene's first frame is on screen: the first
// step is drawn without it, and the build runs in the step after, its objects
// waking together as they do in a scene builder. The object holding it goes
// once it has built.
class BuildAfterFirstFrame : public engine::Component {
 public:
  using Build = std::function<void(engine::Scene&)>;

  void SetBuild(Build build) { Build_ = std::move(build); }
  void Update() override;

 private:
  Build Build_;
  int StepsSeen_ = 0;
};

}  // namespace App::scripts::System
