/*
 * Loads an atlas the first time its path is asked for and shares that object afterwards. Both Load
 * overloads use the same map through Find, so whichever comes first for a path decides the result.
 */
#include "engine/render/AtlasCache.h"

namespace engine {

AtlasCache::AtlasCache(RenderDeviceRef device)
    : device_(std::move(device)), placeholder_(Atlas::Placeholder(device_)) {}

template <typename Loader>
std::shared_ptr<const Atlas> AtlasCache::Find(const std::string& jsonPath, const Loader& load) {
  if (const auto it = atlases_.find(jsonPath); it != atlases_.end()) return it->second;
  std::shared_ptr<const Atlas> atlas = load();
  // Placeholders from failed loads are stored too, so a broken file is not read again.
  atlases_.emplace(jsonPath, atlas);
  return atlas;
}

std::shared_ptr<const Atlas> AtlasCache::Load(const std::string& jsonPath) {
  return Find(jsonPath, [&] { return Atlas::Load(device_, jsonPath, placeholder_); });
}

std::shared_ptr<const Atlas> AtlasCache::Load(const std::string& jsonPath, const AtlasDescription& description) {
  return Find(jsonPath, [&] { return Atlas::Load(device_, jsonPath, description, placeholder_); });
}

}  // namespace engine
