/*
 * Sends made-up pointer states to a UiSystem and checks which buttons and pointer areas react.
 * Tests place elements in canvas units with y upwards; the helpers flip y into window pixels, and
 * the UiSystem maps them back through its layout before looking for the element hit. Press state
 * lives in the UiSystem and in the elements between calls, so the order of Down, Up and changes to
 * the scene matters in most tests. Listeners write to a local list that is compared at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/render/Button.h"
#include "engine/render/PointerArea.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiSystem.h"
#include "engine/render/UiText.h"

namespace {

using engine::PointerState;
using engine::Vec2;

// A headless-sized UI (canvas units = window pixels, y flipped) with no
// renderer: dispatch needs none.
class UiInputTest : public ::testing::Test {
 protected:
  UiInputTest() { canvas_.AddComponent<engine::UiCanvas>(); }

  // An image element; `rect` in canvas units, x/y = lower-left corner.
  engine::GameObject& AddImage(const char* name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    auto& object = runtime_.scene().CreateObject(name, parent != nullptr ? parent : &canvas_);
    auto& transform = object.AddComponent<engine::RectTransform>();
    transform.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    transform.setPivot({0.0f, 0.0f});
    // Positions are given in canvas units even for nested elements, but the anchored position
    // counts from the parent's lower-left corner. An element at x 150 in a parent at x 100 would
    // get 50.
    const engine::Rect parentRect = engine::RectTransform::ParentFrameOf(object).rect;
    transform.setAnchoredPosition({rect.x - parentRect.x, rect.y - parentRect.y});
    transform.setSizeDelta({rect.w, rect.h});
    object.AddComponent<engine::UiImage>();
    return object;
  }
  engine::Button& AddButton(const char* name, engine::Rect rect, std::vector<std::string>* log) {
    auto& button = AddImage(name, rect).AddComponent<engine::Button>();
    // Both captures are plain pointers, so the list must outlive the button's clicks and the name
    // must be a string literal or live as long.
    button.onClick().AddListener([log, name] { log->push_back(name); });
    return button;
  }

  // Window pixels of a canvas point in the 1920x1080 layout.
  static Vec2 Window(Vec2 canvas) { return {canvas.x, 1080.0f - canvas.y}; }
  // Down leaves the pointer held until a later Up with the same id, which allows changes in
  // between. Tap presses and releases within a single call, as a quick touch inside one frame
  // would.
  void Down(Vec2 canvas, int id = 0) { Send(Pointer(id, Window(canvas), true, false)); }
  void Up(Vec2 canvas, int id = 0) { Send(Pointer(id, Window(canvas), false, true)); }
  void Tap(Vec2 canvas, int id = 0) { Send(Pointer(id, Window(canvas), true, true)); }
  static PointerState Pointer(int id, Vec2 window, bool pressed, bool released) {
    PointerState pointer;
    pointer.id = id;
    pointer.position = window;
    pointer.pressed = pressed;
    // A pointer that goes down and up in the same frame is not held at the end of it.
    pointer.held = pressed && !released;
    pointer.released = released;
    return pointer;
  }
  void Send(const PointerState& pointer) { ui_.ProcessPointers(std::span(&pointer, 1)); }

  engine::CoreRuntime runtime_;
  engine::UiSystem ui_;
  // Initialised from runtime_, so it has to be declared after it.
  engine::GameObject& canvas_ = runtime_.scene().CreateObject("Canvas");
};

// The two ends of a click may differ in position but not in button. Of the four gestures, the
// first clicks A and the second B; the third and fourth start on A, end elsewhere and click
// nothing, not even the button they end on.
TEST_F(UiInputTest, AClickIsDownAndUpOnTheSameButton) {
  std::vector<std::string> clicks;
  AddButton("A", {100, 100, 200, 100}, &clicks);
  AddButton("B", {400, 100, 200, 100}, &clicks);
  Down({150, 150});
  EXPECT_TRUE(clicks.empty()) << "nothing on the way down";
  Up({160, 140});
  Tap({450, 150});
  Down({150, 150});
  Up({450, 150});  // slid off onto B
  Down({150, 150});
  Up({700, 700});  // released over nothing
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(UiInputTest, ChildrenOfAButtonClickIt) {
  std::vector<std::string> clicks;
  auto& button = AddButton("OK", {100, 100, 400, 100}, &clicks);
  auto& label = runtime_.scene().CreateObject("Label", &button.gameObject());
  // Stretched over its parent, the label covers the tapped point, so the press has to find its way
  // up to the button that owns it.
  label.AddComponent<engine::RectTransform>().Stretch();
  label.AddComponent<engine::UiText>().setText("はい");
  Tap({300, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
}

TEST_F(UiInputTest, NonInteractableButtonsIgnoreClicksAndLookDimmed) {
  std::vector<std::string> clicks;
  auto& button = AddButton("A", {100, 100, 200, 100}, &clicks);
  auto* image = button.gameObject().GetComponent<engine::UiImage>();
  button.setInteractable(false);
  EXPECT_EQ(image->stateTint(), engine::Button::kDisabledTint);
  Tap({150, 150});
  // Calling Click directly is refused as well, and the result says so.
  EXPECT_FALSE(button.Click());
  button.setInteractable(true);
  EXPECT_EQ(image->stateTint(), engine::Button::kNormalTint);
  Down({150, 150});
  EXPECT_EQ(image->stateTint(), engine::Button::kPressedTint);
  // Losing interactivity during a press cancels it: the release clicks nothing, and turning the
  // button on again afterwards does not bring the click back.
  button.setInteractable(false);
  Up({150, 150});
  button.setInteractable(true);
  // Disabling the component differs from making it non-interactable: clicks stop, but the dimmed
  // tint is not applied.
  button.setEnabled(false);
  Tap({150, 150});
  EXPECT_EQ(image->stateTint(), engine::Button::kNormalTint) << "a disabled button looks normal";
  EXPECT_TRUE(clicks.empty());
  button.setEnabled(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(UiInputTest, HandlersCanBeAddedRemovedAndReplaced) {
  auto& button = AddImage("A", {100, 100, 200, 100}).AddComponent<engine::Button>();
  std::vector<int> calls;
  // The returned handle identifies this one listener. Removing it succeeds once, and a second try
  // reports false and leaves the other listener in place.
  const auto first = button.onClick().AddListener([&] { calls.push_back(1); });
  button.onClick().AddListener([&] { calls.push_back(2); });
  Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "in the order added";
  EXPECT_TRUE(button.onClick().RemoveListener(first));
  EXPECT_FALSE(button.onClick().RemoveListener(first));
  Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  // SetListener drops the existing listeners, so the tap adds a single 3 and no further 2.
  button.onClick().SetListener([&] { calls.push_back(3); });
  Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
  // A handler that rewires its own button takes effect on the next click.
  button.onClick().SetListener([&] {
    // The handler is replaced while it runs. The first tap logs 4 alone and the second logs 5, so
    // a new listener must not join the click that installed it.
    calls.push_back(4);
    button.onClick().SetListener([&] { calls.push_back(5); });
  });
  Tap({150, 150});
  Tap({150, 150});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3, 4, 5}));
  button.onClick().RemoveAllListeners();
  Tap({150, 150});
  EXPECT_EQ(button.onClick().listenerCount(), 0u);
  EXPECT_EQ(calls.size(), 6u);
}

TEST_F(UiInputTest, TheTopmostElementTakesThePointer) {
  std::vector<std::string> clicks;
  // Front is created after Back and lies over its middle. The tap at 250 is inside both and goes
  // to Front; the one at 150 is inside Back alone.
  AddButton("Back", {100, 100, 400, 400}, &clicks);
  AddButton("Front", {200, 200, 100, 100}, &clicks);
  Tap({250, 250});
  Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
  // A plain image on top blocks what is under it, even when transparent.
  AddImage("Blocker", {0, 0, 1920, 1080}).GetComponent<engine::UiImage>()->setColor(engine::Color::Clear());
  Tap({250, 250});
  EXPECT_EQ(clicks.size(), 2u);
  // Raycast takes canvas units, not window pixels, so the point is not flipped.
  EXPECT_EQ(ui_.Raycast({250, 250})->gameObject().name(), "Blocker");
}

TEST_F(UiInputTest, CanvasesStackBySortingOrder) {
  std::vector<std::string> clicks;
  auto& overlay = runtime_.scene().CreateObject("Overlay");
  overlay.AddComponent<engine::UiCanvas>().setSortingOrder(10);
  auto& cover = AddImage("Cover", {0, 0, 1920, 1080}, &overlay);
  // Creation order decides within a canvas, while between canvases the sorting order comes first.
  // Cover therefore still blocks this later button until it stops being a raycast target.
  AddButton("Under", {100, 100, 200, 200}, &clicks);  // created later, on the lower canvas
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  cover.GetComponent<engine::UiImage>()->setRaycastTarget(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
}

TEST_F(UiInputTest, HiddenElementsTakeNoInput) {
  std::vector<std::string> clicks;
  auto& window = AddImage("Window", {0, 0, 1000, 1000});
  auto& button = AddImage("Button", {100, 100, 200, 100}, &window).AddComponent<engine::Button>();
  button.onClick().AddListener([&] { clicks.push_back("Button"); });
  AddButton("Behind", {100, 600, 200, 100}, &clicks);
  auto& front = AddImage("Front", {100, 600, 200, 100});
  // Deactivating the window hides its child button too, so nothing is left at (150, 150). Behind
  // and Front share one rectangle, and Front, created later, takes the pointer until it is hidden.
  window.SetActive(false);
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(ui_.Raycast({150, 150}), nullptr);
  front.SetActive(false);
  Tap({150, 650});
  EXPECT_EQ(clicks, std::vector<std::string>{"Behind"}) << "a hidden element no longer blocks";
  window.SetActive(true);
  Down({150, 150});
  // The press began on a visible button, but hiding it before the release drops the click, so the
  // count stays at the one from Behind.
  window.SetActive(false);
  Up({150, 150});
  EXPECT_EQ(clicks.size(), 1u) << "hidden between down and up";
}

TEST_F(UiInputTest, CanvasGroupsCanStopPointers) {
  std::vector<std::string> clicks;
  // The group sits on the panel and not on the button: switching off raycasts must reach the
  // children below it.
  auto& panel = AddImage("Panel", {0, 0, 1000, 1000});
  auto& group = panel.AddComponent<engine::UiCanvasGroup>();
  auto& button = AddImage("Button", {100, 100, 200, 100}, &panel).AddComponent<engine::Button>();
  button.onClick().AddListener([&] { clicks.push_back("Button"); });
  group.setBlocksRaycasts(false);
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  group.setBlocksRaycasts(true);
  Tap({150, 150});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInputTest, PointerAreasReportDownAndUpWithIdAndPosition) {
  auto& area = AddImage("Stick", {0, 0, 600, 600}).AddComponent<engine::PointerArea>();
  std::vector<std::string> events;
  const auto record = [&](const char* what) {
    return [&events, what](const engine::PointerEvent& e) {
      // Coordinates are cut to whole numbers to give short strings to compare; the positions used
      // are whole already.
      events.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                       std::to_string(static_cast<int>(e.canvasPosition.x)) + "," +
                       std::to_string(static_cast<int>(e.canvasPosition.y)));
    };
  };
  area.onPointerDown().AddListener(record("down"));
  area.onPointerUp().AddListener(record("up"));
  Down({100, 200}, 3);
  Down({300, 300}, 5);
  // Two fingers are down at once, and the count follows each pointer id separately. Releasing 3
  // leaves 5 pressed, and pointer 6, which never pressed the area, does not change it.
  EXPECT_EQ(area.pressCount(), 2);
  Up({1500, 900}, 3);    // released far outside: still reported
  Down({1500, 900}, 6);  // pressed outside: nothing
  Up({1500, 900}, 6);
  Up({310, 320}, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"down 3 100,200", "down 5 300,300", "up 3 1500,900", "up 5 310,320"}));
  EXPECT_EQ(area.pressCount(), 0);
  // This press adds the fifth event. The release comes after the area is hidden and adds none.
  Down({100, 100}, 1);
  area.gameObject().SetActive(false);
  Up({100, 100}, 1);
  EXPECT_EQ(events.size(), 5u) << "a hidden area hears no release";
}

TEST_F(UiInputTest, PointersInTheBarsOfALetterboxedWindowHitNothing) {
  std::vector<std::string> clicks;
  AddButton("Full", {0, 0, 1920, 1080}, &clicks);
  ui_.SetLayout(engine::FrameLayout::ForOutput(1000, 1000));  // picture at y 230..770
  // The Window helper assumes a 1920x1080 window, so this test sends window pixels directly. A y
  // of 100 lies in the bar above the picture, while 500 is inside it.
  const auto tapWindow = [&](Vec2 window) { Send(Pointer(0, window, true, true)); };
  tapWindow({500, 100});
  EXPECT_TRUE(clicks.empty());
  tapWindow({500, 500});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(ui_.Raycast(ui_.layout().WindowToCanvas({25.0f, 765.0f}))->gameObject().name(), "Full");
}

}  // namespace
