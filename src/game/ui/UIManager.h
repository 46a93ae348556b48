#pragma once
#include "game/utility/SingletonComponent.h"

namespace App::scripts::UI {

// The registry of a scene's windows, reached as UIManager::I(). The scene's
// builder registers each window it makes (Set<Window>); a window the scene
// does not hold reads as null, and callers only ask for the windows of their
// own scene.
class UIManager : public Assets::Brindle::Utility::SingletonComponent<UIManager> {
 public:
  // Window pixels per canvas unit: what the memo pad scales its strokes by.
  static float ScaleFactor();
};

}  // namespace App::scripts::UI
