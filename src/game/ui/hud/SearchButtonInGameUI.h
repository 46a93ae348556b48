#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace App::scripts::UI {

// The invisible touch spot over the near icon: touching the icon talks to its
// object, as A does. The near icon places it over itself every walking frame.
class SearchButtonInGameUI : public engine::Component {
 public:
  // Replaces every click handler by `action` (no sound: A's own sound plays
  // only for the A button).
  void Setup(std::function<void()> action);
  void SetActive(bool active);
  bool IsActive() const;
  // Its place relative to the screen centre, in canvas units.
  void SetPosition(engine::Vec2 position);
  engine::Vec2 Position() const;

 private:
  engine::Button& button() const;
};

}  // namespace App::scripts::UI
