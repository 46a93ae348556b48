#pragma once
#include "engine/core/Math.h"

namespace engine {

// A radial dead zone: a stick resting within deadZone of its centre reads as
// (0, 0); beyond it the travel is rescaled so it still spans 0 to 1, and the
// direction is kept. Sticks report -1..1 per axis; longer vectors are clamped to 1.
Vec2 ApplyStickDeadZone(Vec2 stick, float deadZone);

}  // namespace engine
