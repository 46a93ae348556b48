#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/IntRect.h"
#include "game/effects/EffectArt.h"

struct SDL_Texture;

namespace engine {
class Atlas;
}

namespace App::scripts::Effect {

// Where a frame lies in the atlas picture.
struct SheetFrame {
  std::string name;
  engine::IntRect rect;  // top-left origin; empty for a frame the atlas lacks
  int pivotX = 0;        // pixels from the frame's lower-left corner
  int pivotY = 0;
};

// The effects' frames of their atlas. Effects are placed pixel for pixel, so
// each pivot is snapped to the nearest pixel corner.
class EffectSheet {
 public:
  // A frame the atlas lacks is logged and draws nothing.
  static std::shared_ptr<const EffectSheet> FromAtlas(std::shared_ptr<const engine::Atlas> atlas);

  // Null when nothing is drawn (an atlas read without a renderer).
  SDL_Texture* texture() const;
  const SheetFrame& Frame(EffectFrame frame) const { return Frames_[IndexOf(frame)]; }

 private:
  EffectSheet(std::shared_ptr<const engine::Atlas> atlas, std::vector<SheetFrame> frames)
      : Atlas_(std::move(atlas)), Frames_(std::move(frames)) {}

  std::shared_ptr<const engine::Atlas> Atlas_;
  std::vector<SheetFrame> Frames_;
};

}  // namespace App::scripts::Effect
