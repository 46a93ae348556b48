#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"
#include "game/utility/EnumNames.h"

namespace App::scripts::UI {

// What a prompt asks the player to do; authored texts name them in braces
// ("{A} で はなす"), and ButtonPrompt puts in the words of the device in use.
// Turn, Pick, Confirm and Leave are the word wheels' own: turning a wheel,
// moving to the next one, answering and leaving without an answer.
#define PROMPT_ACTION_MEMBERS(X) \
  X(A, 0)                        \
  X(B, 1)                        \
  X(Move, 2)                     \
  X(Next, 3)                     \
  X(Letters, 4)                  \
  X(Enter, 5)                    \
  X(BackSpace, 6)                \
  X(Escape, 7)                   \
  X(Pause, 8)                    \
  X(Item, 9)                     \
  X(Turn, 10)                    \
  X(Pick, 11)                    \
  X(Confirm, 12)                 \
  X(Leave, 13)
BRINDLE_NAMED_ENUM(PromptAction, std::int32_t, PROMPT_ACTION_MEMBERS)
#undef PROMPT_ACTION_MEMBERS

// The drawing of a control: a frame of the ui atlas with the control's name
// written on its face (empty for drawings that carry their own symbol).
struct PromptCap {
  std::string frame;
  std::string label;
  // Art pixels the face sits above the drawing's middle (a key's side is below it).
  int faceLift = 0;
  // Light keys take dark letters; the pads' dark buttons take light ones.
  bool lightFace = false;
  bool smallLabel = false;
};

// The controls' names and drawings per device: keyboard keys after a key was
// used, the gamepad's buttons after a pad button, the on-screen pad for the
// mouse and touch. Windows that tell the player which button to press use
// these, so every prompt in the game names a control the same way.
namespace ButtonPrompt {

std::string Text(PromptAction action, engine::InputDevice device);
PromptCap Cap(PromptAction action, engine::InputDevice device);

// Every device, for warming each variant's glyphs ahead of time.
inline constexpr engine::InputDevice kDevices[] = {engine::InputDevice::Keyboard, engine::InputDevice::Gamepad,
                                                   engine::InputDevice::Pointer};

// `text` with every "{Action}" replaced by Text(action, device); unknown names
// in braces are kept as they are (Check reports them).
std::string Fill(std::string_view text, engine::InputDevice device);
// The names in braces that are no PromptAction, in order of appearance.
std::vector<std::string> UnknownPlaceholders(std::string_view text);

}  // namespace ButtonPrompt
}  // namespace App::scripts::UI
