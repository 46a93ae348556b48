#pragma once
#include <filesystem>

namespace tinkerlight {

// The folder with what the build made of content/ (atlases, sounds, world
// data): $TINKERLIGHT_ASSETS_DIR if set, else assets/ next to the program's
// folder (an installed or copied build), else the build tree's own.
std::filesystem::path FindAssetsDir(const char* argv0);

}  // namespace tinkerlight
