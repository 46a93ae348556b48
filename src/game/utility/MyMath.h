#pragma once

namespace Assets::Brindle::Utility {

struct MyMath {
  static int Range(int val, int min, int max);
  static float Range(float val, float min, float max);
  // Shifts val by whole spans (max - min) until it lies within [min, max];
  // values inside, bounds included, are returned unchanged. max must exceed
  // min (a programming error otherwise: std::logic_error).
  static int Wrap(int val, int min, int max);
  static float Wrap(float val, float min, float max);
};

}  // namespace Assets::Brindle::Utility
