#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "game/ui/kit/UiStyle.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// Where an element sits in its parent, on the canvas (y up): its pivot lies
// `position` away from the `anchor` point of the parent (0..1 each way), and
// it is `size` canvas units large. The pivot defaults to the anchor, so
// Place{{0, 1}, {40, -40}, ...} is a box 40 units in from the upper-left corner.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100.0f, 100.0f};
  std::optional<engine::Vec2> pivot{};
};

// The builders every window is made with, so that all of them look alike.
// Object names are what scripts and tests find elements by (press-ui,
// expect-text, expect-window): give every window, button and text a script
// might need a name that is unique in its scene.
namespace UiKit {

// The keys' highlight over buttons in the palette's yellow, for the running UI.
void UseGameHighlight();
// A screen canvas over the world (UiStyle's sorting orders).
engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder);
// An empty element, for grouping and showing several parts at once.
engine::GameObject& MakeElement(engine::GameObject& parent, std::string name, const Place& place);
// An empty element filling its parent, inset on every side.
engine::GameObject& MakeStretched(engine::GameObject& parent, std::string name, float inset = 0.0f);
// A nine-slice frame of the ui atlas (frame_window, frame_plate, frame_button, frame_paper, ...).
engine::UiImage& MakeFrame(engine::GameObject& parent, std::string name, const Place& place, const UiSkin& skin,
                           std::string_view frame);
// A sprite at a whole number of art pixels per sprite pixel (`scale`), so it
// keeps the world's pixel grid; the place's size is replaced by the sprite's.
engine::UiImage& MakePicture(engine::GameObject& parent, std::string name, Place place, const engine::Sprite& sprite,
                             int scale = 1);
// A plain colour rectangle (backdrops, masks).
engine::UiImage& MakeFill(engine::GameObject& parent, std::string name, const Place& place, engine::Color color);
// A text; its glyphs are rasterised now, so the frame it first shows in does
// not stall.
engine::UiText& MakeText(engine::GameObject& parent, std::string name, const Place& place, std::string text,
                         float size = UiStyle::kTextBody, engine::Color color = UiStyle::kPaper,
                         engine::HorizontalAlign horizontal = engine::HorizontalAlign::Left,
                         engine::VerticalAlign vertical = engine::VerticalAlign::Top);
// A framed button with a centred label (the label's object is `name` + "Label").
ButtonUI& MakeButton(engine::GameObject& parent, std::string name, const Place& place, const UiSkin& skin,
                     std::string label, float textSize = UiStyle::kTextBody);
// Rasterises the glyphs of a text that will appear later (a page not yet shown).
void WarmText(std::string_view text, float size = UiStyle::kTextBody);

// A reference to a component that reads empty once it is destroyed.
template <class T>
engine::WeakRef<T> RefTo(T& component) {
  return engine::WeakRef<T>(&component, component.lifeWatch());
}

}  // namespace UiKit
}  // namespace App::scripts::UI
