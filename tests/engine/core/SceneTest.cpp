/*
 * Covers what the scene and its manager promise about objects: which survive a scene change, how
 * they are found by name, path or component type, and how parents affect them. Scenes are
 * registered as builder functions and filled when loaded. LoadSceneNow acts at once, while
 * LoadScene waits for the end of the frame, so a frame must be stepped before its result is
 * visible.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"

using engine::CoreRuntime;
using engine::GameObject;
using engine::Scene;
using test_core::Recorder;

namespace {

// The two marker types are empty and differ only in type, which is all that a search by component
// needs.
struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

}  // namespace

TEST(SceneManagerTest, LoadReplacesObjectsButKeepsPersistentOnes) {
  CoreRuntime runtime;
  std::vector<std::string> journal;
  runtime.scenes().Register("One", [&](Scene& scene) {
    // Created by the first scene but marked to stay, so it must still be found after the second
    // one replaces it.
    scene.CreateObject("Keeper").DontDestroyOnLoad();
    scene.CreateObject("OneOnly").AddComponent<Recorder>(journal, "one");
  });
  runtime.scenes().Register("Two", [](Scene& scene) { scene.CreateObject("TwoOnly"); });

  ASSERT_TRUE(runtime.scenes().LoadSceneNow("One"));
  EXPECT_EQ(runtime.scenes().activeSceneName(), "One");
  // True only means that the request was accepted; the old objects stay until the frame ends.
  ASSERT_TRUE(runtime.scenes().LoadScene("Two"));
  EXPECT_NE(runtime.scene().FindObject("OneOnly"), nullptr) << "load waits for the end of the frame";
  runtime.StepFrame();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Two");
  EXPECT_EQ(runtime.scene().FindObject("OneOnly"), nullptr);
  EXPECT_NE(runtime.scene().FindObject("Keeper"), nullptr);
  EXPECT_NE(runtime.scene().FindObject("TwoOnly"), nullptr);
  // The replaced object gets its normal teardown, not just a silent removal.
  EXPECT_EQ(journal.back(), "one.OnDestroy");
}

TEST(SceneManagerTest, UnknownSceneIsRefusedWithAMessage) {
  CoreRuntime runtime;
  engine::LogCapture log;
  runtime.scenes().Register("Title", [](Scene& scene) { scene.CreateObject("Logo"); });
  runtime.scenes().LoadSceneNow("Title");
  EXPECT_FALSE(runtime.scenes().LoadScene("Nowhere"));
  // A request that was queued despite the refusal would take effect in this frame and replace the
  // title scene.
  runtime.StepFrame();
  EXPECT_EQ(runtime.scenes().activeSceneName(), "Title");
  EXPECT_TRUE(log.Contains("no scene named \"Nowhere\""));
}

TEST(SceneTest, FindObjectOfTypeReturnsFirstActiveInCreationOrder) {
  CoreRuntime runtime;
  Scene& scene = runtime.scene();
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  GameObject& first = scene.CreateObject("First");
  auto& firstMarker = first.AddComponent<Marker>();
  scene.CreateObject("Second").AddComponent<Marker>();
  scene.CreateObject("Other").AddComponent<OtherMarker>();

  // The hidden object was created first but is inactive, so the search passes over it.
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), &firstMarker);
  // Counts the two active markers; passing true adds the hidden one. The other marker type is in
  // neither count.
  EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 3u);
}

TEST(SceneTest, ChildPathsAndComponentsInChildren) {
  CoreRuntime runtime;
  Scene& scene = runtime.scene();
  GameObject& root = scene.CreateObject("Window");
  GameObject& body = scene.CreateObject("Body", &root);
  GameObject& button = scene.CreateObject("OK", &body);
  button.AddComponent<Marker>();
  // Paths are relative to the object asked, with a slash between levels. A missing step gives
  // null.
  EXPECT_EQ(root.Find("Body/OK"), &button);
  EXPECT_EQ(root.Find("Body/Missing"), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Marker>(), nullptr);
  body.SetActive(false);
  // The button's own switch is still on, but its inactive parent hides it from the search unless
  // inactive objects are asked for.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
}

TEST(SceneTest, AnObjectCannotBecomeItsOwnAncestor) {
  CoreRuntime runtime;
  engine::LogCapture log;
  GameObject& root = runtime.scene().CreateObject("Root");
  GameObject& child = runtime.scene().CreateObject("Child", &root);
  GameObject& grandchild = runtime.scene().CreateObject("Grandchild", &child);
  // Tries a descendant first and then the object itself. Either link would close a circle that
  // walks up the parents could not leave.
  root.SetParent(&grandchild);
  root.SetParent(&root);
  // Both requests leave the hierarchy as it was, and each one logs its own message.
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_EQ(log.Count("cannot become a child"), 2u);
}

TEST(SceneTest, ReparentingKeepsWorldPositionAndFollowsParentActivity) {
  CoreRuntime runtime;
  Scene& scene = runtime.scene();
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().setLocalPosition({10, 5, 1});
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("Child");
  child.transform().setPosition({12, 7, 2});
  child.SetParent(&parent);
  // The local position is worked out anew so the child stays put in the world: (12, 7, 2) less
  // (10, 5, 1) is (2, 2, 1).
  EXPECT_EQ(child.transform().localPosition(), engine::Vec3(2, 2, 1));
  EXPECT_EQ(child.transform().position(), engine::Vec3(12, 7, 2));
  // The child was active until it came under an inactive parent.
  EXPECT_FALSE(child.activeInHierarchy());
}
