/*
 * Checks the pointer list that Input builds from mouse and finger events. The mouse has one fixed
 * id and stays listed once seen, whereas a finger gets the lowest free id when it lands and is
 * dropped at the end of the frame in which it lifts. Pressed and released are edges cleared by
 * EndOfFrame; held lasts. A finger is primary ahead of the mouse, and events that SDL derives from
 * the other kind of device are ignored so that one act does not count twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SdlEvents.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::PointerState;
using engine::Vec2;
using input_test::FingerEvent;
using input_test::MouseButton;
using input_test::MouseMotion;

namespace {

// Keeps the list's own order, so the comparisons check order as well as membership.
std::vector<int> Ids(const Input& input) {
  std::vector<int> ids;
  for (const PointerState& p : input.pointers()) ids.push_back(p.id);
  return ids;
}

}  // namespace

TEST(PointerTest, MouseIsThePrimaryPointerAndLatchesItsButton) {
  Input input;
  // No pointer exists until the first event, so callers must expect null.
  EXPECT_EQ(input.primaryPointer(), nullptr);
  input.HandleEvent(MouseMotion(100, 200));
  ASSERT_NE(input.primaryPointer(), nullptr);
  EXPECT_TRUE(input.primaryPointer()->isMouse());
  EXPECT_FALSE(input.primaryPointer()->held);
  EXPECT_EQ(input.primaryPointer()->position, Vec2(100, 200));

  input.HandleEvent(MouseButton(110, 210, true, 0, SDL_BUTTON_RIGHT));
  EXPECT_FALSE(input.primaryPointer()->pressed) << "only the left button stands in for a finger";
  input.HandleEvent(MouseButton(120, 220, true));
  EXPECT_TRUE(input.primaryPointer()->pressed);
  EXPECT_TRUE(input.primaryPointer()->held);
  // A button event brings its own position, so a click moves the pointer without a motion event.
  EXPECT_EQ(input.primaryPointer()->position, Vec2(120, 220));
  input.EndOfFrame();
  EXPECT_FALSE(input.primaryPointer()->pressed);
  EXPECT_TRUE(input.primaryPointer()->held);
  input.HandleEvent(MouseButton(130, 230, false));
  EXPECT_TRUE(input.primaryPointer()->released);
  input.EndOfFrame();
  EXPECT_EQ(Ids(input), std::vector<int>{PointerState::kMouseId}) << "the mouse stays listed between clicks";
  EXPECT_FALSE(input.primaryPointer()->released);
}

TEST(PointerTest, FingersGetSmallIdsAndTheFirstOneStaysPrimary) {
  Input input;
  // The system's finger ids, 501 and 502, are replaced by the small ids 1 and 2.
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 501, 0.25f, 0.5f));
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 502, 0.75f, 0.5f));
  EXPECT_EQ(Ids(input), (std::vector<int>{1, 2}));
  ASSERT_NE(input.primaryPointer(), nullptr);
  EXPECT_EQ(input.primaryPointer()->id, 1);
  // Finger coordinates are fractions of the window: 0.25 * 1920 is 480 and 0.5 * 1080 is 540.
  EXPECT_EQ(input.primaryPointer()->position, Vec2(480, 540)) << "fingers are measured in window pixels";
  EXPECT_TRUE(input.touchAvailable());
  input.EndOfFrame();

  input.HandleEvent(FingerEvent(SDL_FINGERMOTION, 1, 502, 0.5f, 0.25f));
  EXPECT_EQ(input.FindPointer(2)->position, Vec2(960, 270));
  EXPECT_EQ(input.primaryPointer()->id, 1) << "another finger does not take over";
  input.HandleEvent(FingerEvent(SDL_FINGERUP, 1, 501, 0.3f, 0.5f));
  ASSERT_NE(input.FindPointer(1), nullptr) << "a lifted finger is listed for the frame it lifted in";
  EXPECT_TRUE(input.FindPointer(1)->released);
  // The lifting event also updates the position: 0.3 * 1920 is 576.
  EXPECT_EQ(input.FindPointer(1)->position, Vec2(576, 540));
  input.EndOfFrame();

  // Finger 1 is gone only now that the frame has ended, and the primary role passes to the finger
  // still down.
  EXPECT_EQ(Ids(input), std::vector<int>{2});
  EXPECT_EQ(input.primaryPointer()->id, 2);
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 503, 0.1f, 0.1f));
  // Id 1 is free again, but the new finger joins the end of the list, behind the one already down.
  EXPECT_EQ(Ids(input), (std::vector<int>{2, 1})) << "a new finger takes the lowest free id";
}

TEST(PointerTest, AFingerTappedInsideOneFrameIsSeenForThatFrame) {
  Input input;
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 7, 0.5f, 0.5f));
  input.HandleEvent(FingerEvent(SDL_FINGERUP, 1, 7, 0.5f, 0.5f));
  // The first touch is still listed and keeps id 1 until the frame ends, so this landing becomes a
  // second pointer with id 2, although the system id is 7 both times.
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 7, 0.1f, 0.1f));
  ASSERT_EQ(input.pointers().size(), 2u) << "the same system finger id coming back is a new touch";
  // The tap keeps both edges but is no longer held, so code looking for presses does not miss it.
  EXPECT_TRUE(input.pointers()[0].pressed && input.pointers()[0].released && !input.pointers()[0].held);
  EXPECT_TRUE(input.pointers()[1].pressed && input.pointers()[1].held);
  input.EndOfFrame();
  EXPECT_EQ(Ids(input), std::vector<int>{2});
}

TEST(PointerTest, TouchesAndTheMouseAreNotCountedTwice) {
  Input input;
  // A touch, with the mouse events SDL makes up from it.
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f));
  // SDL_TOUCH_MOUSEID marks mouse events that SDL made from a touch.
  input.HandleEvent(MouseMotion(960, 540, SDL_TOUCH_MOUSEID));
  input.HandleEvent(MouseButton(960, 540, true, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(Ids(input), std::vector<int>{1});
  input.HandleEvent(FingerEvent(SDL_FINGERUP, 3, 1, 0.5f, 0.5f));
  input.HandleEvent(MouseButton(960, 540, false, SDL_TOUCH_MOUSEID));
  input.EndOfFrame();
  // Had one of the made-up mouse events been accepted, the mouse would still be listed here after
  // the finger has gone.
  EXPECT_TRUE(input.pointers().empty());

  // A click, with the finger events SDL makes up from it.
  input.HandleEvent(MouseButton(40, 50, true));
  // SDL_MOUSE_TOUCHID is the mark for the opposite case, a touch made from the mouse.
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.02f, 0.05f));
  EXPECT_EQ(Ids(input), std::vector<int>{PointerState::kMouseId});
  EXPECT_TRUE(input.primaryPointer()->pressed);
}

TEST(PointerTest, AFingerIsPrimaryOverTheMouseAndTheMouseIsBackWhenItLifts) {
  Input input;
  input.HandleEvent(MouseMotion(5, 5));
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 9, 0.5f, 0.5f));
  // The mouse was seen first, so arrival order alone does not decide which pointer is primary.
  EXPECT_EQ(input.primaryPointer()->id, 1);
  input.HandleEvent(FingerEvent(SDL_FINGERUP, 1, 9, 0.5f, 0.5f));
  // The lifted finger stays listed until this call, so the mouse is checked only after it.
  input.EndOfFrame();
  EXPECT_TRUE(input.primaryPointer()->isMouse());
}
