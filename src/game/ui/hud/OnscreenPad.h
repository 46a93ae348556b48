#pragma once

namespace engine {
class Scene;
}

namespace App::scripts::UI3D {
class NearIconUI;
}

namespace App::scripts::UI {

class ControllerUI;
class SearchButtonInGameUI;
class UiSkin;

// The on-screen pad on the HUD canvas, placed for thumbs: the stick's touch
// area over the lower left, A and B on the lower right, pause and item at the
// upper right, the wide A-OK area over the lower screen. Hidden until opened.
ControllerUI& BuildController(engine::Scene& scene, const UiSkin& skin);
// The invisible touch spot the near icon places over itself. Hidden.
SearchButtonInGameUI& BuildSearchButton(engine::Scene& scene);
// The near icon in the world (the ui atlas's bobbing icon_near frames) and
// its registry, UI3DManager. Hidden.
UI3D::NearIconUI& BuildNearIcon(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
