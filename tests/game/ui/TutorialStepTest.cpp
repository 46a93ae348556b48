/*
 * Plays tutorials through whole frames on a headless screen and checks which pages and backdrop
 * are left showing. The fixture hands four controllers and a backdrop object to a TutorialManager.
 * A test then calls Play, steps a frame without input, and sends touches or key taps that the
 * running tutorial picks up in its own Update. Results are read back from the active flags of the
 * page objects and from counters set in the end callbacks. The order in which the objects are made
 * matters, because one test relies on the opener updating before the tutorials.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/utility/InputManager.h"

namespace {

using App::scripts::Tutorial::TutorialController;
using App::scripts::Tutorial::TutorialManager;
using Tutorial = TutorialManager::Tutorial;

// Plays Tutorial00 when the screen is touched, as the message window does
// after a riddle sheet. Made before the tutorials, so that in the frame of the
// touch their Update runs after it.
class OpenOnTouch : public engine::Component {
 public:
  void Update() override {
    if (Assets::Brindle::Input::InputManager::IsTouch()) TutorialManager::I()->Play(Tutorial::Tutorial00, onEnd);
  }
  std::function<void()> onEnd;
};

// Four tutorials of 1, 3, 2 and 1 pages over a backdrop, as the game builds them.
class TutorialStepTest : public ::testing::Test {
 protected:
  TutorialStepTest() {
    engine::Scene& scene = screen_.scene();
    engine::Scene::ConstructionBatch batch(scene);
    opener_ = &scene.CreateObject("Opener").AddComponent<OpenOnTouch>();
    // Off by default, so touches in the other tests do not start Tutorial00; its onEnd is empty
    // until the one test that enables it sets it.
    opener_->setEnabled(false);
    fade_ = &scene.CreateObject("TutorialFade");
    fade_->SetActive(false);
    // The position in the list is the tutorial's number: Tutorial01 has 3 pages and Tutorial02 has
    // 2.
    const std::vector<int> pages{1, 3, 2, 1};
    for (std::size_t t = 0; t < pages.size(); ++t) {
      engine::GameObject& tutorial = scene.CreateObject("Tutorial0" + std::to_string(t));
      for (int p = 0; p < pages[t]; ++p) {
        scene.CreateObject("Page" + std::to_string(p), &tutorial).SetActive(false);
      }
      controllers_.push_back(&tutorial.AddComponent<TutorialController>());
      // Both the pages and their parent start inactive, so a page counts as shown only once the
      // parent and the page itself have been switched on.
      tutorial.SetActive(false);
    }
    manager_ = &scene.CreateObject("TutorialManager").AddComponent<TutorialManager>();
    manager_->Setup(*fade_, controllers_);
  }

  // One flag per page in child order. It reads activeInHierarchy, so a page left on under a
  // switched-off tutorial counts as not shown.
  std::vector<bool> ShownPages(int tutorial) const {
    std::vector<bool> shown;
    for (engine::GameObject* page : controllers_[tutorial]->gameObject().children()) {
      shown.push_back(page->activeInHierarchy());
    }
    return shown;
  }

  // The middle of the 1920x1080 canvas. The click runs two frames, press and release, so its
  // effects can be checked as soon as it returns.
  void Touch() { screen_.ClickCanvas({960.0f, 540.0f}); }

  ui_test::UiScreen screen_;
  engine::GameObject* fade_ = nullptr;
  std::vector<TutorialController*> controllers_;
  TutorialManager* manager_ = nullptr;
  OpenOnTouch* opener_ = nullptr;
};

TEST_F(TutorialStepTest, ThreePagesTakeThreeTouchesAndTheThirdEndsIt) {
  int ended = 0;
  manager_->Play(Tutorial::Tutorial01, [&] { ++ended; });
  screen_.Step();
  EXPECT_EQ(ShownPages(1), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(fade_->activeSelf());

  Touch();
  EXPECT_EQ(ShownPages(1), (std::vector<bool>{false, true, false}));
  Touch();
  EXPECT_EQ(ShownPages(1), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(ended, 0);
  Touch();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(controllers_[1]->gameObject().activeSelf());
  EXPECT_FALSE(fade_->activeSelf());
  Touch();
  EXPECT_EQ(ended, 1) << "an ended tutorial takes no more touches";
}

TEST_F(TutorialStepTest, AOnePageTutorialEndsOnTheFirstTouchAndTheBackdropGoesOffAfterOnEnd) {
  bool fadeDuringOnEnd = false;
  // The flag starts false, so the check below fails both when the backdrop is already off and when
  // the callback never runs.
  manager_->Play(Tutorial::Tutorial00, [&] { fadeDuringOnEnd = fade_->activeSelf(); });
  screen_.Step();
  Touch();
  EXPECT_TRUE(fadeDuringOnEnd);
  EXPECT_FALSE(fade_->activeSelf());
}

TEST_F(TutorialStepTest, ThePressThatStartsATutorialDoesNotTurnItsFirstPage) {
  // Seen once already, so its Update runs in the very frame it is shown again.
  manager_->Play(Tutorial::Tutorial00, [] {});
  screen_.Step();
  Touch();
  int ended = 0;
  // In the press frame the opener updates first and plays Tutorial00, then the tutorial's own
  // Update sees the same press. With a single page, taking that press would end it at once, giving
  // ended == 1 and no page shown.
  opener_->onEnd = [&] { ++ended; };
  opener_->setEnabled(true);
  Touch();
  opener_->setEnabled(false);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(ShownPages(0), std::vector<bool>{true});
}

TEST_F(TutorialStepTest, KeysTurnPagesLikeATouch) {
  manager_->Play(Tutorial::Tutorial02, [] {});
  screen_.Step();
  screen_.TapKey(engine::Key::Return);
  EXPECT_EQ(ShownPages(2), (std::vector<bool>{false, true}));
  screen_.TapKey(engine::Key::Space);
  EXPECT_FALSE(manager_->IsPlaying());
}

TEST_F(TutorialStepTest, ReplayingStartsAgainAtTheFirstPage) {
  manager_->Play(Tutorial::Tutorial01, [] {});
  screen_.Step();
  // Leaves the tutorial unfinished on its second page, so the second Play interrupts a running one
  // and has to go back from {false, true, false}.
  Touch();
  manager_->Play(Tutorial::Tutorial01, [] {});
  screen_.Step();
  EXPECT_EQ(ShownPages(1), (std::vector<bool>{true, false, false}));
}

TEST_F(TutorialStepTest, AnEndThatStartsTheNextTutorialKeepsTheBackdrop) {
  // The inner Play runs inside the first tutorial's end callback, before the backdrop would go
  // off. If the manager switched it off regardless after the callback, Tutorial03 would show
  // without one.
  manager_->Play(Tutorial::Tutorial00, [&] { manager_->Play(Tutorial::Tutorial03, [] {}); });
  screen_.Step();
  Touch();
  EXPECT_TRUE(fade_->activeSelf());
  EXPECT_EQ(ShownPages(3), std::vector<bool>{true});
}

}  // namespace
