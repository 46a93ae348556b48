#pragma once
#include <filesystem>
#include <memory>

#include "engine/render/Picture.h"

namespace engine {

// Reads an image file (PNG and what else SDL_image knows) into a Picture no
// larger than maxWidth x maxHeight, shrunk by averaging whole blocks of
// pixels and keeping its shape; a smaller image keeps its size. Null, with a
// log line naming the file and why, when it cannot be read.
std::shared_ptr<Picture> ReadPictureFitting(const std::filesystem::path& file, int maxWidth, int maxHeight);

}  // namespace engine
