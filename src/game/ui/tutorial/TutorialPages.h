#pragma once
#include "game/ui/tutorial/TutorialPageTexts.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// Builds the four tutorials over their backdrop, hidden, with every page made
// (but those waiting for a window still to come) and its texts warmed for
// every device, and the TutorialManager that plays them. The pages come from
// the skin's "tutorials.json".
Tutorial::TutorialManager& BuildTutorials(engine::Scene& scene, const UiSkin& skin);
// The same from pages already read.
Tutorial::TutorialManager& BuildTutorials(engine::Scene& scene, const UiSkin& skin, const Tutorial::TutorialBook& book);

}  // namespace App::scripts::UI
