/*
 * Checks the path from SDL key events to per-key state, typed letters and key names. A key has
 * three readings: a down edge and an up edge that last until EndOfFrame, and a held state that
 * carries on across frames. Typed letters are collected beside that state and are cleared at the
 * same point. The tests therefore read first and end the frame afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlEvents.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using input_test::KeyEvent;

namespace {

// "D" went down this frame, "H" is held, "U" went up; "-" for none.
std::string KeyFrame(const Input& input, Key key) {
  // More than one letter can appear: a tap inside one frame gives "DHU".
  std::string s;
  if (input.GetKeyDown(key)) s += 'D';
  if (input.GetKey(key)) s += 'H';
  if (input.GetKeyUp(key)) s += 'U';
  return s.empty() ? "-" : s;
}

}  // namespace

TEST(KeyboardTest, PressesAreLatchedForTheFrameAndClearedAtItsEnd) {
  Input input;
  std::vector<std::string> frames;
  // Records before ending the frame; in the other order the edges would be gone and no D or U
  // would be seen.
  const auto endFrame = [&] {
    frames.push_back(KeyFrame(input, Key::Z));
    input.EndOfFrame();
  };
  input.HandleEvent(KeyEvent(SDLK_z, true));
  endFrame();
  // A frame without events: the key is still held but no longer new, which gives "H".
  endFrame();
  input.HandleEvent(KeyEvent(SDLK_z, false));
  endFrame();
  endFrame();
  // Both events fall in one frame, so all three readings are true together; the next frame is back
  // to "-".
  input.HandleEvent(KeyEvent(SDLK_z, true));
  input.HandleEvent(KeyEvent(SDLK_z, false));
  endFrame();
  endFrame();
  EXPECT_EQ(frames, (std::vector<std::string>{"DH", "H", "U", "-", "DHU", "-"}))
      << "a key struck and let go inside one frame still counts as a press";
}

TEST(KeyboardTest, KeyRepeatIsNotANewPress) {
  Input input;
  input.HandleEvent(KeyEvent(SDLK_x, true));
  input.EndOfFrame();
  // The last argument marks the event as an auto-repeat. It must neither renew the down edge nor
  // type another letter, while the key stays held.
  input.HandleEvent(KeyEvent(SDLK_x, true, KMOD_NONE, true));
  EXPECT_FALSE(input.GetKeyDown(Key::X));
  EXPECT_TRUE(input.GetKey(Key::X));
  EXPECT_EQ(input.lettersTypedThisFrame(), "");
}

TEST(KeyboardTest, TouchStylePressIsTrueOnlyOnTheFirstFrame) {
  Input input;
  const auto isTouch = [&] {
    // There is no primary pointer until a mouse or finger has been seen, so the null check is
    // needed while only Space is used.
    const engine::PointerState* p = input.primaryPointer();
    return input.GetKeyDown(Key::Space) || (p != nullptr && p->pressed);
  };
  input.HandleEvent(KeyEvent(SDLK_SPACE, true));
  EXPECT_TRUE(isTouch());
  input.EndOfFrame();
  EXPECT_FALSE(isTouch()) << "held Space, second frame";
  input.HandleEvent(KeyEvent(SDLK_SPACE, false));
  input.EndOfFrame();
  input.HandleEvent(input_test::MouseButton(10, 10, true));
  EXPECT_TRUE(isTouch());
  input.EndOfFrame();
  EXPECT_FALSE(isTouch()) << "held mouse button, second frame";
}

TEST(KeyboardTest, SdlKeysMapToTheirKeys) {
  // The mapping is not one to one: the main Return key and the keypad Enter both arrive as
  // Key::Return.
  const std::vector<std::pair<SDL_Keycode, Key>> cases = {
      {SDLK_a, Key::A},
      {SDLK_m, Key::M},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},
      {SDLK_F1, Key::F1},
      {SDLK_F11, Key::F11},
      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_SPACE, Key::Space},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
  };
  for (const auto& [code, key] : cases) {
    Input input;
    input.HandleEvent(KeyEvent(code, true));
    // Goes through every key, so an event that sets a second key by mistake fails as well as one
    // that misses its own.
    for (int k = 0; k < engine::kKeyCount; ++k) {
      const auto other = static_cast<Key>(k);
      EXPECT_EQ(input.GetKeyDown(other), other == key) << SDL_GetKeyName(code) << " vs " << engine::KeyName(other);
    }
  }
  Input input;
  // A key with no engine counterpart must change no key at all.
  input.HandleEvent(KeyEvent(SDLK_PRINTSCREEN, true));
  for (int k = 0; k < engine::kKeyCount; ++k) EXPECT_FALSE(input.GetKey(static_cast<Key>(k)));
}

TEST(KeyboardTest, KeyNamesRoundTripIgnoringCase) {
  // Casting each index relies on the Key values running from 0 to kKeyCount - 1 without gaps.
  for (int k = 0; k < engine::kKeyCount; ++k) {
    const auto key = static_cast<Key>(k);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
  }
  EXPECT_EQ(engine::KeyFromName("leftshift"), Key::LeftShift);
  EXPECT_EQ(engine::KeyFromName("z"), Key::Z);
  // Apart from case, only the engine's own names match; Return has no "Enter" alias, and an empty
  // name finds nothing.
  EXPECT_EQ(engine::KeyFromName("Enter"), std::nullopt);
  EXPECT_EQ(engine::KeyFromName(""), std::nullopt);
  EXPECT_EQ(engine::KeyForLetter('q'), Key::Q);
  EXPECT_EQ(engine::KeyForLetter('1'), std::nullopt);
  // A key that is not a letter is reported as the null character.
  EXPECT_EQ(engine::LetterOf(Key::Return), '\0');
}

TEST(KeyboardTest, TypedLettersComeInOrderWithoutShortcutsOrOtherKeys) {
  Input input;
  input.HandleEvent(KeyEvent(SDLK_d, true));
  input.HandleEvent(KeyEvent(SDLK_d, false));
  input.HandleEvent(KeyEvent(SDLK_e, true, KMOD_LSHIFT));
  input.HandleEvent(KeyEvent(SDLK_c, true, KMOD_LCTRL));
  input.HandleEvent(KeyEvent(SDLK_1, true));
  input.HandleEvent(KeyEvent(SDLK_SPACE, true));
  input.InjectKey(Key::L, true);
  input.HandleEvent(KeyEvent(SDLK_d, true));
  // D, then E with Shift, then the injected L, then D again. C is dropped because Ctrl is down,
  // and 1 and Space are not letters. Letters are upper case with or without Shift, and a second
  // real press of D counts again.
  EXPECT_EQ(input.lettersTypedThisFrame(), "DELD");
  input.EndOfFrame();
  EXPECT_EQ(input.lettersTypedThisFrame(), "");
}
