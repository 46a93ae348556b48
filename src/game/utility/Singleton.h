#pragma once
#include <memory>

namespace Assets::Brindle::Utility {

// One default-constructed T for plain objects that are not scene objects,
// made on first access; Clear drops it so the next access makes a fresh one.
template <class T>
class Singleton {
 public:
  static T& I() {
    if (instance == nullptr) instance = std::make_unique<T>();
    return *instance;
  }
  static void Clear() { instance.reset(); }

 private:
  static inline std::unique_ptr<T> instance;
};

}  // namespace Assets::Brindle::Utility
