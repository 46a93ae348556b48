#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable uniform random numbers, so a seeded run replays exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // Uniform in [min, max], both bounds included.
  float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  // The running generator (a default-seeded one when none is installed).
  static Random& Current();

 private:
  std::mt19937 engine_;
};

}  // namespace engine
