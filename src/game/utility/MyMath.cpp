#include "game/utility/MyMath.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace Assets::Brindle::Utility {
namespace {

template <class N>
N RangeOf(N val, N min, N max) {
  if (val < min) return min;
  if (val > max) return max;
  return val;
}

template <class N>
void RequireRange(N min, N max) {
  if (!(max > min)) throw std::logic_error(fmt::format("[MyMath][Wrap] empty range [{}, {}]", min, max));
}

int WrapInt(int val, int min, int max) {
  RequireRange(min, max);
  // The span of a wide range (Wrap(0, -2, INT_MAX)) does not fit an int, and
  // a value far outside would take billions of steps: whole spans at once.
  const std::int64_t span = std::int64_t{max} - min;
  std::int64_t wrapped = val;
  if (wrapped < min) wrapped += (min - wrapped + span - 1) / span * span;
  if (wrapped > max) wrapped -= (wrapped - max + span - 1) / span * span;
  return static_cast<int>(wrapped);
}

float WrapFloat(float val, float min, float max) {
  RequireRange(min, max);
  const float span = max - min;
  const float step = val < min ? span : -span;
  while (val < min || val > max) {
    const float next = val + step;
    // A float too large for the span to move it would loop for ever.
    if (next == val)
      throw std::logic_error(fmt::format("[MyMath][Wrap] {} is too far outside [{}, {}]", val, min, max));
    val = next;
  }
  return val;
}

}  // namespace

int MyMath::Range(int val, int min, int max) { return RangeOf(val, min, max); }
float MyMath::Range(float val, float min, float max) { return RangeOf(val, min, max); }
int MyMath::Wrap(int val, int min, int max) { return WrapInt(val, min, max); }
float MyMath::Wrap(float val, float min, float max) { return WrapFloat(val, min, max); }

}  // namespace Assets::Brindle::Utility
