#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"

namespace engine {
class GameObject;
}

namespace App::scripts::Tutorial {

class TutorialController;

// Plays the game's four tutorials over a dimmed backdrop, one at a time,
// reached as TutorialManager::I(). Which tutorials were seen is not kept here:
// the game's flow decides when each plays (it remembers in the save that the
// word wheels' one was shown), and the pause menu replays any.
class TutorialManager : public Assets::Brindle::Utility::SingletonComponent<TutorialManager> {
 public:
  // Also the index into the tutorial list.
#define TUTORIAL_MEMBERS(X) \
  X(Tutorial00, 0)          \
  X(Tutorial01, 1)          \
  X(Tutorial02, 2)          \
  X(Tutorial03, 3)
  BRINDLE_NESTED_NAMED_ENUM(Tutorial, std::int32_t, TUTORIAL_MEMBERS)
#undef TUTORIAL_MEMBERS
  static constexpr int kTutorialCount = 4;

  // The backdrop and the four tutorials in Tutorial order.
  void Setup(engine::GameObject& fade, std::span<TutorialController* const> tutorials);
  // Dims the game and plays `tutorial`; when it is over, runs `onEnd` and
  // lifts the backdrop (unless `onEnd` started another tutorial).
  void Play(Tutorial tutorial, std::function<void()> onEnd);
  bool IsPlaying() const;

 private:
  engine::WeakRef<engine::GameObject> fade_;
  std::vector<engine::WeakRef<TutorialController>> TutorialList_;
};

}  // namespace App::scripts::Tutorial
