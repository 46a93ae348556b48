#pragma once
#include <cstdint>
#include <string>

namespace engine {

// SDL initialised for the lifetime of this object. Headless runs use SDL's
// dummy video and audio drivers, so nothing opens on the desktop.
class SdlContext {
 public:
  SdlContext(bool headless, std::string* error);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  bool ok() const { return ok_; }
  // Pads plugged in at start are matched against the mappings known by then,
  // so this comes after the game's own mappings are added.
  void StartGameControllers();

 private:
  bool ok_ = false;
};

}  // namespace engine
