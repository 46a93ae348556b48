#pragma once

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// Builds the game scene's screen UI: the window registry and every window,
// hidden until the game opens them, each registered with UIManager.
void BuildGameUi(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
