/*
 * Counts its updates, runs the stored build on the second and then destroys its own object, even
 * if no build was set.
 */
#include "game/scene/BuildAfterFirstFrame.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace App::scripts::System {

void BuildAfterFirstFrame::Update() {
  if (++StepsSeen_ < 2) return;
  engine::Scene& scene = gameObject().scene();
  if (Build_) {
    // Build_ is emptied before the call, so the build cannot run from it twice.
    const Build build = std::exchange(Build_, nullptr);
    engine::Scene::ConstructionBatch batch(scene);
    build(scene);
  }
  scene.Destroy(gameObject());
}

}  // namespace App::scripts::System
