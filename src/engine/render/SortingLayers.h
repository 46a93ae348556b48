#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers of the world, back to front. Sprites pick one by
// name; within a layer their order number, then their depth decide.
class SortingLayers {
 public:
  SortingLayers() = default;
  explicit SortingLayers(std::vector<std::string> backToFront) : names_(std::move(backToFront)) {}

  // The layer's place; an unknown name is reported once and sorts with "Default".
  int OrderOf(std::string_view name) const;

 private:
  std::vector<std::string> names_{"Default"};
  mutable std::vector<std::string> reported_;
};

}  // namespace engine
