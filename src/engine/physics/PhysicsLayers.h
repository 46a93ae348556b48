#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named collision layers and the matrix of which layers meet. A layer is
// registered the first time an object on it takes part in physics; every
// pair of layers collides until told otherwise.
class PhysicsLayers {
 public:
  static constexpr int kMaxLayers = 32;
  static constexpr std::string_view kDefault = "Default";

  PhysicsLayers();

  // The layer's index, registering the name if it is new. When every slot is
  // taken the name is logged as an error and treated as "Default".
  int IndexOf(std::string_view name);
  std::optional<int> Find(std::string_view name) const;

  void SetCollision(std::string_view a, std::string_view b, bool collide);
  bool Collides(int a, int b) const { return (masks_[Slot(a)] >> Slot(b) & 1u) != 0; }
  bool Collides(std::string_view a, std::string_view b) const;

 private:
  static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

  std::vector<std::string> names_;
  std::array<std::uint32_t, kMaxLayers> masks_;
};

}  // namespace engine
