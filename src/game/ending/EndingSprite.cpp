/*
 * Keeps a list of frame loops and draws the chosen one into a UI image. SetParts has to come
 * before Start, which gives each loop's timer its own interval. Solo, Repair and Repair2 go
 * through Show; Show, None and the per-frame Update all end in UpdateSprite, which sets the
 * visibility from current_ and advances the chosen loop alone.
 */
#include "game/ending/EndingSprite.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

void EndingSprite::Param::setup() { timer_.ResetTimer(interval_); }

namespace {
// Sixtieths of a second do not add up exactly in floats: a frame of 0.3 s
// ends with its 18th step, not the 19th.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

const engine::Sprite& EndingSprite::Param::Update() {
  timer_.UpdateTimer();
  // ElapsedTime runs down here, so a frame is over once it is within the tolerance of zero.
  if (timer_.ElapsedTime() <= kTimeTolerance) {
    timer_.ResetTimer(interval_);
    // Wraps to the first frame: with 4 frames, index 3 gives (3 + 1) % 4 = 0. An empty list would
    // divide by zero, which SetParts rules out.
    index_ = (index_ + 1) % static_cast<int>(spriteList_.size());
  }
  return spriteList_[static_cast<std::size_t>(index_)];
}

void EndingSprite::SetParts(engine::UiImage& image, engine::UiImage& background, std::vector<Param> paramList) {
  Image_ = engine::WeakRef<engine::UiImage>(&image, image.lifeWatch());
  BG_ = engine::WeakRef<engine::UiImage>(&background, background.lifeWatch());
  for (const Param& param : paramList) {
    if (param.spriteList_.empty()) throw std::logic_error("[EndingSprite] an illustration loop without frames");
  }
  ParamList_ = std::move(paramList);
}

void EndingSprite::Start() {
  for (Param& param : ParamList_) param.setup();
}

void EndingSprite::Update() { UpdateSprite(); }

void EndingSprite::Solo() { Show(Loop::Solo); }
void EndingSprite::Repair() { Show(Loop::Repair); }
void EndingSprite::Repair2() { Show(Loop::Repair2); }

void EndingSprite::None() {
  current_.reset();
  UpdateSprite();
}

void EndingSprite::Show(Loop loop) {
  const auto index = static_cast<std::size_t>(loop);
  // With two loops set, Repair2 (2) is refused and the loop shown before stays.
  if (index >= ParamList_.size()) {
    throw std::logic_error("[EndingSprite] no illustration loop " + std::to_string(index) + " of " +
                           std::to_string(ParamList_.size()));
  }
  current_ = loop;
  UpdateSprite();
}

void EndingSprite::UpdateSprite() {
  const bool shown = current_.has_value();
  for (engine::UiImage* image : {Image_.get(), BG_.get()}) {
    if (image != nullptr && image->gameObject().activeSelf() != shown) image->gameObject().SetActive(shown);
  }
  if (shown && Image_) Image_->setSprite(ParamList_[static_cast<std::size_t>(*current_)].Update());
}
