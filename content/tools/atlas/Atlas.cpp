/*
 * Takes sprite sheets to a finished atlas: LoadFrames reads the palette and the sheets into a
 * FrameSet, LayOut gives the frames their places, and Compose paints them into one image that
 * WriteImage can save. The two JSON functions describe the same Atlas for its readers. What ties
 * the steps together is the index: placements[i] belongs to frames[i], so neither list may be
 * reordered alone. Problems in the authored files go to the shared diagnostics list, while
 * WriteImage reports through an error text.
 */
#include "Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "SheetParser.h"
#include "SourceFile.h"

namespace tinkerlight::atlas {

// The returned set may be partial, so callers must look at the diagnostics as well. Without a
// palette no sheet is read; an unreadable sheet is noted and the rest still go through.
FrameSet LoadFrames(const std::filesystem::path& palettePath, const std::vector<std::filesystem::path>& sheets,
                    Diagnostics& diagnostics) {
  FrameSet frames;
  std::string problem;
  std::optional<std::string> paletteText = tools::ReadSourceFile(palettePath, &problem);
  if (!paletteText) {
    diagnostics.push_back({palettePath.string(), 0, "cannot read the palette: the file " + problem});
    return frames;
  }
  const Palette palette = Palette::Parse(*paletteText, palettePath.string(), diagnostics);
  for (const std::filesystem::path& sheet : sheets) {
    std::optional<std::string> text = tools::ReadSourceFile(sheet, &problem);
    if (!text) {
      diagnostics.push_back({sheet.string(), 0, "cannot read the sprite sheet: the file " + problem});
      continue;
    }
    ParseSheet(*text, sheet.string(), palette, frames, diagnostics);
  }
  return frames;
}

std::optional<Atlas> LayOut(const FrameSet& frames, const AtlasOptions& options, Diagnostics& diagnostics) {
  if (frames.empty()) {
    diagnostics.push_back({options.name, 0, "the atlas has no frames"});
    return std::nullopt;
  }
  // Sizes are listed in frame order, because the placements that come back are matched to frames
  // by index.
  std::vector<Size> sizes;
  for (const Frame& frame : frames.frames()) sizes.push_back({frame.width, frame.height});

  Atlas atlas;
  atlas.name = options.name;
  atlas.frames = frames.frames();
  Packing packing;
  if (options.gridColumns > 0) {
    const Frame& first = frames.frames().front();
    // Compares with the first frame and carries on after a mismatch, so one run names each frame
    // that differs.
    for (const Frame& frame : frames.frames()) {
      if (frame.width != first.width || frame.height != first.height) {
        diagnostics.push_back({frame.file, frame.line,
                               "frame '" + frame.name + "' is " + std::to_string(frame.width) + "x" +
                                   std::to_string(frame.height) + " but a grid atlas needs every frame " +
                                   std::to_string(first.width) + "x" + std::to_string(first.height)});
      }
    }
    // Looks at the whole list, so problems the caller brought along stop a grid layout too.
    if (!diagnostics.empty()) return std::nullopt;
    packing = PackGrid(sizes, options.gridColumns);
  } else {
    packing = PackShelves(sizes, options.padding);
  }
  atlas.width = packing.width;
  atlas.height = packing.height;
  atlas.placements = std::move(packing.placements);
  return atlas;
}

std::vector<Rgba> Compose(const Atlas& atlas) {
  // New entries start with all channels 0, which leaves the gaps between frames transparent.
  std::vector<Rgba> image(static_cast<std::size_t>(atlas.width * atlas.height));
  for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
    const Frame& frame = atlas.frames[i];
    const Placement& at = atlas.placements[i];
    // Shifts the frame's pixels by its placement. With a frame at (17, 0) in an atlas 34 wide, its
    // pixel (2, 3) lands at 3 * 34 + 19 = 121.
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        image[static_cast<std::size_t>(at.y + y) * static_cast<std::size_t>(atlas.width) +
              static_cast<std::size_t>(at.x + x)] = frame.At(x, y);
  }
  return image;
}

// Frames keep their authored order, as ordered_json preserves insertion order. Places and sizes
// are in pixels, but the pivots stay fractions of the frame.
nlohmann::ordered_json ToAtlasJson(const Atlas& atlas) {
  nlohmann::ordered_json frames = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
    const Frame& frame = atlas.frames[i];
    frames[frame.name] = {{"x", atlas.placements[i].x}, {"y", atlas.placements[i].y}, {"w", frame.width},
                          {"h", frame.height},          {"pivotX", frame.pivotX},     {"pivotY", frame.pivotY}};
  }
  return {{"image", GameImageName(atlas)}, {"pixelsPerUnit", kPixelsPerUnit}, {"frames", frames}};
}

// Needs at least one frame, which LayOut ensures, and the same column count the grid was packed
// with. The first frame's size stands for all cells, since grid mode refuses unequal ones.
nlohmann::ordered_json ToTilesetJson(const Atlas& atlas, int columns) {
  const Frame& cell = atlas.frames.front();
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
    // The id is the frame's index, so inserting a frame in the middle of a sheet renumbers the
    // tiles after it.
    tiles.push_back(
        {{"id", i}, {"properties", {{{"name", "frame"}, {"type", "string"}, {"value", atlas.frames[i].name}}}}});
  }
  return {{"type", "tileset"},
          {"version", "1.10"},
          {"tiledversion", "1.10.1"},
          {"name", atlas.name},
          {"image", atlas.name + ".png"},
          {"imagewidth", atlas.width},
          {"imageheight", atlas.height},
          {"tilewidth", cell.width},
          {"tileheight", cell.height},
          {"columns", columns},
          {"tilecount", atlas.frames.size()},
          {"margin", 0},
          {"spacing", 0},
          {"tiles", tiles}};
}

std::string GameImageName(const Atlas& atlas) { return atlas.name + ".bmp"; }

// Expects width * height pixels, row by row. The surface is freed whether or not the save
// succeeds.
bool WriteImage(const std::filesystem::path& path, int width, int height, const std::vector<Rgba>& pixels,
                std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba& colour =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      // Rows are found through the pitch because SDL may pad them beyond width * 4 bytes. RGBA32
      // means the byte order r, g, b, a on any machine, so channels can be stored one by one.
      std::uint8_t* out = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch + static_cast<std::ptrdiff_t>(x) * 4;
      out[0] = colour.r;
      out[1] = colour.g;
      out[2] = colour.b;
      out[3] = colour.a;
    }
  }
  const bool bmp = path.extension() == ".bmp";
  const bool written =
      (bmp ? SDL_SaveBMP(surface, path.string().c_str()) : IMG_SavePNG(surface, path.string().c_str())) == 0;
  // Fetched before the surface is freed, so that no later SDL call can replace the message.
  if (!written) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace tinkerlight::atlas
