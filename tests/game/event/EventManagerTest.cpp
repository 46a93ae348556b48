/*
 * Checks how EventManager passes a request on to the controllers in its list. Three recording
 * controllers and one real EventController03 are placed in that list in event order; Play picks
 * one of them, while ForceSet goes by each controller's flag. The recorders count the calls and
 * keep the end callback, so a test decides itself when an event is over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "game/event/EventController03.h"
#include "game/event/EventManager.h"

namespace {

using App::scripts::Event::EventControllerBase;
using App::scripts::Event::EventManager;
using Define::Flag;
using Event = EventManager::Event;

// A controller that records what it was asked.
class Recorder : public EventControllerBase {
 public:
  explicit Recorder(Flag flag) : flag_(flag) {}
  // Keeps the callback instead of calling it, which leaves the event running until the test calls
  // ended().
  void Play(std::function<void()> onEnd) override {
    ++plays;
    ended = std::move(onEnd);
  }
  void ForceSet() override { ++forceSets; }
  Flag GetEventFlag() const override { return flag_; }

  int plays = 0;
  int forceSets = 0;
  std::function<void()> ended;

 private:
  Flag flag_;
};

class EventManagerTest : public ::testing::Test {
 protected:
  EventManagerTest() {
    engine::GameObject& object = runtime.scene().CreateObject("EventManager");
    manager = &object.AddComponent<EventManager>();
    for (const Flag flag : {Flag::Event00, Flag::Event01, Flag::Event02}) {
      recorders.push_back(&runtime.scene().CreateObject("Controller", &object).AddComponent<Recorder>(flag));
    }
    empty = &runtime.scene()
                 .CreateObject("EventController03", &object)
                 .AddComponent<App::scripts::Event::EventController03>();
    // The position in the list decides which event a controller plays: Event01 reaches
    // recorders[1], Event03 the fourth entry.
    manager->SetControllerList({recorders[0], recorders[1], recorders[2], empty});
  }

  std::vector<int> ForceSets() const {
    std::vector<int> counts;
    for (const Recorder* recorder : recorders) counts.push_back(recorder->forceSets);
    return counts;
  }

  // Owns the scene in which the controllers live; the pointers below only refer to them.
  engine::CoreRuntime runtime;
  EventManager* manager = nullptr;
  std::vector<Recorder*> recorders;
  App::scripts::Event::EventController03* empty = nullptr;
};

TEST_F(EventManagerTest, PlayHandsTheEventToItsOwnController) {
  bool ended = false;
  manager->Play(Event::Event01, [&ended] { ended = true; });
  EXPECT_EQ(recorders[0]->plays, 0);
  EXPECT_EQ(recorders[1]->plays, 1);
  EXPECT_EQ(recorders[2]->plays, 0);
  EXPECT_FALSE(ended);
  // Calling the stored callback shows that the recorder was given the caller's own callback.
  recorders[1]->ended();
  EXPECT_TRUE(ended);
}

TEST_F(EventManagerTest, TheCastlesEmptyEventEndsBeforePlayReturns) {
  bool ended = false;
  manager->Play(Event::Event03, [&ended] { ended = true; });
  EXPECT_TRUE(ended);
}

TEST_F(EventManagerTest, ForceSetStandsOnlyTheEventsWhoseFlagsAreListed) {
  const std::vector<std::pair<std::vector<Flag>, std::vector<int>>> cases = {
      {{}, {0, 0, 0}},
      {{Flag::Event00}, {1, 0, 0}},
      {{Flag::Event02}, {0, 0, 1}},
      {{Flag::Event01, Flag::Event00, Flag::Rock00_DelRock}, {1, 1, 0}},
      // The empty event has no flag: None in the list asks nothing of it.
      {{Flag::None, Flag::Event03}, {0, 0, 0}},
  };
  for (const auto& [flags, expected] : cases) {
    // The recorders are shared by all rows, so the counts start again at zero. Without this the
    // fourth row would read {2, 1, 1} instead of {1, 1, 0}.
    for (Recorder* recorder : recorders) recorder->forceSets = 0;
    manager->ForceSet(flags);
    EXPECT_EQ(ForceSets(), expected) << flags.size() << " flags";
  }
}

TEST_F(EventManagerTest, AnEventWithoutItsControllerIsAProgrammingError) {
  // The shorter list gives both ways of lacking a controller: Event01 finds a null entry, Event02
  // lies past the end.
  manager->SetControllerList({recorders[0], nullptr});
  EXPECT_THROW(manager->Play(Event::Event01, [] {}), std::logic_error);
  EXPECT_THROW(manager->Play(Event::Event02, [] {}), std::logic_error);
  // Unlike Play, ForceSet passes over the null entry, even when the flag of that event is listed.
  EXPECT_NO_THROW(manager->ForceSet(std::vector<Flag>{Flag::Event01}));
}

}  // namespace
