#pragma once
#include <optional>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/render/Sprite.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"

namespace engine {
class UiImage;
}

// The looping illustration of the closing scenes, framed over the world: VUVA
// alone after the solo end, VUVA and the player together after the repair
// end, and the second picture of the repair end. Hidden until a closing scene
// picks a loop; that loop then runs until the scene is reloaded.
class EndingSprite : public Assets::Brindle::Utility::SingletonComponent<EndingSprite> {
 public:
  // One illustration: its frames and how long each shows.
  struct Param {
    std::vector<engine::Sprite> spriteList_;
    float interval_ = 0.1f;
    Brindle::Utility::GameTimer timer_{1.0f};
    int index_ = 0;

    // Restarts the frame timer with the loop's own interval.
    void setup();
    // Advances the loop by this frame's time and returns the frame to show.
    // A frame ends once its time is reached; the excess is dropped, so every
    // frame shows for whole steps.
    const engine::Sprite& Update();
  };

  // The illustrations in order: 0 solo, 1 repair, 2 second repair.
  enum class Loop { Solo = 0, Repair = 1, Repair2 = 2 };

  // `image` shows the frames, `background` sits behind them; both are shown
  // and hidden together.
  void SetParts(engine::UiImage& image, engine::UiImage& background, std::vector<Param> paramList);

  void Start() override;
  void Update() override;

  // Each makes its loop the one shown and draws it in the same frame. The
  // loop goes on from where it was left: switching back resets nothing.
  void Solo();
  void Repair();
  void Repair2();
  // Hides the illustration.
  void None();

  std::optional<Loop> Current() const { return current_; }
  const std::vector<Param>& ParamList() const { return ParamList_; }

 private:
  void Show(Loop loop);
  void UpdateSprite();

  engine::WeakRef<engine::UiImage> Image_;
  engine::WeakRef<engine::UiImage> BG_;
  std::vector<Param> ParamList_;
  std::optional<Loop> current_;
};
