#pragma once
#include <vector>

#include "engine/render/UiGraphic.h"

namespace engine {

struct UiNode {
  UiGraphic* graphic = nullptr;
  UiPlacement placement;
  bool takesPointers = false;  // a raycast target not shut off by a canvas group
};

// Every enabled graphic on an active object under the enabled canvases, in
// drawing order (back to front), with its frame and group alpha worked out
// top-down in one pass.
void CollectUiNodes(std::vector<UiNode>& out);

}  // namespace engine
