#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AtlasFile.h"
#include "engine/render/IntRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

struct AtlasFrame {
  std::string name;
  IntRect rect;  // in the image, top-left origin
  Vec2 pivot;    // 0..1 of the frame, y from the bottom
};

// A sheet of sprites: a PNG and the JSON that names its frames. A file that is
// missing or malformed yields a placeholder atlas (a magenta checker for every
// frame) that reports what went wrong, so a broken asset shows up on screen
// and in the log instead of stopping the game.
class Atlas : public std::enable_shared_from_this<Atlas> {
 public:
  // `placeholder` is shown for frame names the atlas does not have.
  static std::shared_ptr<Atlas> Load(const RenderDeviceRef& device, const std::string& jsonPath,
                                     std::shared_ptr<const Atlas> placeholder);
  // The same from the JSON half already read: only the picture is loaded.
  static std::shared_ptr<Atlas> Load(const RenderDeviceRef& device, const std::string& jsonPath,
                                     const AtlasDescription& description, std::shared_ptr<const Atlas> placeholder);
  static std::shared_ptr<Atlas> Placeholder(const RenderDeviceRef& device, std::string name = "placeholder",
                                            std::string error = {});
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // kNoFrame when the atlas has no frame of that name; a placeholder atlas
  // answers its checker for every name.
  FrameId FindFrame(std::string_view name) const;
  // The named frame, or the placeholder's checker (logged once per name).
  Sprite sprite(std::string_view name) const;
  Sprite sprite(FrameId frame) const;
  std::size_t frameCount() const { return frames_.size(); }
  const AtlasFrame& frame(FrameId id) const { return frames_[static_cast<std::size_t>(id)]; }

  // The sheet, or a mirrored copy of it (made on first use) so that flipped
  // sprites are drawn with a plain copy, which the software renderer does
  // far faster than a flipped one.
  SDL_Texture* texture(bool flipX = false, bool flipY = false) const;
  // The frame's rectangle in texture(flipX, flipY).
  IntRect SourceRect(FrameId id, bool flipX, bool flipY) const;
  // The colour every pixel of a rectangle of the sheet has, if they all have
  // the same: a frame's flat middle can then be filled rather than stretched.
  std::optional<Color> UniformColor(const IntRect& rect) const;
  // A frame scaled by nearest neighbour to width x height, as a new ARGB8888
  // surface the caller frees; null when the atlas has no picture.
  SDL_Surface* ScaledFrame(FrameId id, int width, int height) const;

 private:
  Atlas() = default;
  // Takes ownership of `image` (any pixel format).
  static std::shared_ptr<Atlas> FromImage(const RenderDeviceRef& device, const AtlasDescription& description,
                                          SDL_Surface* image, std::string name,
                                          std::shared_ptr<const Atlas> placeholder);
  static std::shared_ptr<Atlas> Failed(const RenderDeviceRef& device, std::string name, std::string error);

  std::string name_;
  std::string error_;
  float pixelsPerUnit_ = 16.0f;
  bool answersEveryName_ = false;
  std::vector<AtlasFrame> frames_;
  std::unordered_map<std::string, FrameId> byName_;
  std::shared_ptr<const Atlas> placeholder_;
  RenderDeviceRef device_;
  SDL_Surface* image_ = nullptr;  // ARGB8888, kept for the mirrored copies
  mutable std::array<Texture, 4> textures_;
  mutable std::vector<std::string> reportedMissing_;
};

}  // namespace engine
