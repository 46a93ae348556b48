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
  void SetupBehavior(Anim2DUserDataRef data);
  // Playback never pauses; kept for the callers that ask.
  void Stop() {}

  float Scale() const { return _Scale; }
  void SetScale(float scale) { _Scale = scale; }
  int Index() const { return _Index; }
  bool IsPlay() const { return true; }

  void SetAnim2DDataList(std::vector<Anim2DUserDataRef> list) { _Anim2DDataList = std::move(list); }
  const std::vector<Anim2DUserDataRef>& Anim2DDataList() const { return _Anim2DDataList; }
  const Anim2DUserDataRef& CurrentData() const { return _CurrentData; }
  // The display to draw on; by default the one on this object.
  void SetSpriteRenderer(engine::SpriteRenderer* display) { _SpriteRenderer = display; }

  // Never advances or draws by itself; another component calls ForceSetSprite.
  bool IsNoTimer = false;

 private:
  engine::SpriteRenderer* Display();
  void ShowFrame(const SpriteData& frame);
  void ClearDisplay();
  void Choose(Anim2DUserDataRef data);

  engine::SpriteRenderer* _SpriteRenderer = nullptr;
  std::shared_ptr<const engine::Atlas> _Atlas;
  const SpriteData* _ShownFrame = nullptr;  // the frame on the display, as of the last ShowFrame
  engine::Sprite _ShownSprite;
  std::vector<Anim2DUserDataRef> _Anim2DDataList;
  Anim2DUserDataRef _CurrentData;
  // Whether an animation was chosen at all: choosing "no asset" must keep the
  // object blank instead of falling back to the first entry of the list.
  bool _IsChosen = false;
  int _Index = 0;
  float _Timer = 0.0f;
  float _Scale = 1.0f;
};

}  // namespace App::scripts::Anim2D
