/*
 * Pins down when components get their lifecycle calls and in which order. Most tests attach
 * recorders that write into the fixture's journal, change the scene or step frames, and compare
 * the journal with an exact list. Awake and OnEnable come as soon as an active object gets a
 * component, or once a prefab is built; Start waits for a frame. Later tests cover destruction and
 * delayed calls, which count scaled time.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/CoreRuntime.h"

using engine::CoreRuntime;
using engine::GameObject;
using test_core::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the runtime: its teardown still records OnDestroy
  CoreRuntime runtime;
};

TEST_F(LifecycleTest, CallsRunInOrderAndStartPrecedesFirstUpdate) {
  GameObject& object = runtime.scene().CreateObject("A");
  object.AddComponent<Recorder>(journal, "a");
  // Both calls happen inside AddComponent, before a frame is stepped. Start waits for the first
  // frame and is not repeated in the second.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  runtime.StepFrame();
  runtime.StepFrame();
  EXPECT_EQ(journal,
            (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, PrefabComponentsWakeAfterTheWholePrefabIsBuilt) {
  bool siblingExistedAtAwake = false;
  struct Probe : engine::Component {
    // Points at a local of the test. It is used only in Awake, which runs before Instantiate
    // returns.
    bool* seen;
    explicit Probe(bool* s) : seen(s) {}
    // The child is created after this component is added, so finding it proves that waking waited
    // for the builder to finish.
    void Awake() override { *seen = gameObject().Find("Child") != nullptr; }
  };
  runtime.scene().Instantiate(
      [&](GameObject& root) {
        root.AddComponent<Probe>(&siblingExistedAtAwake);
        runtime.scene().CreateObject("Child", &root);
      },
      "Root");
  EXPECT_TRUE(siblingExistedAtAwake);
}

TEST_F(LifecycleTest, APrefabBuiltFromAwakeWakesOnlyItsOwnObjects) {
  struct Spawner : engine::Component {
    Journal* journal;
    explicit Spawner(Journal* j) : journal(j) {}
    void Awake() override {
      journal->push_back("spawner.Awake begins");
      // This inner prefab is built while the outer one is still waking up. Its own object must
      // wake before the call returns, but the outer prefab's sibling must stay queued.
      gameObject().scene().Instantiate([this](GameObject& child) { child.AddComponent<Recorder>(*journal, "child"); },
                                       "Child");
      journal->push_back("spawner.Awake ends");
    }
  };
  runtime.scene().Instantiate(
      [&](GameObject& root) {
        root.AddComponent<Spawner>(&journal);
        root.AddComponent<Recorder>(journal, "sibling");
      },
      "Root");
  // The child's calls lie between the spawner's two entries and the sibling's come after them.
  // Waking everything queued at that point would put the sibling too early.
  EXPECT_EQ(journal, (Journal{"spawner.Awake begins", "child.Awake", "child.OnEnable", "spawner.Awake ends",
                              "sibling.Awake", "sibling.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilFirstActivation) {
  GameObject& parent = runtime.scene().CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = runtime.scene().CreateObject("Child", &parent);
  // The child itself was never switched off; its inactive parent is enough to hold back Awake.
  child.AddComponent<Recorder>(journal, "c");
  runtime.StepFrame();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  // Activating the parent wakes the child at once, without waiting for a frame.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
  runtime.StepFrame();
  EXPECT_EQ(journal.back(), "c.LateUpdate");
}

TEST_F(LifecycleTest, DeactivationStopsUpdatesAndCallsOnDisableOnce) {
  GameObject& object = runtime.scene().CreateObject("A");
  object.AddComponent<Recorder>(journal, "a");
  runtime.StepFrame();
  journal.clear();
  object.SetActive(false);
  // The object is already inactive, so this second call must not add another OnDisable.
  object.SetActive(false);
  runtime.StepFrame();
  EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
  object.SetActive(true);
  runtime.StepFrame();
  // Awake and Start belong to the first activation and do not come again; OnEnable does.
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButObjectStaysActive) {
  GameObject& object = runtime.scene().CreateObject("A");
  auto& recorder = object.AddComponent<Recorder>(journal, "a");
  runtime.StepFrame();
  journal.clear();
  recorder.setEnabled(false);
  runtime.StepFrame();
  // OnDisable comes from the switch itself, and the frame that follows adds no Update or
  // LateUpdate.
  EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
  EXPECT_TRUE(object.activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    Journal* journal;
    bool done = false;
    explicit Spawner(Journal* j) : journal(j) {}
    void Update() override {
      // Without this flag each frame would spawn another object and the journal would keep
      // growing.
      if (done) return;
      done = true;
      gameObject().scene().CreateObject("Spawned").AddComponent<Recorder>(*journal, "s");
    }
  };
  runtime.scene().CreateObject("Spawner").AddComponent<Spawner>(&journal);
  runtime.StepFrame();
  // The new component wakes during the running frame but gets no Start, Update or LateUpdate until
  // the next one.
  EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
  runtime.StepFrame();
  EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyActsAtOnceAndFreesAtEndOfFrame) {
  GameObject& parent = runtime.scene().CreateObject("Parent");
  parent.AddComponent<Recorder>(journal, "p");
  GameObject& child = runtime.scene().CreateObject("Child", &parent);
  child.AddComponent<Recorder>(journal, "c");
  auto watch = child.weakRef();
  journal.clear();

  runtime.scene().Destroy(parent);
  // Children go before their parent, and on each object OnDisable comes before OnDestroy.
  EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  // The weak reference and both searches give up the object at once, although it is only freed at
  // the end of the frame.
  EXPECT_FALSE(watch);
  EXPECT_EQ(runtime.scene().FindObject("Child"), nullptr);
  EXPECT_EQ(runtime.scene().FindObjectOfType<Recorder>(), nullptr);
  runtime.StepFrame();
  EXPECT_EQ(runtime.scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  GameObject& object = runtime.scene().CreateObject("A");
  runtime.scene().Destroy(object, 0.5f);
  auto watch = object.weakRef();
  // 29 frames are 0.483 s, just short of the delay.
  for (int frame = 0; frame < 29; ++frame) runtime.StepFrame(1.0 / 60.0);
  EXPECT_TRUE(watch);
  runtime.StepFrame(1.0 / 60.0);
  // Thirty steps of 1/60 s may add up to slightly less than 0.5, so one frame is added to be sure
  // of passing it.
  runtime.StepFrame(1.0 / 60.0);
  EXPECT_FALSE(watch);
}

TEST_F(LifecycleTest, DelayedCallRunsOnceAndIsDroppedWithItsComponent) {
  GameObject& a = runtime.scene().CreateObject("A");
  GameObject& b = runtime.scene().CreateObject("B");
  auto& ca = a.AddComponent<Recorder>(journal, "a");
  auto& cb = b.AddComponent<Recorder>(journal, "b");
  int aCalls = 0;
  int bCalls = 0;
  ca.Invoke([&] { ++aCalls; }, 0.1f);
  cb.Invoke([&] { ++bCalls; }, 0.1f);
  // Destroyed before its 0.1 s are up, so the pending call has to go with it.
  runtime.scene().Destroy(b);
  // 20 frames are 0.33 s, three times the delay, so a call that repeated itself would show in the
  // count.
  for (int frame = 0; frame < 20; ++frame) runtime.StepFrame(1.0 / 60.0);
  EXPECT_EQ(aCalls, 1);
  EXPECT_EQ(bCalls, 0);
}

TEST_F(LifecycleTest, DelayedCallsHonourTimeScale) {
  auto& c = runtime.scene().CreateObject("A").AddComponent<Recorder>(journal, "a");
  int calls = 0;
  c.Invoke([&] { ++calls; }, 1.0f);
  runtime.clock().setTimeScale(0.0f);
  // Two seconds of frames with time standing still must not bring the call closer.
  for (int frame = 0; frame < 120; ++frame) runtime.StepFrame(1.0 / 60.0);
  EXPECT_EQ(calls, 0);
  runtime.clock().setTimeScale(1.0f);
  // The full second is still to come: 60 frames, and one more against rounding.
  for (int frame = 0; frame < 61; ++frame) runtime.StepFrame(1.0 / 60.0);
  EXPECT_EQ(calls, 1);
}
