#pragma once
#include "engine/core/WeakRef.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::UI3D {

class NearIconUI;

// The registry of the UI that lives in the world (the near icon), reached as
// UI3DManager::I().
class UI3DManager : public Assets::Brindle::Utility::SingletonComponent<UI3DManager> {
 public:
  NearIconUI* NearIcon() const { return NearIcon_.get(); }
  void SetNearIcon(NearIconUI& icon);

 private:
  engine::WeakRef<NearIconUI> NearIcon_;
};

}  // namespace App::scripts::UI3D
