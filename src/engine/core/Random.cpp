#include "engine/core/Random.h"

#include <cmath>
#include <limits>

#include "engine/core/Service.h"

namespace engine {

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  // uniform_real_distribution excludes its upper bound; widen it by one ulp so
  // that max itself can come out.
  std::uniform_real_distribution<float> dist(min, std::nextafter(max, std::numeric_limits<float>::infinity()));
  const float v = dist(engine_);
  return v > max ? max : v;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(engine_);
}

Random& Random::Current() {
  static Random fallback;
  Random* installed = Service<Random>::Find();
  return installed != nullptr ? *installed : fallback;
}

}  // namespace engine
