/*
 * Maps a key to a capital by its distance from Key::A, which needs the letter keys numbered
 * consecutively.
 */
#include "game/ui/console/KeyDefine.h"

namespace App::scripts::UI {

std::string KeyDefine::Letter(engine::Key key) {
  const int offset = static_cast<int>(key) - static_cast<int>(engine::Key::A);
  if (offset < 0 || offset >= static_cast<int>(KeyCodes.size())) return "";
  return std::string(1, static_cast<char>('A' + offset));
}

}  // namespace App::scripts::UI
