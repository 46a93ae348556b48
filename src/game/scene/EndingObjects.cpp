/*
 * Adds the ending scenes to a world whose villagers are already in the scene. It gives the
 * villagers movers and walks, then fills one object with the manager and the scene controllers,
 * joined by pointers and by positions from the map. Actors and points are both found by name.
 * MakeActors has to run first, because the later lookups return the movers it adds. A missing
 * villager, point or animation is logged and the build goes on, with a null pointer, the origin or
 * a null list entry in its place.
 */
#include "game/scene/EndingObjects.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ending/scenes/EndingController00.h"
#include "game/ending/scenes/EndingController01.h"
#include "game/ending/scenes/EndingController02.h"
#include "game/ending/scenes/EndingController03.h"
#include "game/ending/scenes/EndingController04.h"
#include "game/ending/scenes/EndingController05.h"
#include "game/ending/scenes/EndingController06.h"
#include "game/ending/scenes/EndingController07.h"
#include "game/ending/scenes/EndingManager.h"
#include "game/ending/scenes/EndingMover00.h"
#include "game/ending/scenes/EndingWaterPool.h"
#include "game/scene/WorldLayers.h"
#include "game/scene/YSort.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::System {
namespace {

using Gimmick::GimmickMove;
using Mover::EndingMover00;

// The villagers the endings move, by gimmick, and whose walks they take.
struct Actor {
  // The name of the villager's object in the scene.
  std::string_view gimmick;
  // The first part of the animation names: "vuva" leads to "vuva_walk_down" and the other three
  // ways.
  std::string_view who;
};
// Each villager that BuildEndingScenes asks for has a row here. One without a row would have a
// mover only if its object already carried one.
constexpr Actor kActors[] = {{"Npc00", "vuva"}, {"Npc02", "aria"}, {"Npc03", "cain"},
                             {"Npc04", "jade"}, {"Npc05", "noah"}, {"Npc06", "zect"},
                             {"Npc07", "navy"}, {"Npc08", "glen"}, {"Npc09", "lily"}};

// The pool's walkers walk at the villagers' pace and pause this long at each corner.
constexpr float kWalkerPause = 0.5f;

// The actor list of `who`: down, right, left, up.
std::vector<Anim2D::Anim2DUserDataRef> Walks(const GameWorld& world, std::string_view who) {
  std::vector<Anim2D::Anim2DUserDataRef> list;
  for (const std::string_view way : {"down", "right", "left", "up"}) {
    const std::string name = std::string(who) + "_walk_" + std::string(way);
    Anim2D::Anim2DUserDataRef walk = world.animations.Find(name);
    if (walk == nullptr) engine::Log::Errorf("[Ending] no animation \"{}\" for the endings", name);
    // A missing walk still takes its place as null, so the indices hold: without "right", "left"
    // stays entry 2 and does not slip to 1.
    list.push_back(std::move(walk));
  }
  return list;
}

class EndingPlace {
 public:
  explicit EndingPlace(const GameWorld& world) : world_(world) {}

  // The map's point `<scene>/<field>`; a missing one is logged and reads as the origin.
  engine::Vec2 Point(std::string_view scene, std::string_view field) const {
    const std::string name = std::string(scene) + "/" + std::string(field);
    // Names must match in full, and the first of several equal names wins.
    for (const Map::MapPoint& point : world_.map.points) {
      if (point.name == name) return point.position;
    }
    engine::Log::Errorf("[Ending] the map has no point \"{}\"", name);
    return {};
  }
  engine::Vec3 Place(std::string_view scene, std::string_view field) const {
    return engine::Vec3(Point(scene, field), 0.0f);
  }
  // The points `<scene>/<field>/0`, `/1`, ... in order.
  std::vector<engine::Vec2> Path(std::string_view scene, std::string_view field) const {
    std::vector<engine::Vec2> path;
    // Counting stops at the first missing number, so points 0, 1 and 3 give a path of two. The
    // order comes from the numbers, not from the order of the map's list.
    for (std::size_t index = 0;; ++index) {
      const std::string name = std::string(scene) + "/" + std::string(field) + "/" + std::to_string(index);
      const auto found = std::find_if(world_.map.points.begin(), world_.map.points.end(),
                                      [&name](const Map::MapPoint& point) { return point.name == name; });
      if (found == world_.map.points.end()) break;
      path.push_back(found->position);
    }
    if (path.empty()) engine::Log::Errorf("[Ending] the map has no path \"{}/{}/0...\"", scene, field);
    return path;
  }

 private:
  // Held by reference, so the world must outlive this object; BuildEndingScenes keeps it only as a
  // local.
  const GameWorld& world_;
};

GimmickMove* ActorNamed(engine::Scene& scene, std::string_view name) {
  // The mover stays the property of the villager's object, and scenes can share it: Npc04 serves
  // both the water pool and EndingController02.
  engine::GameObject* object = scene.FindObject(name);
  if (object == nullptr) {
    engine::Log::Errorf("[Ending] the map has no villager \"{}\"", name);
    return nullptr;
  }
  return object->GetComponent<GimmickMove>();
}

void MakeActors(engine::Scene& scene, const GameWorld& world) {
  for (const Actor& actor : kActors) {
    engine::GameObject* object = scene.FindObject(actor.gimmick);
    // Passed over quietly here, since ActorNamed logs the missing villager when a scene asks for
    // it.
    if (object == nullptr) continue;
    GimmickMove* move = object->GetComponent<GimmickMove>();
    // A mover that is already there is used again, and only its actor list is set anew.
    if (move == nullptr) move = &object->AddComponent<GimmickMove>();
    move->SetActorList(Walks(world, actor.who));
  }
}

// The facing of a walk along `step`: the way it goes furthest.
int FacingOf(engine::Vec2 step) {
  // The results index the list that Walks builds: 0 down, 1 right, 2 left, 3 up. A step of (-3, 2)
  // gives 2 and (1, -4) gives 0. A tie counts as sideways, so (2, 2) gives 1, as does a step of no
  // length.
  if (std::abs(step.x) >= std::abs(step.y)) return step.x >= 0.0f ? 1 : 2;
  return step.y >= 0.0f ? 3 : 0;
}

// A jump to the path's first point, then a walk to each next one.
std::vector<EndingMover00::MoveParam> StepsAlong(const std::vector<engine::Vec2>& path) {
  std::vector<EndingMover00::MoveParam> steps;
  // The path (2, 1), (5, 1), (5, 4) becomes a jump to (2, 1), then an offset of (3, 0) facing 1
  // and an offset of (0, 3) facing 3. An empty path gives no steps.
  for (std::size_t index = 0; index < path.size(); ++index) {
    EndingMover00::MoveParam step;
    step.Time = kWalkerPause;
    if (index == 0) {
      // The first step holds a position on the map and no pause. The later ones leave IsLocal at
      // its default and hold the offset from the point before.
      step.IsLocal = false;
      step.MovePos = path[0];
      step.Time = 0.0f;
    } else {
      step.MovePos = path[index] - path[index - 1];
      step.AnimIndex = FacingOf(step.MovePos);
    }
    steps.push_back(step);
  }
  return steps;
}

EndingMover00* MakeWalker(engine::Scene& scene, const EndingPlace& places, std::string_view gimmick,
                          std::string_view field) {
  GimmickMove* move = ActorNamed(scene, gimmick);
  if (move == nullptr) return nullptr;
  // The walker is added to the villager's own object, beside the mover it steers, and not to the
  // object of the endings.
  auto& walker = move->gameObject().AddComponent<EndingMover00>();
  walker.Setup(*move, StepsAlong(places.Path("EndingWaterPool", field)));
  return &walker;
}

// Who stands beside VUVA in the repair end: an actor with the player's look,
// hidden until then (the player object itself stays deleted by the save).
GimmickMove& MakePlayerStandIn(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  engine::GameObject& object = scene.CreateObject("EndingPlayer");
  auto& display = object.AddComponent<engine::SpriteRenderer>();
  // With no player atlas named, the source is not asked and the sprite has no atlas. Either way it
  // starts without a frame.
  display.setSprite(engine::Sprite{world.playerAtlas.empty() ? nullptr : atlases(world.playerAtlas), engine::kNoFrame});
  display.setSortingLayer(std::string(Map::kObjectsLayer));
  object.AddComponent<Anim2D::Anim2DBehavior>();
  object.AddComponent<YSort>();
  auto& move = object.AddComponent<GimmickMove>();
  move.SetActorList(Walks(world, "player"));
  object.SetActive(false);
  return move;
}

}  // namespace

void BuildEndingScenes(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  MakeActors(scene, world);
  const EndingPlace places(world);
  engine::GameObject& endings = scene.CreateObject("Endings");
  // The manager and its scenes are components of one object, so the scene pointers set below do
  // not reach across objects; the actors' movers do belong to other objects.
  auto& director = endings.AddComponent<EndingManager>();

  director.Ending00_ = &endings.AddComponent<Ending::EndingController00>();

  auto& pool = endings.AddComponent<Ending::EndingWaterPool>();
  director.Water_ = &pool;
  // The field names are part of the map's point names, here "EndingWaterPool/_CameraPos", so
  // renaming one means renaming the point as well.
  pool.CameraPos_ = places.Point("EndingWaterPool", "_CameraPos");
  pool.Otto_ = MakeWalker(scene, places, "Npc04", "_Otto");
  pool.Queen_ = MakeWalker(scene, places, "Npc09", "_Queen");
  pool.Gard_ = MakeWalker(scene, places, "Npc06", "_Gard");

  auto& mother = endings.AddComponent<Ending::EndingController01>();
  mother.CameraPos_ = places.Point("EndingController01", "_CameraPos");
  mother.Mother_ = ActorNamed(scene, "Npc02");
  mother.Child_ = ActorNamed(scene, "Npc03");
  director.Ending01_ = &mother;

  auto& husband = endings.AddComponent<Ending::EndingController02>();
  husband.CameraPos_ = places.Point("EndingController02", "_CameraPos");
  husband.Otto_ = ActorNamed(scene, "Npc04");
  husband.Wife_ = ActorNamed(scene, "Npc05");
  husband.OttoPos00_ = places.Place("EndingController02", "_OttoPos00");
  husband.OttoPos01_ = places.Place("EndingController02", "_OttoPos01");
  // This name has two leading underscores, and the map's point must have them too, or the place
  // reads as the origin.
  husband.WifePos00_ = places.Place("EndingController02", "__WifePos00");
  director.Ending02_ = &husband;

  auto& guard = endings.AddComponent<Ending::EndingController03>();
  guard.CameraPos_ = places.Point("EndingController03", "_CameraPos");
  guard.Gard_ = ActorNamed(scene, "Npc06");
  guard.GardWife_ = ActorNamed(scene, "Npc07");
  guard.GardPos00_ = places.Place("EndingController03", "_GardPos00");
  guard.GardPos01_ = places.Place("EndingController03", "_GardPos01");
  guard.GardWifePos00_ = places.Place("EndingController03", "_GardWifePos00");
  director.Ending03_ = &guard;

  auto& king = endings.AddComponent<Ending::EndingController04>();
  king.CameraPos_ = places.Point("EndingController04", "_CameraPos");
  king.King_ = ActorNamed(scene, "Npc08");
  king.Queen_ = ActorNamed(scene, "Npc09");
  king.QueenPos00_ = places.Place("EndingController04", "_QueenPos00");
  king.QueenPos01_ = places.Place("EndingController04", "_QueenPos01");
  king.KingPos00_ = places.Place("EndingController04", "_KingPos00");
  director.Ending04_ = &king;

  auto& alone = endings.AddComponent<Ending::EndingController05>();
  alone.Girl_ = ActorNamed(scene, "Npc00");
  alone.CameraPos_ = places.Point("EndingController05", "_CameraPos");
  alone.GirlaPos_ = places.Place("EndingController05", "_GirlaPos");
  director.Ending05_ = &alone;

  auto& together = endings.AddComponent<Ending::EndingController06>();
  // The same mover as in EndingController05, so whatever one scene does to her position or pose is
  // what the other finds.
  together.Girl_ = ActorNamed(scene, "Npc00");
  together.Player_ = &MakePlayerStandIn(scene, world, atlases);
  together.CameraPos_ = places.Point("EndingController06", "_CameraPos");
  together.GirlPos_ = places.Place("EndingController06", "_GirlPos");
  together.PlayerPos_ = places.Place("EndingController06", "_PlayerPos");
  director.Ending06_ = &together;

  director.Ending07_ = &endings.AddComponent<Ending::EndingController07>();
}

}  // namespace App::scripts::System
