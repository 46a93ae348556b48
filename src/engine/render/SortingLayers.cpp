/*
 * Finds a layer's drawing order as its index in the list of names, remembering unknown names to
 * keep the log quiet.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it != names.end() ? static_cast<int>(it - names.begin()) : -1;
}

}  // namespace

int SortingLayers::OrderOf(std::string_view name) const {
  if (const int index = IndexOf(names_, name); index >= 0) return index;
  if (IndexOf(reported_, name) < 0) {
    reported_.emplace_back(name);
    Log::Warnf("[Render] unknown sorting layer '{}'; drawn with 'Default'", name);
  }
  // Without a "Default" layer the search gives -1, which becomes 0, the rearmost place.
  return std::max(IndexOf(names_, "Default"), 0);
}

}  // namespace engine
