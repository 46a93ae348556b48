#pragma once

class ItemWindowUI;

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// The item window, hidden, on a canvas of its own ("ItemWindowCanvas") under
// the pad and the left menu, so the memo button stays in reach over it. The
// large pictures are the riddle sheets exactly as the talks show them, read
// from the same sheets.json and drawn smaller where a sheet does not fit.
// Names: "ItemWindow" with "ItemWindowTitle", "ItemWindowBackButton",
// "ItemWindowLeftButton", "ItemWindowRightButton", "ItemWindowEmpty", the
// slots "ItemIcon0".."ItemIcon10" (each with "Frame" and "Picture") and the
// sheets "ItemSheet0".."ItemSheet10", in slot order.
ItemWindowUI& BuildItemWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
