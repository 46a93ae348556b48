#include "engine/render/AtlasCache.h"

namespace engine {

AtlasCache::AtlasCache(RenderDeviceRef device)
    : device_(std::move(device)), placeholder_(Atlas::Placeholder(device_)) {}

std::shared_ptr<const Atlas> AtlasCache::Load(const std::string& jsonPath) {
  if (const auto it = atlases_.find(jsonPath); it != atlases_.end()) return it->second;
  auto atlas = Atlas::Load(device_, jsonPath, placeholder_);
  atlases_.emplace(jsonPath, atlas);
  return atlas;
}

}  // namespace engine
