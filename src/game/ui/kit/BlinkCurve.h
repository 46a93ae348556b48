#pragma once
#include <vector>

namespace App::scripts::UI {

// An opacity over a normalised time 0..1, as keys joined by straight lines
// and held flat before the first and after the last.
struct BlinkCurve {
  struct Key {
    float time;
    float value;
  };
  std::vector<Key> keys;

  float Evaluate(float time) const;
};

}  // namespace App::scripts::UI
