/*
 * Steps a frame number through the chosen animation and puts the matching sprite on the display.
 * Update is the clock: it draws the current frame, adds scaled time and moves the number on, while
 * the other public calls choose an animation or draw one frame directly. Drawing goes through
 * ShowFrame or ClearDisplay, which first ask Display for the renderer and its atlas.
 */
#include "game/world/Anim2DBehavior.h"

#include <cstddef>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

namespace App::scripts::Anim2D {
namespace {

bool HasFrames(const Anim2DUserDataRef& data) { return data != nullptr && !data->SpriteDataList_.empty(); }

int FrameCount(const Anim2DUserData& data) { return static_cast<int>(data.SpriteDataList_.size()); }

const SpriteData& FrameAt(const Anim2DUserData& data, int index) {
  return data.SpriteDataList_[static_cast<std::size_t>(index)];
}

}  // namespace

void Anim2DBehavior::Awake() { Display(); }

engine::SpriteRenderer* Anim2DBehavior::Display() {
  // Both lookups repeat on later calls until they succeed. An atlas once held is kept, whatever
  // sprite the display shows afterwards.
  if (SpriteRenderer_ == nullptr) SpriteRenderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
  if (SpriteRenderer_ != nullptr && Atlas_ == nullptr) Atlas_ = SpriteRenderer_->sprite().atlas;
  return SpriteRenderer_;
}

void Anim2DBehavior::ShowFrame(const SpriteData& frame) {
  engine::SpriteRenderer* display = Display();
  if (display == nullptr || Atlas_ == nullptr) return;
  // Most frames show what the last one did; skip the name lookup then.
  if (&frame == ShownFrame_ && display->sprite() == ShownSprite_) return;
  ShownFrame_ = &frame;
  // Remembered so that the test above also notices a sprite set on the display from elsewhere, and
  // draws again.
  ShownSprite_ = Atlas_->sprite(frame.Sprite_);
  display->setSprite(ShownSprite_);
}

void Anim2DBehavior::ClearDisplay() {
  engine::SpriteRenderer* display = Display();
  if (display == nullptr) return;
  // An empty frame of our atlas, so the display keeps the sheet for later frames.
  ShownFrame_ = nullptr;
  display->setSprite(engine::Sprite{Atlas_, engine::kNoFrame});
}

void Anim2DBehavior::Choose(Anim2DUserDataRef data) {
  CurrentData_ = std::move(data);
  IsChosen_ = true;
}

void Anim2DBehavior::Update() {
  if (IsNoTimer) return;
  if (!IsChosen_) {
    if (Anim2DDataList_.empty()) return;
    Choose(Anim2DDataList_.front());
  }
  if (!HasFrames(CurrentData_)) return;
  const Anim2DUserData& data = *CurrentData_;
  if (Index_ >= FrameCount(data)) {
    // A finished animation keeps its number at the frame count (3 for three frames), so nothing
    // more is drawn and the last frame stays up.
    if (!data.IsLoop_) return;
    Index_ = 0;
    Timer_ = 0.0f;
  }
  const SpriteData& frame = FrameAt(data, Index_);
  ShowFrame(frame);
  Timer_ += engine::Time::deltaTime() * Scale_;
  // Moves on by one frame at most and drops the surplus: with an interval of 0.1 and 0.25 elapsed,
  // the number rises by one and the timer restarts at 0.
  if (Timer_ >= frame.Interval_) {
    ++Index_;
    Timer_ = 0.0f;
  }
}

void Anim2DBehavior::Play(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Anim2DDataList_.size()) return;
  Choose(Anim2DDataList_[static_cast<std::size_t>(index)]);
}

void Anim2DBehavior::UpdateCurrentData(Anim2DUserDataRef data) {
  Choose(std::move(data));
  if (!HasFrames(CurrentData_)) {
    ClearDisplay();
    return;
  }
  Index_ = 0;
  ShowFrame(FrameAt(*CurrentData_, 0));
}

void Anim2DBehavior::ForceSetSprite(int index) {
  if (!HasFrames(CurrentData_) || index < 0 || index >= FrameCount(*CurrentData_)) return;
  ShowFrame(FrameAt(*CurrentData_, index));
}

void Anim2DBehavior::SetupBehavior(const Anim2DUserDataRef& data) {
  // Only the picture is prepared here. Choosing is left to Update, which takes the front entry
  // while nothing has been chosen yet.
  Anim2DDataList_ = {data};
  if (HasFrames(data)) {
    ShowFrame(FrameAt(*data, 0));
  } else {
    ClearDisplay();
  }
}

}  // namespace App::scripts::Anim2D
