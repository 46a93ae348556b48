/*
 * Keeps the near icon by weak reference, so a destroyed icon reads as null.
 */
#include "game/ui/UI3DManager.h"

#include "game/ui/NearIconUI.h"
#include "game/ui/UiKit.h"

namespace App::scripts::UI3D {

void UI3DManager::SetNearIcon(NearIconUI& icon) { NearIcon_ = UI::UiKit::RefTo(icon); }

}  // namespace App::scripts::UI3D
