#pragma once
#include <string>

namespace DebugCustom {

// How the inspector shows a member it was told about: its label (the
// member's own name when empty) and, for a slider, the range it spans.
struct DebugAttribute {
  explicit DebugAttribute(std::string debugName = {}) : DebugName(std::move(debugName)) {}
  DebugAttribute(std::string debugName, int min, int max)
      : DebugName(std::move(debugName)), IntMin(min), IntMax(max), IsSlider(true) {}
  DebugAttribute(std::string debugName, float min, float max)
      : DebugName(std::move(debugName)), FloatMin(min), FloatMax(max), IsSlider(true) {}

  std::string DebugName;
  int IntMin = 0;
  int IntMax = 0;
  float FloatMin = 0.0f;
  float FloatMax = 0.0f;
  bool IsSlider = false;
};

}  // namespace DebugCustom
