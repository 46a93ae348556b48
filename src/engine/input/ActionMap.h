#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/ButtonLatch.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

using InputControl = std::variant<Key, GamepadButton>;

// Named actions ("A", "Pause", ...) and the keys and buttons bound to them. An
// action is held while any of its controls is held and latches like a single
// button: it goes down when the first control goes down and up when the last
// one is let go.
class ActionMap {
 public:
  using HeldQuery = std::function<bool(const InputControl&)>;

  void Bind(std::string_view action, InputControl control);
  // Re-latches every action bound to a control that just went down or up.
  void ControlChanged(const InputControl& control, const HeldQuery& isHeld);
  void EndOfFrame();

  // Null for an action nothing was ever bound to.
  const ButtonLatch* Find(std::string_view action) const;

 private:
  struct Action {
    std::vector<InputControl> controls;
    ButtonLatch latch;
  };
  std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace engine
