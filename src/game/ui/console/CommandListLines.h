#pragma once
#include <string_view>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine {
class UiText;
}

namespace App::scripts::UI {

// The lines of a command list, as both the left menu's list and the pause
// menu's page show them: the registry's texts in its order, a learned command
// bright and one still unknown ("??? ????") in the background colour.
namespace CommandListLines {

// Writes the registry's texts into the lines; without a registry in the scene
// the lines keep what they show and `owner` logs why.
void Fill(const std::vector<engine::WeakRef<engine::UiText>>& lines, std::string_view owner);
// Every command's text at `size`, so no opening waits for new glyphs.
void Warm(float size);

}  // namespace CommandListLines
}  // namespace App::scripts::UI
