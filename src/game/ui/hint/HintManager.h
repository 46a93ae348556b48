#pragma once
#include <vector>

#include "game/ui/hint/HintUserData.h"
#include "game/utility/SingletonComponent.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {
class UiSkin;
}

namespace App::scripts::Hint {

// The game's hint pages, in page order; empty when the page file was refused.
class HintManager : public Assets::Brindle::Utility::SingletonComponent<HintManager> {
 public:
  void SetHintUserDataList(std::vector<HintUserData> pages) { HintUserDataList_ = std::move(pages); }
  const std::vector<HintUserData>& HintUserDataList() const { return HintUserDataList_; }

 private:
  std::vector<HintUserData> HintUserDataList_;
};

// "HintManager" with the pages of the windows' hints.json.
HintManager& BuildHintManager(engine::Scene& scene, const UI::UiSkin& skin);

}  // namespace App::scripts::Hint
