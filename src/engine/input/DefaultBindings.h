#pragma once

namespace engine {

class Input;

// The usual desktop controls for the game's actions, for the game to call once:
//   "A": Z and the pad's A      "B": X and the pad's B
//   "Pause": Escape and Start   "Item": Q and the pad's Y
void BindDefaultActions(Input& input);

}  // namespace engine
