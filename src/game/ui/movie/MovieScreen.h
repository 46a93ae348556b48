#pragma once
#include <filesystem>

#include "engine/core/Scene.h"

namespace App::scripts::System {
class MovieManager;
}

namespace App::scripts::UI {

class UiSkin;

// Where the build puts the game's own movie: the movie/ folder beside the
// windows' content folder among the assets.
std::filesystem::path MovieFileOf(const UiSkin& skin);

// The movie's screen over everything but the dialogs: a black backdrop, the
// picture at the top (the movie is made at the world view's 16:9 size), the
// caption below it and, under that, how the device in use fast-forwards; a
// MovieManager playing `movieFile`.
System::MovieManager& BuildMovieScreen(engine::Scene& scene, const std::filesystem::path& movieFile);

}  // namespace App::scripts::UI
