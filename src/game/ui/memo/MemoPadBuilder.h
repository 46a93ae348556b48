#pragma once

namespace engine {
class Scene;
}

class MemoManager;

namespace App::scripts::UI {

class UiSkin;

// How many pages the memo pad has (one page button each).
inline constexpr int kMemoPages = 3;

// Builds the memo pad, closed, on a canvas of its own over the console and
// the riddle windows: "MemoPad" (the overlay; nothing beneath takes a key or
// a click while it is shown) holding "MemoPaper" with the drawing area
// "MemoDrawingArea" (showing the page, with the pen cursor "MemoPenCursor"),
// and the tools "MemoPenButton", "MemoUndoButton", "MemoRedoButton",
// "MemoClearButton", the page buttons "MemoPageButton0".. and "MemoBackButton".
MemoManager& BuildMemoPad(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
