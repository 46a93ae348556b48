#pragma once
#include "engine/core/WeakRef.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::UI {

class LeftMenuUI;
class NazoUIManager;

// The registry of a scene's windows, reached as UIManager::I(). The scene's
// builder registers each window it makes (Set<Window>); a window the scene
// does not hold reads as null, and callers only ask for the windows of their
// own scene.
class UIManager : public Assets::Brindle::Utility::SingletonComponent<UIManager> {
 public:
  LeftMenuUI* LeftMenu() const { return LeftMenu_.get(); }
  App::scripts::UI::NazoUIManager* NazoUIManager() const { return NazoUIManager_.get(); }
  // Window pixels per canvas unit: what the memo pad scales its strokes by.
  static float ScaleFactor();

  void SetLeftMenu(LeftMenuUI& window);
  void SetNazoUIManager(App::scripts::UI::NazoUIManager& window);

 private:
  engine::WeakRef<LeftMenuUI> LeftMenu_;
  engine::WeakRef<App::scripts::UI::NazoUIManager> NazoUIManager_;
};

}  // namespace App::scripts::UI
