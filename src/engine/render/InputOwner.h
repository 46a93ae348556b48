#pragma once
#include "engine/core/CoreRuntime.h"
#include "engine/core/Service.h"
#include "engine/core/WeakRef.h"

namespace engine {

class GameObject;
class UiOverlay;

// The one rule for who acts on the keys and the pointer in a step: the
// topmost shown overlay (see UiOverlay), else the flow beneath every window
// with the screen's fixed controls. It is taken once at the start of each
// step (a frame participant ahead of the UI's), before any press is handed
// out, and holds for the whole step: a window that opens during a step reads
// nothing of it, and one that closes keeps the step's keys, so the Z that
// closes a dialog does not also type in the window beneath. Every reader of
// keys, pad buttons or raw pointer presses asks it; the UI hands clicks and
// the highlight only to what it owns. Installs itself as the running service.
class InputOwner final : public FrameParticipant {
 public:
  void BeforeUpdate() override { Take(); }
  void Take();

  // Whether `reader` (an object of a window, or null for the flow) may act
  // on this step's keys and pad buttons, or on its pointer presses.
  bool OwnsKeys(const GameObject* reader) const;
  bool OwnsPointer(const GameObject* reader) const;
  const UiOverlay* owner() const { return owner_.get(); }

  // The running rule's answers; with none running, everything owns the input.
  static bool KeysBelongTo(const GameObject* reader);
  static bool PointerBelongsTo(const GameObject* reader);

 private:
  WeakRef<UiOverlay> owner_;
  ServiceScope<InputOwner> scope_{*this};
};

}  // namespace engine
