/*
 * Builds the scene's events: an EventManager object with four controllers as its children, two of
 * them sharing one walking actor and a third using another. Actors are looked up first, because
 * each controller takes a pointer to its mover. A controller is then filled with positions read
 * from the map under its own name, and handed to the manager only if its actor and all of its
 * points were found. Otherwise its place in the manager's list holds null. The player and the
 * objects the actors are made from must already be in the scene.
 */
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/event/EventController00.h"
#include "game/event/EventController01.h"
#include "game/event/EventController02.h"
#include "game/event/EventController03.h"
#include "game/event/EventManager.h"
#include "game/scene/WorldParts.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerBehaviour.h"

namespace App::scripts::System {
namespace {

// BUGY's walks stay short: 4 units a second.
constexpr float kBugySpeed = 2.0f;
constexpr float kVuvaSpeed = 1.0f;

// The points of one event's scene, named "<controller>/<field>" on the map.
class ScenePoints {
 public:
  // Holds the map by reference, so it must not outlive it; here it lives only as a local of the
  // functions that build a controller.
  ScenePoints(const Map::TileMap& map, std::string controller) : map_(map), controller_(std::move(controller)) {}

  // The point, or the origin with the scene marked incomplete.
  engine::Vec3 operator()(std::string_view field) {
    // The key joins both names: controller "EventController02" and field "_PlayerPos" look up
    // "EventController02/_PlayerPos". Of several absent points only the first is remembered, which
    // is enough for Complete to refuse the scene and name a reason.
    const Map::MapPoint* point = map_.FindPoint(controller_ + "/" + std::string(field));
    if (point != nullptr) return engine::Vec3(point->position, 0.0f);
    if (missing_.empty()) missing_ = controller_ + "/" + std::string(field);
    return {};
  }
  const std::string& missing() const { return missing_; }

 private:
  const Map::TileMap& map_;
  std::string controller_;
  std::string missing_;
};

// An event's actor: the object the map names, walking with its own four walks.
Gimmick::GimmickMove* Actor(engine::Scene& scene, const GameWorld& world, std::string_view name, std::string_view who,
                            float speed) {
  // Null here means the map has no such object. The callers store it in the controllers as it is,
  // and Complete then rejects those scenes.
  engine::GameObject* object = scene.FindObject(name);
  if (object == nullptr) return nullptr;
  auto& mover = object->AddComponent<Gimmick::GimmickMove>();
  std::vector<Anim2D::Anim2DUserDataRef> walks;
  for (std::string_view way : {"down", "right", "left", "up"}) {
    // For "bugy" this asks for bugy_walk_down, bugy_walk_right, bugy_walk_left and bugy_walk_up,
    // and the list keeps that order.
    walks.push_back(world.animations.Find(std::string(who) + "_walk_" + std::string(way)));
  }
  mover.SetActorList(std::move(walks));
  mover.SetSpeed(speed);
  return &mover;
}

// A map without all of a scene's pieces (a test's small world) plays no such event.
template <class Controller>
Controller* Complete(Controller& controller, const ScenePoints& points, const void* actor) {
  // Must run after every point has been asked for, since points only records what was looked up
  // before. If both the actor and a point are absent, the log names the actor.
  if (points.missing().empty() && actor != nullptr) return &controller;
  engine::Log::Infof("[Event] the map has no {}: {} is not played",
                     actor == nullptr ? "actor for it" : points.missing(), controller.gameObject().name());
  return nullptr;
}

// Serves any controller type with these four fields. The name is used twice, for the child object
// and as the prefix of its points on the map, so renaming one without the other leaves the event
// unplayed.
template <class Controller>
Controller* BugyScene(engine::Scene& scene, engine::GameObject& parent, const Map::TileMap& map,
                      Gimmick::GimmickMove* bugy, const std::string& name) {
  auto& controller = scene.CreateObject(name, &parent).AddComponent<Controller>();
  ScenePoints points(map, name);
  controller.CameraTarget_ = points("_CameraTarget");
  controller.Bugy_ = bugy;
  controller.BugyTargetPos00_ = points("_BugyTargetPos00");
  controller.BugyTargetPos01_ = points("_BugyTargetPos01");
  return Complete(controller, points, bugy);
}

// Same pattern as BugyScene, with the fields of this one controller: five points and the actor. A
// single absent point is enough to return null.
Event::EventController02* VuvaScene(engine::Scene& scene, engine::GameObject& parent, const Map::TileMap& map,
                                    Gimmick::GimmickMove* vuva) {
  const std::string name = "EventController02";
  auto& controller = scene.CreateObject(name, &parent).AddComponent<Event::EventController02>();
  ScenePoints points(map, name);
  controller.PlayerPos_ = points("_PlayerPos");
  controller.Girl_ = vuva;
  controller.CameraPos_ = points("_CameraPos");
  controller.MoveGirlPos00_ = points("_MoveGirlPos00");
  controller.MoveGirlPos01_ = points("_MoveGirlPos01");
  controller.MoveGirlPos02_ = points("_MoveGirlPos02");
  return Complete(controller, points, vuva);
}

}  // namespace

void BuildEvents(engine::Scene& scene, const GameWorld& world, Player::PlayerBehaviour& player) {
  Gimmick::GimmickMove* bugy = Actor(scene, world, "Npc01", "bugy", kBugySpeed);
  Gimmick::GimmickMove* vuva = Actor(scene, world, "Npc00", "vuva", kVuvaSpeed);
  // The player's poses in VUVA's visit, from the player's own list.
  player.gameObject().AddComponent<Gimmick::GimmickMove>();
  engine::GameObject& object = scene.CreateObject("EventManager");
  auto& manager = object.AddComponent<Event::EventManager>();
  // The braces are evaluated left to right, so the children are created in list order, and a null
  // keeps the later controllers at their positions. The last one takes no points or actor, so it
  // is never left out.
  manager.SetControllerList({
      BugyScene<Event::EventController00>(scene, object, world.map, bugy, "EventController00"),
      BugyScene<Event::EventController01>(scene, object, world.map, bugy, "EventController01"),
      VuvaScene(scene, object, world.map, vuva),
      &scene.CreateObject("EventController03", &object).AddComponent<Event::EventController03>(),
  });
}

}  // namespace App::scripts::System
