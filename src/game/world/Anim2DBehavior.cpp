#include "game/world/Anim2DBehavior.h"

#include <cstddef>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

namespace App::scripts::Anim2D {
namespace {

bool HasFrames(const Anim2DUserDataRef& data) { return data != nullptr && !data->_SpriteDataList.empty(); }

int FrameCount(const Anim2DUserData& data) { return static_cast<int>(data._SpriteDataList.size()); }

const SpriteData& FrameAt(const Anim2DUserData& data, int index) {
  return data._SpriteDataList[static_cast<std::size_t>(index)];
}

}  // namespace

void Anim2DBehavior::Awake() { Display(); }

engine::SpriteRenderer* Anim2DBehavior::Display() {
  if (_SpriteRenderer == nullptr) _SpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (_SpriteRenderer != nullptr && _Atlas == nullptr) _Atlas = _SpriteRenderer->sprite().atlas;
  return _SpriteRenderer;
}

void Anim2DBehavior::ShowFrame(const SpriteData& frame) {
  engine::SpriteRenderer* display = Display();
  if (display == nullptr || _Atlas == nullptr) return;
  // Most frames show what the last one did; skip the name lookup then.
  if (&frame == _ShownFrame && display->sprite() == _ShownSprite) return;
  _ShownFrame = &frame;
  _ShownSprite = _Atlas->sprite(frame._Sprite);
  display->setSprite(_ShownSprite);
}

void Anim2DBehavior::ClearDisplay() {
  engine::SpriteRenderer* display = Display();
  if (display == nullptr) return;
  // An empty frame of our atlas, so the display keeps the sheet for later frames.
  _ShownFrame = nullptr;
  display->setSprite(engine::Sprite{_Atlas, engine::kNoFrame});
}

void Anim2DBehavior::Choose(Anim2DUserDataRef data) {
  _CurrentData = std::move(data);
  _IsChosen = true;
}

void Anim2DBehavior::Update() {
  if (IsNoTimer) return;
  if (!_IsChosen) {
    if (_Anim2DDataList.empty()) return;
    Choose(_Anim2DDataList.front());
  }
  if (!HasFrames(_CurrentData)) return;
  const Anim2DUserData& data = *_CurrentData;
  if (_Index >= FrameCount(data)) {
    if (!data._IsLoop) return;
    _Index = 0;
    _Timer = 0.0f;
  }
  const SpriteData& frame = FrameAt(data, _Index);
  ShowFrame(frame);
  _Timer += engine::Time::deltaTime() * _Scale;
  if (_Timer >= frame._Interval) {
    ++_Index;
    _Timer = 0.0f;
  }
}

void Anim2DBehavior::Play(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _Anim2DDataList.size()) return;
  Choose(_Anim2DDataList[static_cast<std::size_t>(index)]);
}

void Anim2DBehavior::UpdateCurrentData(Anim2DUserDataRef data) {
  Choose(std::move(data));
  if (!HasFrames(_CurrentData)) {
    ClearDisplay();
    return;
  }
  _Index = 0;
  ShowFrame(FrameAt(*_CurrentData, 0));
}

void Anim2DBehavior::ForceSetSprite(int index) {
  if (!HasFrames(_CurrentData) || index < 0 || index >= FrameCount(*_CurrentData)) return;
  ShowFrame(FrameAt(*_CurrentData, index));
}

void Anim2DBehavior::SetupBehavior(Anim2DUserDataRef data) {
  _Anim2DDataList = {data};
  if (HasFrames(data)) {
    ShowFrame(FrameAt(*data, 0));
  } else {
    ClearDisplay();
  }
}

}  // namespace App::scripts::Anim2D
