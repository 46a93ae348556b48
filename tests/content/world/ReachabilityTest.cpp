// The authored world can be played through: every object the walkthrough acts on is offered by the
// game's own nearest-gimmick queries at a spot the player can walk to at that moment (through the
// walls and the colliders of the states then in place), every talkable or buggy state of every
// object is so found at some moment of some route, the gates keep the player out until repaired, and
// no state puts an object into a wall.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "WalkableArea.h"
#include "WalkthroughPath.h"
#include "WorldRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/scene/WorldLayers.h"
#include "game/system/FlagManager.h"
#include "game/world/GimmickController.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickStateData;
using Define::Flag;

// Talkable states are found by the talk query, buggy ones by the console's.
enum class Query { Talk, Console };

using Sighting = std::tuple<std::string, int, Query>;

std::string Describe(const Sighting& sighting) {
  const auto& [object, state, query] = sighting;
  return fmt::format("{} state {} ({})", object, state, query == Query::Talk ? "talkable" : "buggy");
}

// Plays routes of the walkthrough in the game scene and looks, after every action, where the player can walk.
class Explorer {
 public:
  explicit Explorer(std::set<Sighting>& found) : Found_(found) {}

  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      for (const Action& action : step.actions) {
        ASSERT_TRUE(CanReach(action)) << "step " << step.label;
        ASSERT_TRUE(Run_.Do(action)) << "step " << step.label;
        if (action.act == Act::Event) PlaceBugyAfter(action.text);
        Survey();
      }
    }
  }

  void Survey() {
    for (const auto& gimmick : Run_.scene().world().map.gimmicks) {
      const GimmickStateData& state = Run_.Current(gimmick.name);
      const int index = Run_.IndexOf(gimmick.name);
      if (state.IsIcon) Look({gimmick.name, index, Query::Talk});
      if (state.IsBug) Look({gimmick.name, index, Query::Console});
    }
  }

 private:
  // The event walks BUGY off to its last point; the events' own steps are not played here.
  void PlaceBugyAfter(std::string_view event) {
    const auto* point = Run_.scene().world().map.FindPoint(std::string(event) + "/_BugyTargetPos01");
    if (point == nullptr) return;
    Run_.scene().Gimmick("Npc01").transform().setPosition(engine::Vec3(point->position, 0.0f));
  }

  testing::AssertionResult CanReach(const Action& action) {
    const WalkableArea& area = Area();
    const std::string object(action.object);
    switch (action.act) {
      case Act::Talk:
      case Act::Answer:
        return Finds(area, {object, Run_.IndexOf(object), Query::Talk});
      case Act::Type:
        return Finds(area, {object, Run_.IndexOf(object), Query::Console});
      case Act::Event: {
        const auto& events = Run_.scene().world().map.events;
        for (const auto& zone : events) {
          if (zone.EventFlag == Brindle::Utility::FromString<Flag>(action.text) && area.SpotIn(zone.rect)) {
            return testing::AssertionSuccess();
          }
        }
        return testing::AssertionFailure() << "no spot of the zone of " << action.text << " can be walked to";
      }
      case Act::AddSelf:
        return testing::AssertionSuccess();  // the pause console, anywhere
    }
    return testing::AssertionFailure() << "unknown action";
  }

  testing::AssertionResult Finds(const WalkableArea& area, const Sighting& sighting) {
    const auto& [object, index, query] = sighting;
    const auto spot = area.SpotFinding(Run_.scene().Gimmick(object), query == Query::Console);
    if (!spot) return testing::AssertionFailure() << "no spot the player can walk to finds " << Describe(sighting);
    Found_.insert(sighting);
    return testing::AssertionSuccess();
  }

  // A state not found yet is looked for again once the walkable area has changed.
  void Look(const Sighting& sighting) {
    if (Found_.contains(sighting)) return;
    const WalkableArea& area = Area();
    std::string& lookedIn = LookedIn_[sighting];
    if (lookedIn == AreaKey_) return;
    lookedIn = AreaKey_;
    (void)Finds(area, sighting);
  }

  // The walkable area changes only when a collider is switched or moved.
  const WalkableArea& Area() {
    std::string key;
    for (const auto& gimmick : Run_.scene().world().map.gimmicks) {
      const GimmickController& controller = Run_.scene().Gimmick(gimmick.name);
      const auto* box = controller.gameObject().GetComponent<engine::BoxCollider2D>();
      const engine::Vec3 at = controller.Position();
      key += fmt::format("{}:{}:{}:{};", gimmick.name, box != nullptr && box->isSimulated(), at.x, at.y);
    }
    if (!Area_ || key != AreaKey_) {
      Area_.emplace(Run_.scene().scene(), Run_.scene().world().map, Run_.scene().world().map.player.position);
      AreaKey_ = key;
    }
    return *Area_;
  }

  WorldRun Run_;
  std::set<Sighting>& Found_;
  std::optional<WalkableArea> Area_;
  std::string AreaKey_;
  std::map<Sighting, std::string> LookedIn_;
};

// Steps 10 to 12b with the archive's sign left standing until Event01 doubles it.
const std::vector<Step>& SignLeftForEvent01() {
  static const std::vector<Step> steps = {
      {"10, sign left",
       {Talk("Door04"), Talk("Book00"), Type("MOV DOOR", "Door02"), Answer("3142", "Door01"), Talk("Door01"),
        Talk("Npc09"), Answer("LILY", "Npc08")},
       0},
      {"11", PathToTheMirror()[11].actions, 0},
      {"12a", {Event("Event01")}, 0},
      {"12b, doubled sign",
       {Type("DEL SIGN", "Sign00"), Type("MOV SIGN", "Sign00"), Talk("Door02"), Talk("Book01"),
        Type("DEL BUGY", "Npc01"), Type("STP TREE", "Tree02"), Type("DEL ROCK", "Rock02")},
       0},
  };
  return steps;
}

std::vector<Step> Steps(const std::vector<Step>& steps, std::size_t first, std::size_t end) {
  return {steps.begin() + static_cast<std::ptrdiff_t>(first), steps.begin() + static_cast<std::ptrdiff_t>(end)};
}

TEST(Reachability, EveryObjectOnEveryRouteIsFoundWhereThePlayerCanWalk) {
  const auto& path = PathToTheMirror();
  const std::vector<Step> toStep10 = Steps(path, 0, 10);
  const std::vector<Step> beforeBugy = Steps(path, 0, path.size() - 1);
  const std::vector<Step> badEnd = {{"13 bad", {Type("DEL {0}", "Mirror00")}, 0}};
  const std::map<std::string, std::vector<const std::vector<Step>*>> routes = {
      {"solo end", {&path, &SoloEnd()}},
      {"repair end", {&path, &RepairEnd()}},
      {"bad end", {&beforeBugy, &badEnd}},
      {"sign doubled", {&toStep10, &SignLeftForEvent01(), &SoloEnd()}},
  };
  std::set<Sighting> found;
  for (const auto& [name, parts] : routes) {
    SCOPED_TRACE(name);
    Explorer explorer(found);
    explorer.Survey();
    for (const auto* part : parts) {
      explorer.Play(*part);
      if (HasFatalFailure()) return;
    }
  }
  // Every talkable or buggy state of every object was found at some moment.
  const auto& world = *AuthoredWorld();
  for (std::size_t g = 0; g < world.map.gimmicks.size(); ++g) {
    const auto& states = world.gimmickStates[g]->StateList;
    for (std::size_t i = 0; i < states.size(); ++i) {
      for (const auto& [wanted, query] :
           {std::pair{states[i].IsIcon, Query::Talk}, {states[i].IsBug, Query::Console}}) {
        const Sighting sighting{world.map.gimmicks[g].name, static_cast<int>(i), query};
        if (wanted) {
          EXPECT_TRUE(found.contains(sighting)) << Describe(sighting) << " is never found";
        }
      }
    }
  }
}

// The flags on at the end of the path to the mirror: every gate is open.
std::vector<Flag> FlagsOfTheOpenWorld() {
  WorldRun run;
  for (const Step& step : PathToTheMirror()) {
    for (const Action& action : step.actions) EXPECT_TRUE(run.Do(action)) << "step " << step.label;
  }
  return App::scripts::System::FlagManager::I()->ToFlagList(true);
}

struct Gate {
  const char* what;
  Flag repair;          // the flag that opens it
  engine::Vec2 behind;  // a spot only the open gate leads to
};

// The world of the open path with one gate closed again, built anew so that every object stands
// where its selected state puts it.
bool Reaches(const std::vector<Flag>& flags, Flag leftOff, engine::Vec2 spot) {
  WorldRun run;
  for (const Flag flag : flags) {
    if (flag != leftOff) run.scene().SetFlag(flag, true);
  }
  return WalkableArea(run.scene().scene(), run.scene().world().map, run.scene().world().map.player.position)
      .Reaches(spot);
}

TEST(Reachability, EveryGateKeepsThePlayerOutUntilItIsRepaired) {
  const Gate gates[] = {
      {"the yard's rock", Flag::Rock00_DelRock, {29.5f, -52.5f}},
      {"the north road's hole", Flag::Road00_ChgRoad, {36.5f, -30.5f}},
      {"the flower-field path's hole", Flag::Road01_ChgRoad, {30.5f, -29.5f}},
      {"the tree in the hedge gap", Flag::Tree02_MovTree, {18.5f, -29.5f}},
      {"the rock before the pool", Flag::Rock01_DelRock, {14.5f, -23.5f}},
      {"the castle approach's hole", Flag::Road02_ChgRoad, {36.5f, -21.5f}},
      {"the missing steps", Flag::Step00_AddStep, {36.5f, -15.5f}},
      {"ZECT at the stair foot", Flag::Npc05_Gard_Move, {36.5f, -15.5f}},
      {"the castle gate", Flag::Door03_Open, {36.5f, -10.5f}},
      {"the prison wing's door", Flag::Door05_Open, {26.5f, -10.5f}},
      {"the rock in the prison corridor", Flag::Rock02_DelRock, {22.5f, -10.5f}},
      {"the cell door", Flag::Door01_Open, {18.5f, -10.5f}},
      {"the library door", Flag::Door04_Open, {46.5f, -9.5f}},
      {"the misplaced archive door", Flag::Door02_MovDoor, {47.5f, -3.5f}},
      {"the closed archive door", Flag::Door02_Open, {47.5f, -3.5f}},
      {"the sign before the archive", Flag::Sign00_MovSign, {47.5f, -3.5f}},
      {"the missing bridge", Flag::Road03_AddRoad, {45.5f, -22.5f}},
  };
  const std::vector<Flag> open = FlagsOfTheOpenWorld();
  for (const Gate& gate : gates) {
    EXPECT_TRUE(Reaches(open, Flag::None, gate.behind)) << "behind " << gate.what << ", with every gate open";
    EXPECT_FALSE(Reaches(open, gate.repair, gate.behind)) << "behind " << gate.what << ", with it closed";
  }
}

struct Box {
  engine::Vec2 centre;
  engine::Vec2 half;
};

// Touching is not overlapping.
bool BoxesOverlap(const Box& a, const Box& b) {
  constexpr float kTouch = 1e-4f;
  return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x - kTouch &&
         std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y - kTouch;
}

// Where an object's state puts it, by placing or by moving it from its place on the map.
std::vector<std::pair<std::string, engine::Vec2>> Placements(const App::scripts::Map::MapGimmick& gimmick,
                                                             const App::scripts::Gimmick::GimmickUserData& states) {
  std::vector<std::pair<std::string, engine::Vec2>> placements;
  for (std::size_t i = 0; i < states.StateList.size(); ++i) {
    const GimmickStateData& state = states.StateList[i];
    const std::string where = fmt::format("{} state {}", gimmick.name, i);
    if (state.IsMoved) placements.emplace_back(where + " MovedPos", state.MovedPos);
    if (state.IsMove || state.IsRepairMove) placements.emplace_back(where + " Move", gimmick.position + state.Move);
  }
  return placements;
}

// Objects whose design puts them into a wall: the flower field's tree steps aside into the hedge.
constexpr std::string_view kIntoTheHedge = "Tree02";

TEST(Reachability, ObjectsAreOnlyPlacedAndMovedOntoTheFloor) {
  WorldRun run;
  std::vector<Box> walls;
  for (const engine::BoxCollider2D* box : run.scene().scene().FindObjectsOfType<engine::BoxCollider2D>()) {
    if (box->gameObject().layer() != App::scripts::System::kWallLayer) continue;
    walls.push_back({box->gameObject().transform().position().xy() + box->offset(), box->size() / 2.0f});
  }
  const auto& world = *AuthoredWorld();
  for (std::size_t g = 0; g < world.map.gimmicks.size(); ++g) {
    const auto& gimmick = world.map.gimmicks[g];
    if (gimmick.name == kIntoTheHedge) continue;
    const engine::Vec2 offset =
        engine::Vec2{gimmick.rect.x + gimmick.rect.w / 2.0f, gimmick.rect.y + gimmick.rect.h / 2.0f} - gimmick.position;
    for (const auto& [what, spot] : Placements(gimmick, *world.gimmickStates[g])) {
      const Box body{spot + offset, {gimmick.rect.w / 2.0f, gimmick.rect.h / 2.0f}};
      for (const Box& wall : walls) {
        EXPECT_FALSE(BoxesOverlap(body, wall)) << what << " (" << spot.x << ", " << spot.y << ") is inside a wall at ("
                                               << wall.centre.x << ", " << wall.centre.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tinkerlight::world_content
