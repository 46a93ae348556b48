#include "game/ending/scenes/WaterPool.h"

#include "engine/render/SpriteRenderer.h"

void WaterPool::Start() { Timer_.ResetTimer(Interval_); }

// Time beyond the interval is dropped: the blink keeps its beat, not the clock's.
void WaterPool::Update() {
  if (!Timer_.UpdateTimer()) return;
  if (Renderer_ != nullptr) Renderer_->setEnabled(!Renderer_->enabled());
  Timer_.ResetTimer(Interval_);
}
