#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/utility/GameTimer.h"

namespace engine {
class UiImage;
}

namespace App::scripts::UI {

// A glitch scrap on the garbled-speech frame: its picture steps through a few
// sprites, one every 0.2 s, in list order and round again.
class MessageWindowRndImage : public engine::Component {
 public:
  static constexpr float kInterval = 0.2f;

  void SetSpriteList(std::vector<engine::Sprite> sprites) { SpriteList_ = std::move(sprites); }
  void Start() override;
  void Update() override;
  int Index() const { return rnd; }

 private:
  engine::UiImage* Image_ = nullptr;
  Brindle::Utility::GameTimer Timer_{kInterval};
  std::vector<engine::Sprite> SpriteList_;
  int rnd = 0;
};

}  // namespace App::scripts::UI
