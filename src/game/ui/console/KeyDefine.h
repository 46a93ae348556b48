#pragma once
#include <array>
#include <string>

#include "engine/input/Key.h"

namespace App::scripts::UI {

// The device keys that type letters into the console, in the order the
// console tries them: when two go down in one frame, the one earlier in the
// alphabet is typed.
struct KeyDefine {
  static constexpr std::array<engine::Key, 26> KeyCodes{
      engine::Key::A, engine::Key::B, engine::Key::C, engine::Key::D, engine::Key::E, engine::Key::F, engine::Key::G,
      engine::Key::H, engine::Key::I, engine::Key::J, engine::Key::K, engine::Key::L, engine::Key::M, engine::Key::N,
      engine::Key::O, engine::Key::P, engine::Key::Q, engine::Key::R, engine::Key::S, engine::Key::T, engine::Key::U,
      engine::Key::V, engine::Key::W, engine::Key::X, engine::Key::Y, engine::Key::Z};

  // The upper-case letter a key of KeyCodes types; empty for any other key.
  static std::string Letter(engine::Key key);
};

}  // namespace App::scripts::UI
