#include "game/ending/scenes/WaterPool.h"

#include "engine/render/SpriteRenderer.h"

void WaterPool::Start() { _Timer.ResetTimer(_Interval); }

// Time beyond the interval is dropped: the blink keeps its beat, not the clock's.
void WaterPool::Update() {
  if (!_Timer.UpdateTimer()) return;
  if (_Renderer != nullptr) _Renderer->setEnabled(!_Renderer->enabled());
  _Timer.ResetTimer(_Interval);
}
