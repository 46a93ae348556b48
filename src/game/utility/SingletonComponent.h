#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"

namespace Assets::Brindle::Utility {

// Scene-wide managers derive from this to be reached through T::I(): the first
// active T in the loaded scene, found on first use and again whenever the one
// found has been destroyed (every scene load does that). Null when the scene
// holds none. Nothing registers itself and nothing stops a second T: the first
// found wins. Surviving a scene load is up to T (DontDestroyOnLoad).
template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* I() {
    if (!_instance) {
      T* found = engine::FindObjectOfType<T>();
      _instance = found != nullptr ? engine::WeakRef<T>(found, found->lifeWatch()) : engine::WeakRef<T>();
    }
    return _instance.get();
  }

 private:
  static inline engine::WeakRef<T> _instance;
};

}  // namespace Assets::Brindle::Utility
