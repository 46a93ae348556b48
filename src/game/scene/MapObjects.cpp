/*
 * Builds the map's tiles, walls, event zones, decorations and points as scene objects, each kind
 * under a parent of its own. The map is only read, and the build functions share no state with one
 * another. Walls and event zones both come from Box, which turns a map rectangle into a collider
 * on a given layer. Tiles are regrouped by atlas on the way, since an engine tile layer holds a
 * single one.
 */
#include <iterator>
#include <map>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "game/ending/scenes/WaterPool.h"
#include "game/event/EventTrigger.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"
#include "game/scene/WorldParts.h"
#include "game/scene/YSort.h"

namespace App::scripts::System {
namespace {

// The pool's glints blink, each on a beat of its own so they never blink together.
constexpr std::string_view kWaterGlint = "water_glint";
constexpr float kGlintBeats[] = {0.8f, 1.3f, 1.05f};

engine::Vec2 Centre(const engine::Rect& rect) { return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}; }

// A static box over `rect`.
engine::GameObject& Box(engine::Scene& scene, std::string name, engine::GameObject* parent, std::string_view layer,
                        const engine::Rect& rect) {
  engine::GameObject& object = scene.CreateObject(std::move(name), parent);
  object.setLayer(std::string(layer));
  // The object sits at the rectangle's centre because the collider gets a size and no offset. The
  // position is set in world space, so a box under another box still lands on its own rectangle.
  object.transform().setPosition(engine::Vec3(Centre(rect), 0.0f));
  object.AddComponent<engine::BoxCollider2D>(engine::Vec2{rect.w, rect.h});
  return object;
}

// One engine layer per atlas the map layer draws from (usually one).
void BuildTileLayer(engine::Scene& scene, engine::GameObject& parent, const Map::TileMap& map,
                    const Map::MapTileLayer& layer, const AtlasSource& atlases) {
  // Filled as tiles turn up, so a map layer without tiles creates no object at all.
  std::map<std::string, engine::TileLayer*> byAtlas;
  for (std::size_t cell = 0; cell < layer.cells.size(); ++cell) {
    // This must come before the lookup below: kNoTile marks an empty cell and is no index into the
    // frames.
    if (layer.cells[cell] == Map::kNoTile) continue;
    const Map::TileFrame& frame = map.frames[static_cast<std::size_t>(layer.cells[cell])];
    // A reference to the map's slot, null for an atlas not met before; assigning to it below
    // stores the new layer for the following cells.
    engine::TileLayer*& tiles = byAtlas[frame.atlas];
    if (tiles == nullptr) {
      tiles = &scene.CreateObject(layer.name + " (" + frame.atlas + ")", &parent).AddComponent<engine::TileLayer>();
      tiles->setAtlas(atlases(frame.atlas));
      tiles->Resize(map.columns, map.rows);
      tiles->setSortingLayer(layer.name);
      tiles->setAlpha(layer.opacity);
    }
    // Cells run row by row from the bottom: with 10 columns, cell 23 is column 3 of row 2, the
    // third row up.
    const int column = static_cast<int>(cell % static_cast<std::size_t>(map.columns));
    const int row = static_cast<int>(cell / static_cast<std::size_t>(map.columns));
    tiles->SetTile(column, row, tiles->atlas()->FindFrame(frame.frame));
  }
}

}  // namespace

void BuildTiles(engine::Scene& scene, const Map::TileMap& map, const AtlasSource& atlases) {
  // Tile layers count rows up from their lower-left corner: the map's.
  engine::GameObject& parent = scene.CreateObject("Tiles");
  // A map of 20 rows starts at y -20, so its top edge lies at y 0 when tiles are one unit high.
  parent.transform().setPosition({0.0f, -static_cast<float>(map.rows), 0.0f});
  for (const Map::MapTileLayer& layer : map.tileLayers) BuildTileLayer(scene, parent, map, layer, atlases);
}

void BuildWalls(engine::Scene& scene, const Map::TileMap& map) {
  engine::GameObject& parent = scene.CreateObject("Walls");
  for (const Map::MapWall& wall : map.walls) {
    const std::string name = wall.name.empty() ? "Wall" : wall.name;
    // A wall that lets the player through goes on the sight layer alone, whatever its blocksSight
    // says.
    if (!wall.blocksMovement) {
      Box(scene, name, &parent, kRayWallLayer, wall.rect);
      continue;
    }
    engine::GameObject& object = Box(scene, name, &parent, kWallLayer, wall.rect);
    // A wall that also hides what is behind it: one object on each layer.
    if (wall.blocksSight) Box(scene, name + " (sight)", &object, kRayWallLayer, wall.rect);
  }
}

void BuildEventZones(engine::Scene& scene, const Map::TileMap& map) {
  engine::GameObject& parent = scene.CreateObject(std::string(kEventsObject));
  for (const Map::MapEventTrigger& event : map.events) {
    engine::GameObject& zone =
        Box(scene, event.name.empty() ? "EventZone" : event.name, &parent, kTriggerLayer, event.rect);
    // Box has just added the collider, so the pointer cannot be null.
    zone.GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
    auto& trigger = zone.AddComponent<Event::EventTrigger>();
    trigger.EventType = event.EventType;
    trigger.EventFlag = event.EventFlag;
    trigger.IgnoreFlag = event.IgnoreFlag;
    trigger.TriggerFlag = event.TriggerFlag;
  }
}

void BuildDecorations(engine::Scene& scene, const Map::TileMap& map, const AtlasSource& atlases) {
  engine::GameObject& parent = scene.CreateObject("Decorations");
  std::size_t glints = 0;
  for (const Map::MapDecoration& decoration : map.decorations) {
    engine::GameObject& object = scene.CreateObject(decoration.name.empty() ? "Decoration" : decoration.name, &parent);
    object.transform().setPosition(engine::Vec3(decoration.position, 0.0f));
    auto& display = object.AddComponent<engine::SpriteRenderer>();
    // The atlas is dereferenced at once, so a decoration, unlike a gimmick, must name one that
    // `atlases` can deliver.
    display.setSprite(atlases(decoration.atlas)->sprite(decoration.frame));
    display.setSortingLayer(std::string(Map::kObjectsLayer));
    object.AddComponent<YSort>();
    if (decoration.frame == kWaterGlint) {
      auto& glint = object.AddComponent<WaterPool>();
      glint.SetRenderer(display);
      // The counter moves on for glints only, not for other decorations. Beats are dealt in turn
      // and wrap round: the fourth glint has index 3 % 3 = 0 and gets 0.8 again.
      glint.Interval_ = kGlintBeats[glints++ % std::size(kGlintBeats)];
    }
  }
}

// Points carry a name and a position and no components; the name is used as it is, with no
// substitute for an empty one.
void BuildPoints(engine::Scene& scene, const Map::TileMap& map) {
  engine::GameObject& parent = scene.CreateObject(std::string(kPointsObject));
  for (const Map::MapPoint& point : map.points) {
    scene.CreateObject(point.name, &parent).transform().setPosition(engine::Vec3(point.position, 0.0f));
  }
}

}  // namespace App::scripts::System
