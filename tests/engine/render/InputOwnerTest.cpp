/*
 * Checks who may read the keys and the pointer while windows come and go above a fixed control.
 * The fixture builds a HUD button and two overlay windows that start inactive; a test activates or
 * closes them, runs a step, then asks the static queries of InputOwner or clicks the HUD button
 * and looks at what its listener recorded. The answers follow the owner taken during a step, so a
 * window opened or closed between steps shows in them only after the next one. Passing nullptr
 * asks on behalf of the flow, which sits in no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"

namespace {

using Leaves = engine::UiOverlay::Leaves;

// A screen's fixed control (a HUD button, in no window), a window below
// and a window above it, each with a reader object inside.
class InputOwnerTest : public ::testing::Test {
 protected:
  InputOwnerTest() {
    world_.runtime().AddParticipant(owner_);
    world_.runtime().AddParticipant(participant_);
    world_.runtime().AddParticipant(input_);
    engine::GameObject& hud = MakeCanvas("Hud", 0);
    hudButton_ = &MakeButton(hud, "HudButton", {200.0f, 200.0f});
    below_ = &MakeCanvas("Below", 10);
    below_->AddComponent<engine::UiOverlay>();
    belowReader_ = &world_.scene().CreateObject("BelowReader", below_);
    above_ = &MakeCanvas("Above", 20);
    above_->AddComponent<engine::UiOverlay>();
    aboveReader_ = &world_.scene().CreateObject("AboveReader", above_);
    MakeButton(*above_, "AboveButton", {960.0f, 540.0f});
    // Both windows were built active, so they are switched off here, before any step has run; each
    // test then decides when one comes up.
    below_->SetActive(false);
    above_->SetActive(false);
  }
  // The participants are members declared after world_, so they are destroyed before the runtime
  // is. They have to be taken out of it here, while they still exist.
  ~InputOwnerTest() override {
    world_.runtime().RemoveParticipant(input_);
    world_.runtime().RemoveParticipant(participant_);
    world_.runtime().RemoveParticipant(owner_);
  }

  engine::GameObject& MakeCanvas(const std::string& name, int order) {
    engine::GameObject& canvas = world_.scene().CreateObject(name);
    canvas.AddComponent<engine::UiCanvas>().setSortingOrder(order);
    return canvas;
  }
  // Both anchors sit at the canvas's lower left corner, which makes the anchored position a plain
  // canvas coordinate: centre (200, 200) with size 200x100 covers x 100..300 and y 150..250. The
  // listener captures the name by value because the parameter is gone by the time a click arrives.
  engine::GameObject& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 centre) {
    engine::GameObject& object = world_.scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setAnchoredPosition(centre);
    rect.setSizeDelta({200.0f, 100.0f});
    object.AddComponent<engine::UiImage>().setColor({0.2f, 0.2f, 0.6f, 1.0f});
    object.AddComponent<engine::Button>().onClick().AddListener([this, name] { clicked_.push_back(name); });
    return object;
  }
  void Step() { world_.runtime().StepFrame(1.0f / 60.0f); }
  // A click on the HUD button (canvas y up, window y down).
  void ClickHud() {
    // Canvas y 200 becomes window y 1080 - 200 = 880. Press and release get a step each, so one
    // frame sees the button down and the next sees it up.
    input_.InjectMouseButton(true, {200.0f, 1080.0f - 200.0f});
    Step();
    input_.InjectMouseButton(false, {200.0f, 1080.0f - 200.0f});
    Step();
  }

  // Declared first because participant_ takes its window and renderer while being constructed.
  render_test::RenderWorld world_;
  engine::Input input_;
  // Bound to input_, so it must be declared after it; it then ends before input_ is destroyed.
  engine::ServiceScope<engine::Input> inputScope_{input_};
  engine::InputOwner owner_;
  engine::RenderParticipant participant_{world_.window(), world_.renderer()};
  engine::GameObject* hudButton_ = nullptr;
  engine::GameObject* below_ = nullptr;
  engine::GameObject* belowReader_ = nullptr;
  engine::GameObject* above_ = nullptr;
  engine::GameObject* aboveReader_ = nullptr;
  std::vector<std::string> clicked_;
};

TEST_F(InputOwnerTest, WithNoWindowShownTheFlowAndTheFixedControlsOwnEverything) {
  Step();
  EXPECT_EQ(owner_.owner(), nullptr);
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(nullptr));
  EXPECT_TRUE(engine::InputOwner::PointerBelongsTo(hudButton_));
  ClickHud();
  EXPECT_EQ(clicked_, std::vector<std::string>{"HudButton"});
}

// With Leaves::Pointer, for example, the reader in the top window has both keys and pointer, the
// flow has the pointer but no keys, and the HUD button hears its click. The lower window gets
// nothing in any of the cases, whatever the top one leaves.
TEST_F(InputOwnerTest, TheTopmostWindowOwnsWhatItLeavesNobodyElse) {
  struct Case {
    Leaves leaves;
    bool flowKeys;
    bool flowPointer;
  };
  // All cases run on one fixture, so the click record is emptied on each pass and the new setting
  // is followed by a step before anything is asked.
  for (const Case& c : {Case{Leaves::Nothing, false, false}, Case{Leaves::Pointer, false, true},
                        Case{Leaves::KeysAndPointer, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.leaves));
    clicked_.clear();
    above_->GetComponent<engine::UiOverlay>()->setLeaves(c.leaves);
    below_->SetActive(true);
    above_->SetActive(true);
    Step();
    EXPECT_TRUE(engine::InputOwner::KeysBelongTo(aboveReader_));
    EXPECT_TRUE(engine::InputOwner::PointerBelongsTo(aboveReader_));
    EXPECT_FALSE(engine::InputOwner::KeysBelongTo(belowReader_)) << "a window beneath gets nothing";
    EXPECT_FALSE(engine::InputOwner::PointerBelongsTo(belowReader_));
    EXPECT_EQ(engine::InputOwner::KeysBelongTo(nullptr), c.flowKeys);
    EXPECT_EQ(engine::InputOwner::PointerBelongsTo(nullptr), c.flowPointer);
    ClickHud();
    EXPECT_EQ(clicked_.size(), c.flowPointer ? 1u : 0u) << "a fixed control takes a click only when left the pointer";
  }
}

// Each change is asked about twice: before the next step, when the old owner must still answer,
// and after it, when the new one must.
TEST_F(InputOwnerTest, TheOwnerHoldsForTheWholeStepItWasTakenIn) {
  Step();
  above_->SetActive(true);  // opened during a step
  EXPECT_FALSE(engine::InputOwner::KeysBelongTo(aboveReader_)) << "a window reads nothing of the step it opened in";
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(nullptr));
  Step();
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(aboveReader_));
  above_->SetActive(false);  // closed during a step
  EXPECT_FALSE(engine::InputOwner::KeysBelongTo(nullptr)) << "the keys of the step it closed in stay with it";
  Step();
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(nullptr));
}

}  // namespace
