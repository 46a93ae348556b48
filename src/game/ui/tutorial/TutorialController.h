#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace App::scripts::Tutorial {

// One tutorial: its pages are the direct children of its object, shown one at
// a time; each touch (or A, or Return) turns a page, and the touch after the
// last page ends it. The press that starts a tutorial never turns its first
// page: a tutorial reacts from the frame after it was played.
class TutorialController : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // Shows the tutorial from its first page; `onEnd` runs once it is over, after
  // the tutorial has hidden itself (so it may play the next one at once).
  void Play(std::function<void()> onEnd);
  bool IsPlaying() const;
  // The number of pages turned so far plus one (0 before the first is shown).
  int index() const { return index_; }
  int pageCount() const { return static_cast<int>(list_.size()); }

 private:
  void ShowNext();
  void End();
  void ShowPage(int page, bool shown);

  std::vector<engine::WeakRef<engine::GameObject>> list_;
  std::function<void()> onEnd_;
  int index_ = 0;
  std::uint64_t playedFrame_ = 0;
};

}  // namespace App::scripts::Tutorial
