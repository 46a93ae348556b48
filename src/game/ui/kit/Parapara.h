#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Sprite.h"
#include "game/utility/GameTimer.h"

namespace engine {
class UiImage;
}

namespace App::scripts::UI {

// A flip-book: shows the next of its pictures every `time` seconds, round
// and round. Until the first turn the image keeps the picture it was built
// with; the first turn shows picture 1.
class Parapara : public engine::Component {
 public:
  void Setup(engine::UiImage& image, std::vector<engine::Sprite> sprites, float seconds = 0.5f);
  int Index() const { return index; }

  void Start() override;
  void Update() override;

 private:
  engine::WeakRef<engine::UiImage> Image_;
  std::vector<engine::Sprite> Splrites_;
  float time = 0.5f;
  Brindle::Utility::GameTimer timer;
  int index = 0;
};

}  // namespace App::scripts::UI
