/*
 * Multiplies colour and state tint channel by channel; group alpha affects opacity only.
 */
#include "engine/render/UiGraphic.h"

namespace engine {

Color UiGraphic::EffectiveColor(float groupAlpha) const {
  return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
          color_.a * stateTint_.a * groupAlpha};
}

}  // namespace engine
