#pragma once
#include <memory>

namespace engine {

// A lifetime token: objects and components own one and drop it when they are
// destroyed, so anything holding a WeakRef notices.
using LifeToken = std::shared_ptr<const bool>;
using LifeWatch = std::weak_ptr<const bool>;

inline LifeToken MakeLifeToken() { return std::make_shared<const bool>(true); }

// A non-owning reference to a scene object or component that reads as empty
// once its target has been destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target, LifeWatch watch) : target_(target), watch_(std::move(watch)) {}

  T* get() const { return watch_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    target_ = nullptr;
    watch_.reset();
  }

 private:
  T* target_ = nullptr;
  LifeWatch watch_;
};

}  // namespace engine
