/*
 * Gives layer names small indices and keeps, for each index, a 32-bit mask whose bit n says
 * whether that layer meets layer n. Configuring a pair registers unknown names, while asking about
 * a pair does not.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
  masks_.fill(~std::uint32_t{0});
  // "Default" has to take index 0, the index IndexOf hands out when no slot is free.
  names_.emplace_back(kDefault);
}

std::optional<int> PhysicsLayers::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

int PhysicsLayers::IndexOf(std::string_view name) {
  if (const auto known = Find(name)) return *known;
  if (names_.size() == kMaxLayers) {
    Log::Errorf("[Physics] no room for layer \"{}\" ({} layers at most); it collides as \"{}\"", name, kMaxLayers,
                kDefault);
    return 0;
  }
  names_.emplace_back(name);
  return static_cast<int>(names_.size() - 1);
}

void PhysicsLayers::SetCollision(std::string_view a, std::string_view b, bool collide) {
  const std::size_t ia = Slot(IndexOf(a));
  const std::size_t ib = Slot(IndexOf(b));
  const std::uint32_t bitA = 1u << ia;
  const std::uint32_t bitB = 1u << ib;
  if (collide) {
    // Both rows change because Collides reads only the first layer's row: layers 1 and 3 use bit 3
    // of row 1 and bit 1 of row 3.
    masks_[ia] |= bitB;
    masks_[ib] |= bitA;
  } else {
    masks_[ia] &= ~bitB;
    masks_[ib] &= ~bitA;
  }
}

bool PhysicsLayers::Collides(std::string_view a, std::string_view b) const {
  const auto ia = Find(a);
  const auto ib = Find(b);
  // A layer nobody has configured yet meets every layer.
  if (!ia || !ib) return true;
  return Collides(*ia, *ib);
}

}  // namespace engine
