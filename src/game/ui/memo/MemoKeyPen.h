#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
class RectTransform;
class UiNavigationGroup;
}  // namespace engine

class MemoManager;

namespace App::scripts::UI {

// The memo pad without a pointer. With the tools the arrow keys, d-pad or
// stick move the highlight (the pad's navigation); the pen tool or Tab turns
// them into a pen cursor that they move over the page, and Z, Return or the
// gamepad's A held down draws. Escape, X or the gamepad's B puts the pen
// away; with the tools they close the pad, as its back button does.
class MemoKeyPen : public engine::Component {
 public:
  struct Parts {
    MemoManager& memo;
    engine::UiNavigationGroup& navigation;
    engine::RectTransform& cursor;
    engine::GameObject& help;
  };
  void Setup(const Parts& parts);

  void OnEnable() override;
  void Update() override;

  void TakePen();
  void PutPenAway();
  bool IsPenOut() const { return PenOut_; }
  // Drawing-area units moved per step with an axis leaned fully.
  static constexpr float kCursorSpeed = 12.0f;

 private:
  void MoveCursor();
  void Draw();
  void PlaceCursor();

  engine::WeakRef<MemoManager> Memo_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
  engine::WeakRef<engine::RectTransform> Cursor_;
  engine::WeakRef<engine::GameObject> Help_;
  engine::Vec2 At_;
  bool PenOut_ = false;
  // The press that took the pen does not also draw: drawing waits for the keys to be let go.
  bool Armed_ = false;
  bool Drawing_ = false;
};

}  // namespace App::scripts::UI
