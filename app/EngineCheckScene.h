#pragma once
#include <filesystem>
#include <string_view>

namespace engine {
class Scene;
}

namespace tinkerlight {

// A small scene that exercises every engine piece at once: a sprite from an
// atlas, Japanese text, a button that plays a sound, and a body sliding along
// a wall. The smoke test starts it; it is also what the program shows before
// the game's own scenes are registered.
inline constexpr std::string_view kEngineCheckScene = "EngineCheck";

void BuildEngineCheckScene(engine::Scene& scene, const std::filesystem::path& assets);

}  // namespace tinkerlight
