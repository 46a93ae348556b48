#pragma once
#include "game/utility/SingletonComponent.h"

class EffectRepairController;

// The scene's screen effects, reached as EffectManager::I().
class EffectManager : public Assets::Brindle::Utility::SingletonComponent<EffectManager> {
 public:
  EffectRepairController* Repair = nullptr;
};
