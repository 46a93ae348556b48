#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/ui/kit/UiKit.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The parts every pause page is made of, so that the pages look alike.
namespace PauseLayout {

inline constexpr float kButtonHeight = 108.0f;
inline constexpr float kPageInset = 60.0f;
// The room the title plate on the top edge takes from a page's contents.
inline constexpr float kTitleRoom = 48.0f;
inline constexpr float kColumnGap = 24.0f;

// The size of a page holding one column of `count` buttons `width` wide.
engine::Vec2 ColumnPageSize(int count, float width);
// Where button `index` of such a column sits in its page.
Place ColumnButtonPlace(int index, float width);

// A dark window in the middle of the screen, hidden, with its title on a
// wooden plate across its top edge ("<name>Title", "<name>TitleText").
engine::GameObject& MakePage(engine::GameObject& canvas, const std::string& name, engine::Vec2 size, const UiSkin& skin,
                             std::string title);
// A framed button with a pixel icon at its left and the label beside it
// ("<name>Icon", "<name>Label"); without a label the icon sits in the middle.
ButtonUI& MakeIconButton(engine::GameObject& parent, const std::string& name, const Place& place, const UiSkin& skin,
                         std::string_view icon, std::string label, float textSize = UiStyle::kTextLarge);

}  // namespace PauseLayout
}  // namespace App::scripts::UI
