#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace engine {

// Anything drawn into the world view (sprites, tile layers). Only enabled
// components on active objects are drawn: hiding an object or disabling the
// component takes it off screen.
class WorldDrawable : public Component {
 public:
  WorldDrawable();

  const std::string& sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(std::string name) { sortingLayer_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }

  // Adds this frame's draw items (already culled to the view).
  virtual void Collect(const WorldView& view, DrawList& out) const = 0;

  static const std::vector<WorldDrawable*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  DrawKey KeyFor(const WorldView& view, int part = 0) const;
  // Fills the colour bytes of an item from color().
  void Tint(DrawItem& item) const;

 private:
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
  Color color_ = Color::White();
  std::uint64_t serial_;
};

}  // namespace engine
