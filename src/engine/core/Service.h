#pragma once
#include <cstdio>
#include <cstdlib>

namespace engine {

// The running instance of an engine subsystem (clock, physics world, audio,
// input, ...), reachable from any component without threading references
// through every constructor. Each instance is installed by a ServiceScope, so
// a test that builds its own subsystem gets it, and leaving the scope puts the
// previous one back.
template <class T>
class Service {
 public:
  static T* Find() { return current_; }
  static T& Get() {
    if (current_ == nullptr) {
      std::fprintf(stderr, "engine: no running %s service\n", typeid_name());
      std::abort();
    }
    return *current_;
  }

 private:
  template <class U>
  friend class ServiceScope;
  static const char* typeid_name();
  static inline T* current_ = nullptr;
};

template <class T>
class ServiceScope {
 public:
  explicit ServiceScope(T& instance) : previous_(Service<T>::current_) { Service<T>::current_ = &instance; }
  ~ServiceScope() { Service<T>::current_ = previous_; }
  ServiceScope(const ServiceScope&) = delete;
  ServiceScope& operator=(const ServiceScope&) = delete;

 private:
  T* previous_;
};

}  // namespace engine

#include <typeinfo>
template <class T>
const char* engine::Service<T>::typeid_name() {
  return typeid(T).name();
}
