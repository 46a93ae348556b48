/*
 * Keeps the near icon by weak reference, so NearIcon() reads null once it is destroyed.
 */
#include "game/ui/kit/UI3DManager.h"

#include "game/ui/hud/NearIconUI.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI3D {

void UI3DManager::SetNearIcon(NearIconUI& icon) { NearIcon_ = UI::UiKit::RefTo(icon); }

}  // namespace App::scripts::UI3D
