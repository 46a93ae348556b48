#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/IntRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

// Back to front: sorting layer, order in layer, then depth (larger z is
// farther, so drawn first), then creation order and the part of a drawable.
struct DrawKey {
  int layer = 0;
  int order = 0;
  float z = 0.0f;
  std::uint64_t serial = 0;
  int part = 0;

  bool operator<(const DrawKey& other) const;
};

struct DrawItem {
  DrawKey key;
  SDL_Texture* texture = nullptr;
  IntRect source;
  IntRect dest;  // view pixels
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  MaskInteraction mask = MaskInteraction::None;
  float angle = 0.0f;  // degrees clockwise on screen about (pivotX, pivotY) of dest
  int pivotX = 0;
  int pivotY = 0;
};

// One frame's world sprites: collected, sorted, then copied into the view.
class DrawList {
 public:
  void Clear();
  void Add(const DrawItem& item) { items_.push_back(item); }
  // Mask rectangles in view pixels, for items that interact with masks.
  void SetMasks(std::vector<IntRect> masks) { masks_ = std::move(masks); }
  void Sort();
  void Execute(SDL_Renderer* renderer) const;

  const std::vector<DrawItem>& items() const { return items_; }

 private:
  void Copy(SDL_Renderer* renderer, const DrawItem& item) const;

  std::vector<DrawItem> items_;
  std::vector<IntRect> masks_;
};

}  // namespace engine
