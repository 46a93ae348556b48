#include "game/utility/MyMath.h"

#include <fmt/format.h>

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
N WrapOf(N val, N min, N max) {
  if (!(max > min)) throw std::logic_error(fmt::format("[MyMath][Wrap] empty range [{}, {}]", min, max));
  const N span = max - min;
  const N step = val < min ? span : -span;
  while (val < min || val > max) {
    const N next = val + step;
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
int MyMath::Wrap(int val, int min, int max) { return WrapOf(val, min, max); }
float MyMath::Wrap(float val, float min, float max) { return WrapOf(val, min, max); }

}  // namespace Assets::Brindle::Utility
