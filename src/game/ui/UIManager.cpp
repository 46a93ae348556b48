#include "game/ui/UIManager.h"

#include "engine/render/UiCanvas.h"

namespace App::scripts::UI {

float UIManager::ScaleFactor() { return engine::UiCanvas::scaleFactor(); }

}  // namespace App::scripts::UI
