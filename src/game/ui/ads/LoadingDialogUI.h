#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// "Loading" over everything while a video is fetched: a turning wheel and a
// caption on a dimmed screen that takes every key and press, since nothing
// beneath may act meanwhile. It waits for the ads service to close it.
class LoadingDialogUI : public engine::Component {
 public:
  void Open();
  void Close();
  bool IsOpen() const;
};

// Builds it hidden on a canvas of its own: "LoadingDialog" with its wheel
// "LoadingWheel" and caption "LoadingText".
LoadingDialogUI& BuildLoadingDialog(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
