/*
 * Adds speed times the frame's delta time to the local rotation, so the turning rate doesn't
 * depend on the frame rate.
 */
#include "game/ui/kit/LoadingRotationUI.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace App::scripts::UI {

void LoadingRotationUI::Update() {
  engine::Transform& turned = transform();
  turned.setLocalRotation(turned.localRotation() + engine::Time::deltaTime() * speed);
}

}  // namespace App::scripts::UI
