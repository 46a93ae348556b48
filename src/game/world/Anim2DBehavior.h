#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/world/Anim2DUserData.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace App::scripts::Anim2D {

// Plays frame lists on its object's sprite display. Frames are names in the
// atlas the display was given when the object was built; the animation keeps
// that atlas, so a missing name (which the atlas answers with its placeholder)
// costs one frame of checker, not the rest of the animation.
class Anim2DBehavior : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // Makes entry `index` of the list the current animation, keeping the frame
  // number and timer, so turning keeps the step of a walk cycle.
  void Play(int index);
  // Shows `data` from frame 0 at once; no asset or no frames shows nothing.
  void UpdateCurrentData(Anim2DUserDataRef data);
  // Shows frame `index` of the current animation without touching the frame
  // number or timer (used with IsNoTimer to slave one animation to another).
  void ForceSetSprite(int index);
  // Prepares the object to show `data`: the list becomes just `data` and its
  // first frame is shown; the first per-frame step then plays it.
  void SetupBehavior(const Anim2DUserDataRef& data);
  // Playback never pauses; kept for the callers that ask.
  void Stop() {}

  float Scale() const { return Scale_; }
  void SetScale(float scale) { Scale_ = scale; }
  int Index() const { return Index_; }
  bool IsPlay() const { return true; }

  void SetAnim2DDataList(std::vector<Anim2DUserDataRef> list) { Anim2DDataList_ = std::move(list); }
  const std::vector<Anim2DUserDataRef>& Anim2DDataList() const { return Anim2DDataList_; }
  const Anim2DUserDataRef& CurrentData() const { return CurrentData_; }
  // The display to draw on; by default the one on this object.
  void SetSpriteRenderer(engine::SpriteRenderer* display) { SpriteRenderer_ = display; }

  // Never advances or draws by itself; another component calls ForceSetSprite.
  bool IsNoTimer = false;

 private:
  engine::SpriteRenderer* Display();
  void ShowFrame(const SpriteData& frame);
  void ClearDisplay();
  void Choose(Anim2DUserDataRef data);

  engine::SpriteRenderer* SpriteRenderer_ = nullptr;
  std::shared_ptr<const engine::Atlas> Atlas_;
  const SpriteData* ShownFrame_ = nullptr;  // the frame on the display, as of the last ShowFrame
  engine::Sprite ShownSprite_;
  std::vector<Anim2DUserDataRef> Anim2DDataList_;
  Anim2DUserDataRef CurrentData_;
  // Whether an animation was chosen at all: choosing "no asset" must keep the
  // object blank instead of falling back to the first entry of the list.
  bool IsChosen_ = false;
  int Index_ = 0;
  float Timer_ = 0.0f;
  float Scale_ = 1.0f;
};

}  // namespace App::scripts::Anim2D
