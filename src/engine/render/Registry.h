#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The enabled instances of one kind of component, kept by the components
// themselves in OnEnable/OnDisable, so drawing never searches the scene.
// Each instance also gets a creation serial that breaks ties in drawing order
// the same way every frame.
template <class T>
class Registry {
 public:
  static const std::vector<T*>& Enabled() { return items_; }
  static void Add(T* item) { items_.push_back(item); }
  static void Remove(T* item) { std::erase(items_, item); }
  static std::uint64_t NextSerial() { return nextSerial_++; }

 private:
  static inline std::vector<T*> items_;
  static inline std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
