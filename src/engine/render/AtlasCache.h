#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// Atlases by file path, loaded once and shared by every sprite and image.
class AtlasCache {
 public:
  explicit AtlasCache(RenderDeviceRef device);

  // Always returns an atlas; a broken one is a placeholder that says why.
  std::shared_ptr<const Atlas> Load(const std::string& jsonPath);
  // The same when the JSON half was already read.
  std::shared_ptr<const Atlas> Load(const std::string& jsonPath, const AtlasDescription& description);
  const std::shared_ptr<const Atlas>& placeholder() const { return placeholder_; }

 private:
  template <typename Loader>
  std::shared_ptr<const Atlas> Find(const std::string& jsonPath, const Loader& load);

  RenderDeviceRef device_;
  std::shared_ptr<const Atlas> placeholder_;
  std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases_;
};

}  // namespace engine
