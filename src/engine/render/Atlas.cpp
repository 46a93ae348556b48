/*
 * Loads a sprite sheet into one ARGB8888 surface plus a list of frames, and answers lookups from
 * them. Loading runs from JSON text to description to image to FromImage; a failure on the way
 * goes through Failed, which logs it and returns a checkerboard atlas instead of null. Frame ids
 * are indexes into frames_. Textures are made on first use, one for each mirroring, and the
 * surface stays in memory because pixel reads, scaling and later textures need it.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kCheckerSize = 16;
constexpr int kCheckerCell = 4;

// Paints cells of 4 by 4 pixels, coloured by the parity of the cell's column plus row: pixel (5,
// 2) is in column 1, row 0, so it is odd and black, while (0, 0) is magenta. The caller owns the
// surface, which is null if it could not be created.
SDL_Surface* MakeChecker() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCheckerSize, kCheckerSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels, not by
  // the width.
  const int pitch = surface->pitch / 4;
  for (int y = 0; y < kCheckerSize; ++y) {
    for (int x = 0; x < kCheckerSize; ++x) {
      const bool odd = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 != 0;
      pixels[y * pitch + x] = odd ? 0xFF000000u : 0xFFFF00FFu;
    }
  }
  return surface;
}

// A copy of an ARGB8888 surface mirrored left-right and/or top-bottom.
SDL_Surface* Mirrored(SDL_Surface* source, bool flipX, bool flipY) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  const auto* from = static_cast<const Uint32*>(source->pixels);
  auto* to = static_cast<Uint32*>(out->pixels);
  const int fromPitch = source->pitch / 4;
  const int toPitch = out->pitch / 4;
  for (int y = 0; y < source->h; ++y) {
    const int sy = flipY ? source->h - 1 - y : y;
    for (int x = 0; x < source->w; ++x) {
      const int sx = flipX ? source->w - 1 - x : x;
      to[y * toPitch + x] = from[sy * fromPitch + sx];
    }
  }
  return out;
}

}  // namespace

const AtlasFrame* Sprite::info() const { return *this ? &atlas->frame(frame) : nullptr; }

Atlas::~Atlas() {
  if (image_ != nullptr) SDL_FreeSurface(image_);
}

std::shared_ptr<Atlas> Atlas::Failed(const RenderDeviceRef& device, std::string name, std::string error) {
  Log::Error("[Render] " + error);
  return Placeholder(device, std::move(name), std::move(error));
}

std::shared_ptr<Atlas> Atlas::Placeholder(const RenderDeviceRef& device, std::string name, std::string error) {
  std::shared_ptr<Atlas> atlas(new Atlas());
  atlas->name_ = std::move(name);
  atlas->error_ = std::move(error);
  atlas->device_ = device;
  atlas->image_ = MakeChecker();
  // Makes FindFrame return 0 for any name, so lookups on a failed atlas yield the checker without
  // logging a missing frame.
  atlas->answersEveryName_ = true;
  atlas->frames_.push_back({"missing", {0, 0, kCheckerSize, kCheckerSize}, {0.5f, 0.5f}});
  return atlas;
}

std::shared_ptr<Atlas> Atlas::Load(const RenderDeviceRef& device, const std::string& jsonPath,
                                   std::shared_ptr<const Atlas> placeholder) {
  std::string error;
  const auto text = ReadDataFile(jsonPath, kDataFileLimit, &error);
  if (!text) return Failed(device, jsonPath, "atlas '" + jsonPath + "': the file " + error);
  const auto description = ParseAtlasJson(*text, jsonPath, &error);
  if (!description) return Failed(device, jsonPath, error);
  return Load(device, jsonPath, *description, std::move(placeholder));
}

std::shared_ptr<Atlas> Atlas::Load(const RenderDeviceRef& device, const std::string& jsonPath,
                                   const AtlasDescription& description, std::shared_ptr<const Atlas> placeholder) {
  const std::string imagePath = (std::filesystem::path(jsonPath).parent_path() / description.image).string();
  // The game's own atlases are uncompressed BMPs, read without decoding.
  const bool bmp = std::filesystem::path(imagePath).extension() == ".bmp";
  if (std::string problem; !CheckDataFile(imagePath, kMediaFileLimit, &problem)) {
    return Failed(device, jsonPath, "atlas '" + jsonPath + "': field 'image': '" + imagePath + "' " + problem);
  }
  SDL_Surface* image = bmp ? SDL_LoadBMP(imagePath.c_str()) : IMG_Load(imagePath.c_str());
  if (image == nullptr) {
    return Failed(device, jsonPath,
                  "atlas '" + jsonPath + "': field 'image': cannot load '" + imagePath + "': " + SDL_GetError());
  }
  return FromImage(device, description, image, jsonPath, std::move(placeholder));
}

// Takes ownership of `image` and frees it on success and failure alike, so the caller must not use
// it afterwards.
std::shared_ptr<Atlas> Atlas::FromImage(const RenderDeviceRef& device, const AtlasDescription& description,
                                        SDL_Surface* image, std::string name,
                                        std::shared_ptr<const Atlas> placeholder) {
  // One fixed format lets the pixel code below treat each pixel as a 32-bit value whatever the
  // source image held.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(image);
  if (converted == nullptr) return Failed(device, name, "atlas '" + name + "': " + SDL_GetError());
  std::shared_ptr<Atlas> atlas(new Atlas());
  // The atlas owns the surface from here on, so the early return below frees it through the
  // destructor.
  atlas->image_ = converted;
  for (const AtlasFrameInfo& info : description.frames) {
    const IntRect rect{info.x, info.y, info.w, info.h};
    if (rect.right() > converted->w || rect.bottom() > converted->h) {
      return Failed(device, name,
                    fmt::format("atlas '{}': field 'frames.{}' lies outside the {}x{} image", name, info.name,
                                converted->w, converted->h));
    }
    // The id is the index the next push_back will fill, so the two lines keep this order. emplace
    // ignores a repeated name: lookups by name keep finding the first such frame, while the later
    // one is reachable by id.
    atlas->byName_.emplace(info.name, static_cast<FrameId>(atlas->frames_.size()));
    atlas->frames_.push_back({info.name, rect, {info.pivotX, info.pivotY}});
  }
  atlas->name_ = std::move(name);
  atlas->pixelsPerUnit_ = description.pixelsPerUnit;
  atlas->placeholder_ = std::move(placeholder);
  atlas->device_ = device;
  return atlas;
}

FrameId Atlas::FindFrame(std::string_view name) const {
  if (answersEveryName_) return 0;
  const auto it = byName_.find(std::string(name));
  return it != byName_.end() ? it->second : kNoFrame;
}

Sprite Atlas::sprite(std::string_view name) const {
  const FrameId id = FindFrame(name);
  if (id != kNoFrame) return sprite(id);
  // Each missing name is logged once per atlas, however often it is asked for.
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.emplace_back(name);
    Log::Errorf("[Render] atlas '{}' has no frame '{}'", name_, name);
  }
  return placeholder_ != nullptr ? placeholder_->sprite(0) : Sprite{};
}

Sprite Atlas::sprite(FrameId frame) const {
  if (frame < 0 || static_cast<std::size_t>(frame) >= frames_.size()) {
    return placeholder_ != nullptr ? placeholder_->sprite(0) : Sprite{};
  }
  // The sprite shares ownership of the atlas, which must therefore itself be held by a shared_ptr,
  // as the factories above ensure.
  return Sprite{shared_from_this(), frame};
}

SDL_Texture* Atlas::texture(bool flipX, bool flipY) const {
  // The flips form a two-bit index: none is 0, X is 1, Y is 2 and both is 3. A slot still empty is
  // tried again on the next call.
  Texture& slot = textures_[(flipX ? 1u : 0u) | (flipY ? 2u : 0u)];
  if (!slot && image_ != nullptr && device_.alive()) {
    if (!flipX && !flipY) {
      slot = Texture::FromSurface(device_, image_);
    } else {
      SDL_Surface* mirrored = Mirrored(image_, flipX, flipY);
      slot = Texture::FromSurface(device_, mirrored);
      SDL_FreeSurface(mirrored);
    }
  }
  return slot.get();
}

IntRect Atlas::SourceRect(FrameId id, bool flipX, bool flipY) const {
  IntRect rect = frame(id).rect;
  // Mirroring the whole sheet moves the frame too: in an image 64 wide, a frame at x 8 with width
  // 16 covers columns 8 to 23, which land on 40 to 55, and 64 - 8 - 16 gives 40.
  if (flipX) rect.x = image_->w - rect.x - rect.w;
  if (flipY) rect.y = image_->h - rect.y - rect.h;
  return rect;
}

// Compares the pixels with the top-left one and stops at the first difference. An empty rectangle,
// or one reaching outside the image, gives nullopt before any pixel is read.
std::optional<Color> Atlas::UniformColor(const IntRect& rect) const {
  if (image_ == nullptr || rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > image_->w ||
      rect.y + rect.h > image_->h) {
    return std::nullopt;
  }
  const auto at = [this](int x, int y) {
    return static_cast<const std::uint32_t*>(image_->pixels)[static_cast<std::ptrdiff_t>(y) * (image_->pitch / 4) + x];
  };
  const std::uint32_t first = at(rect.x, rect.y);
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      if (at(x, y) != first) return std::nullopt;
    }
  }
  // Unpacks ARGB from the high byte down: 0xFFFF00FF has green 0 and the rest 255, giving Color{1,
  // 0, 1, 1}.
  return Color{static_cast<float>((first >> 16u) & 0xFFu) / 255.0f, static_cast<float>((first >> 8u) & 0xFFu) / 255.0f,
               static_cast<float>(first & 0xFFu) / 255.0f, static_cast<float>(first >> 24u) / 255.0f};
}

// The caller owns the returned surface and must free it; null means a bad id or size, or that a
// surface is lacking.
SDL_Surface* Atlas::ScaledFrame(FrameId id, int width, int height) const {
  if (image_ == nullptr || id < 0 || id >= static_cast<FrameId>(frames_.size()) || width <= 0 || height <= 0) {
    return nullptr;
  }
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled == nullptr) return nullptr;
  const IntRect& rect = frame(id).rect;
  SDL_Rect source{rect.x, rect.y, rect.w, rect.h};
  // A plain copy, alpha and all: the blending happens when the result is drawn.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  // The blend mode belongs to the shared image, so it is saved here and put back after the blit
  // for later uses.
  SDL_GetSurfaceBlendMode(image_, &mode);
  SDL_SetSurfaceBlendMode(image_, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(image_, &source, scaled, nullptr);
  SDL_SetSurfaceBlendMode(image_, mode);
  return scaled;
}

}  // namespace engine
