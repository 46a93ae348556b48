/*
 * Gives drawables their place in the registry of enabled ones and the sort key and colour bytes of
 * their draw items. Enabling adds the object to the registry and disabling removes it.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/Transform.h"
#include "engine/render/Registry.h"

namespace engine {

WorldDrawable::WorldDrawable() : serial_(Registry<WorldDrawable>::NextSerial()) {}

const std::vector<WorldDrawable*>& WorldDrawable::Enabled() { return Registry<WorldDrawable>::Enabled(); }

void WorldDrawable::OnEnable() { Registry<WorldDrawable>::Add(this); }
void WorldDrawable::OnDisable() { Registry<WorldDrawable>::Remove(this); }

// The serial is taken once at construction, so disabling and re-enabling keeps it.
DrawKey WorldDrawable::KeyFor(const WorldView& view, int part) const {
  const int layer = view.layers != nullptr ? view.layers->OrderOf(sortingLayer_) : 0;
  return {layer, sortingOrder_, transform().position().z, serial_, part};
}

void WorldDrawable::Tint(DrawItem& item) const {
  item.r = Color::ToByte(color_.r);
  item.g = Color::ToByte(color_.g);
  item.b = Color::ToByte(color_.b);
  item.a = Color::ToByte(color_.a);
}

}  // namespace engine
