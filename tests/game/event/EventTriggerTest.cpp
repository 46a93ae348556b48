/*
 * Runs EventTrigger::IsArmed through a table of flag settings, without a scene or a flag manager.
 * Each row sets the zone's two conditions and lists the flags that are on; the trigger asks for
 * them through a function passed in. The event's own flag is Event00 in every row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/event/EventTrigger.h"

namespace {

using App::scripts::Event::EventTrigger;
using Define::Flag;

struct Case {
  const char* what;
  Flag ignore;
  Flag trigger;
  std::vector<Flag> on;
  // The answer expected from IsArmed with exactly the flags in `on` turned on.
  bool armed;
};

TEST(EventTriggerTest, AZoneIsArmedUntilItsEventHappenedUnlessIgnoredOrStillWaiting) {
  const std::vector<Case> cases = {
      {"no conditions", Flag::None, Flag::None, {}, true},
      {"its event happened", Flag::None, Flag::None, {Flag::Event00}, false},
      {"the ignore flag off", Flag::Npc01__Bugy_DelBugy, Flag::None, {}, true},
      {"the ignore flag on", Flag::Npc01__Bugy_DelBugy, Flag::None, {Flag::Npc01__Bugy_DelBugy}, false},
      {"waiting for its trigger flag", Flag::None, Flag::AddTalkFirst, {}, false},
      {"its trigger flag on", Flag::None, Flag::AddTalkFirst, {Flag::AddTalkFirst}, true},
      {"triggered but ignored",
       Flag::Npc01__Bugy_DelBugy,
       Flag::AddTalkFirst,
       {Flag::AddTalkFirst, Flag::Npc01__Bugy_DelBugy},
       false},
      {"triggered, but the event happened", Flag::None, Flag::AddTalkFirst, {Flag::AddTalkFirst, Flag::Event00}, false},
      // None is always on in the flag table; an unset condition never reads it.
      {"None counted as on", Flag::None, Flag::None, {Flag::None}, true},
  };
  for (const Case& row : cases) {
    EventTrigger trigger;
    trigger.EventFlag = Flag::Event00;
    trigger.IgnoreFlag = row.ignore;
    trigger.TriggerFlag = row.trigger;
    // Stands in for the flag table: a flag is on exactly when the row lists it. For the last row
    // it answers true for None, so a trigger that looked up its unset IgnoreFlag would wrongly be
    // disarmed.
    const auto isOn = [&row](Flag flag) { return std::find(row.on.begin(), row.on.end(), flag) != row.on.end(); };
    EXPECT_EQ(trigger.IsArmed(isOn), row.armed) << row.what;
  }
}

}  // namespace
