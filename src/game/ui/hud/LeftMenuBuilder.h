#pragma once

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class LeftMenuUI;
class UiSkin;

// The blink of the highlight over the command button: up to 0.7 opacity and
// back within each second.
inline constexpr float kCommandBlinkPeriod = 1.0f;
inline constexpr float kCommandBlinkPeak = 0.7f;

// Builds the left menu on `hud`, hidden: "LeftMenu" down the left edge with
// "LeftMenuHintButton" (a light bulb), "LeftMenuCommandButton" (the command
// list) under its blinking "LeftMenuCommandWhiteMask", and
// "LeftMenuMemoButton" (a pencil), each captioned.
LeftMenuUI& BuildLeftMenu(engine::GameObject& hud, const UiSkin& skin);

}  // namespace App::scripts::UI
