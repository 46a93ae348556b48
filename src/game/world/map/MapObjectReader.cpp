/*
 * Turns a map's object layers into the walls, gimmicks, decorations, zones, points, player start
 * and mirror of map_. For each item ReadLayer has Parse build an EditorObject in world units, then
 * Read picks a handler by name or type, which checks shape and properties and stores the result.
 * The object count, the names taken, the player found and the mirror glass carry over from layer
 * to layer, so Finish has to run after the last one. The map's extent must be set before the first
 * layer, as Parse tests against it.
 */
#include "game/world/map/MapObjectReader.h"

#include <algorithm>
#include <sstream>

#include "game/world/map/AtlasCatalog.h"
#include "game/world/map/MapCoordinates.h"
#include "game/world/map/MapFormatError.h"
#include "game/world/map/MapLimits.h"
#include "game/world/map/TiledJson.h"
#include "game/world/map/TiledProperties.h"

namespace App::scripts::Map {

// An object after the checks common to all kinds. rect is filled for a rectangle and vertices for
// a point or polyline, never both; where prefixes its error messages.
struct MapObjectReader::EditorObject {
  std::string name;
  std::string type;
  std::string where;
  Shape shape = Shape::Rectangle;
  engine::Rect rect;
  // The point, or the polyline's vertices, in world units.
  std::vector<engine::Vec2> vertices;
  TiledProperties properties;

  // Handlers call this before they use rect or vertices: a rectangle has no vertices, so
  // vertices.front() on one would be undefined.
  void Expect(Shape wanted, const char* what) const {
    if (shape != wanted) throw MapFormatError(where, std::string("must be ") + what);
  }
};

namespace {

using json = nlohmann::json;

std::string ObjectWhere(const json& object, const std::string& layerWhere) {
  const std::string id = std::to_string(IntField(object, "id", layerWhere + ": object"));
  const std::string name = OptionalString(object, "name", "", layerWhere + ": object " + id);
  return layerWhere + (name.empty() ? ": object id " + id : ": object '" + name + "' (id " + id + ")");
}

// The editor's class of the object ("type"; "class" in some versions).
std::string TypeOf(const json& object, const std::string& where) {
  const std::string type = OptionalString(object, "type", "", where);
  return type.empty() ? OptionalString(object, "class", "", where) : type;
}

void RefuseOtherShapes(const json& object, const std::string& where) {
  for (const auto& [key, what] : {std::pair{"ellipse", "an ellipse"}, std::pair{"polygon", "a polygon"},
                                  std::pair{"text", "a text"}, std::pair{"gid", "a tile object"}}) {
    // A key set to false is let through; with any other value, even 0 or an empty list, the object
    // counts as that shape.
    if (object.contains(key) && !(object[key].is_boolean() && !object[key].get<bool>())) {
      throw MapFormatError(where, std::string("is ") + what + "; use rectangles, points or polylines");
    }
  }
}

// The items of a comma-separated list, blanks trimmed.
std::vector<std::string> SplitList(const std::string& text) {
  // Empty items are kept so the caller can refuse them: "a, ,b" gives a, an empty text and b. A
  // comma at the very end adds no item.
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    const auto first = item.find_first_not_of(" \t");
    const auto last = item.find_last_not_of(" \t");
    items.push_back(first == std::string::npos ? std::string() : item.substr(first, last - first + 1));
  }
  return items;
}

StoryEvent ReadStoryEvent(const TiledProperties& properties, const std::string& where) {
  const std::string name = properties.RequiredString("EventType");
  const auto event = Brindle::Utility::FromString<StoryEvent>(name);
  if (!event) {
    std::string known;
    for (const auto& entry : EnumNames(StoryEvent{})) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    throw MapFormatError(where, "property 'EventType' names no event: '" + name + "' (known: " + known + ")");
  }
  return *event;
}

// Whatever lies off the map is a slip of the editor, and a huge wall breaks the physics.
void CheckOnMap(const TileMap& map, const std::vector<engine::Vec2>& vertices, const engine::Rect* rect,
                const std::string& where) {
  // A null rect selects the vertex test. all_of accepts an empty list, but Parse passes at least
  // one vertex for a point or polyline.
  const bool onMap = rect != nullptr ? map.Covers(*rect)
                                     : std::all_of(vertices.begin(), vertices.end(),
                                                   [&map](engine::Vec2 vertex) { return map.Covers(vertex); });
  if (!onMap) throw MapFormatError(where, "lies outside the map (" + map.ExtentText() + ")");
}

}  // namespace

MapObjectReader::EditorObject MapObjectReader::Parse(const json& object, const std::string& layerWhere) const {
  if (!object.is_object()) throw MapFormatError(layerWhere, "every object must be a JSON object");
  const std::string where = ObjectWhere(object, layerWhere);
  RefuseOtherShapes(object, where);
  // The rectangle is built from corner and size alone, so a turned object would end up with the
  // wrong area.
  if (OptionalNumber(object, "rotation", 0.0, where) != 0.0)
    throw MapFormatError(where, "is rotated; objects must not be");
  const double x = NumberField(object, "x", where);
  const double y = NumberField(object, "y", where);
  EditorObject out{OptionalString(object, "name", "", where),
                   TypeOf(object, where),
                   where,
                   Shape::Rectangle,
                   {},
                   {},
                   TiledProperties(object, where)};
  // Point and polyline are tested first because the last branch takes whatever remains as a
  // rectangle and refuses a missing or zero size.
  if (OptionalBool(object, "point", false, where)) {
    out.shape = Shape::Point;
    out.vertices.push_back(MapCoordinates::Point(x, y));
  } else if (object.contains("polyline")) {
    out.shape = Shape::Polyline;
    const json& line = object["polyline"];
    if (!line.is_array() || line.empty()) throw MapFormatError(where, "field 'polyline' must list its points");
    // Vertices are offsets in pixels from the object's own position: with x 100, a vertex at 20
    // lies at pixel 120.
    for (const json& vertex : line) {
      out.vertices.push_back(
          MapCoordinates::Point(x + NumberField(vertex, "x", where), y + NumberField(vertex, "y", where)));
    }
  } else {
    const double width = OptionalNumber(object, "width", 0.0, where);
    const double height = OptionalNumber(object, "height", 0.0, where);
    if (width <= 0.0 || height <= 0.0) throw MapFormatError(where, "is a rectangle without size");
    out.rect = MapCoordinates::Rect(x, y, width, height);
  }
  CheckOnMap(map_, out.vertices, out.shape == Shape::Rectangle ? &out.rect : nullptr, where);
  return out;
}

bool MapObjectReader::ReadLayer(const json& layer, const std::string& where) {
  const json& objects = RequireField(layer, "objects", where);
  if (!objects.is_array()) throw MapFormatError(where, "field 'objects' must be a list");
  bool drawn = false;
  for (const json& item : objects) {
    // Checked before the object is built, so a huge map stops early.
    if (++objectCount_ > kMaxObjects) {
      // The count spans layers: object 16384 still passes and the next one is refused.
      throw MapFormatError(ObjectWhere(item, where), "is object " + std::to_string(objectCount_) +
                                                         "; a map holds at most " + std::to_string(kMaxObjects));
    }
    // Read stands left of || so that it runs for every object; the other way round, the first
    // drawn one would stop the rest from being read.
    drawn = Read(Parse(item, where)) || drawn;
  }
  return drawn;
}

bool MapObjectReader::Read(const EditorObject& object) {
  const std::string& type = object.type;
  // The three reserved names win over the type, so such an object needs none, and one typed as a
  // wall makes no wall.
  if (object.name == kPlayerStart) {
    ReadPlayerStart(object);
  } else if (object.name == kMirrorLine) {
    ReadMirrorLine(object);
  } else if (object.name == kMirrorGlass) {
    ReadMirrorGlass(object);
  } else if (type == kWallType || type == kRayWallType) {
    ReadWall(object, type == kRayWallType);
  } else if (type == kGimmickType) {
    ReadGimmick(object);
    return true;
  } else if (type == kDecorationType) {
    ReadDecoration(object);
    return true;
  } else if (type == kEventTriggerType) {
    ReadEvent(object);
  } else if (type == kPointType) {
    ReadPoint(object);
  } else {
    throw MapFormatError(object.where, (type.empty() ? std::string("has no type") : "has the type '" + type + "'") +
                                           "; the game knows Wall, RayWall, Gimmick, Decoration, EventTrigger, Point");
  }
  return false;
}

// names_ covers all layers and kinds that call this, so a point and a gimmick cannot share a name.
// Walls and decorations do not call it and may repeat or lack one.
void MapObjectReader::TakeName(const EditorObject& object) {
  if (object.name.empty()) throw MapFormatError(object.where, "needs a name");
  if (!names_.insert(object.name).second) {
    throw MapFormatError(object.where, "has a name another object already has; objects are found by their names");
  }
}

void MapObjectReader::ReadWall(const EditorObject& object, bool sightOnly) {
  object.Expect(Shape::Rectangle, "a rectangle");
  // A RayWall blocks sight but not movement; a Wall blocks movement and, with rayWall set, sight
  // too.
  if (sightOnly) {
    object.properties.ExpectOnly({});
    map_.walls.push_back({object.name, object.rect, false, true});
    return;
  }
  object.properties.ExpectOnly({"rayWall"});
  map_.walls.push_back({object.name, object.rect, true, object.properties.Bool("rayWall", false)});
}

void MapObjectReader::ReadGimmick(const EditorObject& object) {
  object.Expect(Shape::Rectangle, "a rectangle (its collider)");
  TakeName(object);
  object.properties.ExpectOnly({"stateList", "look"});
  const engine::Rect& rect = object.rect;
  // standsOn is centred across and half a unit up, or half the height of an object lower than one
  // unit. At x 4, y -10, w 2, h 3 it is (5, -9.5); with h 0.5 it is (5, -9.75).
  const engine::Vec2 standsOn{rect.x + rect.w / 2.0f, rect.y + std::min(rect.h, 1.0f) / 2.0f};
  map_.gimmicks.push_back({object.name, rect, standsOn, object.properties.RequiredString("stateList"),
                           object.properties.String("look").value_or("")});
}

void MapObjectReader::ReadDecoration(const EditorObject& object) {
  object.Expect(Shape::Point, "a point (where the frame's pivot sits)");
  object.properties.ExpectOnly({"frame", "atlas"});
  MapDecoration decoration{object.name, object.vertices.front(),
                           object.properties.String("atlas").value_or(std::string(kDefaultDecorationAtlas)),
                           object.properties.RequiredString("frame")};
  if (atlases_ != nullptr) {
    std::string error;
    const AtlasCatalog::FrameNames* frames = atlases_->Frames(decoration.atlas, &error);
    if (frames == nullptr) throw MapFormatError(object.where, error);
    if (!frames->contains(decoration.frame)) {
      throw MapFormatError(object.where, "atlas '" + decoration.atlas + "' has no frame '" + decoration.frame + "'");
    }
  }
  map_.decorations.push_back(std::move(decoration));
}

void MapObjectReader::ReadEvent(const EditorObject& object) {
  object.Expect(Shape::Rectangle, "a rectangle (the zone)");
  if (!object.name.empty()) TakeName(object);
  const TiledProperties& p = object.properties;
  p.ExpectOnly({"EventType", "EventFlag", "IgnoreFlag", "TriggerFlag"});
  map_.events.push_back({object.name, object.rect, ReadStoryEvent(p, object.where), p.RequiredFlag("EventFlag"),
                         p.Flag("IgnoreFlag", Define::Flag::None), p.Flag("TriggerFlag", Define::Flag::None)});
}

void MapObjectReader::ReadPoint(const EditorObject& object) {
  object.Expect(Shape::Point, "a point");
  TakeName(object);
  object.properties.ExpectOnly({});
  map_.points.push_back({object.name, object.vertices.front()});
}

void MapObjectReader::ReadPlayerStart(const EditorObject& object) {
  object.Expect(Shape::Point, "a point (where the player starts)");
  // A second start has the same name and fails here, so it cannot replace the first; the mirror
  // line and glass rely on this too.
  TakeName(object);
  object.properties.ExpectOnly({"animations"});
  map_.player.position = object.vertices.front();
  map_.player.animations =
      SplitList(object.properties.String("animations").value_or(std::string(kDefaultPlayerAnimations)));
  const auto& names = map_.player.animations;
  // Counting four items is not enough: "a,,b,c" has four, one of them empty.
  if (names.size() != 4 || std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); })) {
    throw MapFormatError(object.where, "property 'animations' must name four animations: down, left, up, right");
  }
  hasPlayer_ = true;
}

void MapObjectReader::ReadMirrorLine(const EditorObject& object) {
  TakeName(object);
  object.properties.ExpectOnly({"y"});
  // The property is in world units, y up, and is used without conversion. It takes precedence over
  // the drawn shape, which may then be a rectangle.
  if (const auto y = object.properties.Number("y")) {
    if (!map_.Covers(engine::Vec2{0.0f, static_cast<float>(*y)})) {
      throw MapFormatError(object.where, "property 'y' lies outside the map (" + map_.ExtentText() + ")");
    }
    map_.mirror = MapMirror{static_cast<float>(*y), std::nullopt};
    return;
  }
  // Must precede the use of vertices, which a rectangle leaves empty.
  if (object.shape == Shape::Rectangle) {
    throw MapFormatError(object.where, "must be a point or a horizontal polyline, or give the line's property 'y'");
  }
  const float y = object.vertices.front().y;
  // Exact comparison works because equal pixel heights go through the same conversion to equal
  // floats. A point has one vertex and passes.
  const bool level =
      std::all_of(object.vertices.begin(), object.vertices.end(), [y](engine::Vec2 v) { return v.y == y; });
  if (!level) throw MapFormatError(object.where, "must be horizontal: the player is reflected about a level line");
  map_.mirror = MapMirror{y, std::nullopt};
}

void MapObjectReader::ReadMirrorGlass(const EditorObject& object) {
  object.Expect(Shape::Rectangle, "a rectangle (where the reflection shows)");
  TakeName(object);
  object.properties.ExpectOnly({});
  // Held back until Finish: the line may come later, and ReadMirrorLine builds a new MapMirror
  // that would drop a glass stored there already.
  mirrorGlass_ = object.rect;
  glassWhere_ = object.where;
}

void MapObjectReader::Finish(const std::string& where) {
  std::size_t colliders = map_.gimmicks.size() + map_.events.size();
  // A wall that blocks both counts twice. Three gimmicks, two zones, one such wall and one plain
  // wall make 3 + 2 + 2 + 1 = 8.
  for (const MapWall& wall : map_.walls) colliders += (wall.blocksMovement ? 1 : 0) + (wall.blocksSight ? 1 : 0);
  if (colliders > kMaxColliders) {
    throw MapFormatError(where, "has " + std::to_string(colliders) +
                                    " colliders (walls, gimmicks and event zones); the game builds at most " +
                                    std::to_string(kMaxColliders));
  }
  if (!hasPlayer_) throw MapFormatError(where, "has no point 'PlayerStart' (where the player starts)");
  if (!mirrorGlass_) return;
  if (!map_.mirror) throw MapFormatError(glassWhere_, "needs a 'MirrorLine' to reflect the player about");
  map_.mirror->glass = mirrorGlass_;
}

}  // namespace App::scripts::Map
