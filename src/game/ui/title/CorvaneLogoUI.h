#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// The maker's logo over the whole screen, shown once per app run before the title.
class CorvaneLogoUI : public engine::Component {
 public:
  void Open();
  void Close();
  bool IsOpen() const;
};

// "CorvaneLogo": a paper backdrop with the crow and the name CORVANE, hidden.
CorvaneLogoUI& BuildCorvaneLogo(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
