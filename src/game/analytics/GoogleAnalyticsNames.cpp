// The analytics vocabulary as the receiver sees it.
#include <array>

#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::Analytics {

namespace {

using GA = GoogleAnalyticsManager;
// One row: an enumerator and the exact text that stands for it.
template <class E>
using Entry = Brindle::Utility::EnumName<E>;

// The text is what leaves the game as the screen name: view 6 goes out as GameMove. The written
// size catches a row too many at compile time but not one too few, which would leave a default row
// at the end. Change the header's list, the size and the rows together.
constexpr std::array<Entry<GA::TrackView>, 20> kViews{{
    {GA::TrackView::None, "None"},
    {GA::TrackView::CorvaneLogo, "CorvaneLogo"},
    {GA::TrackView::Title, "Title"},
    {GA::TrackView::TitleSetting, "TitleSetting"},
    {GA::TrackView::TitleTutorial, "TitleTutorial"},
    {GA::TrackView::Tutorial, "Tutorial"},
    {GA::TrackView::GameMove, "GameMove"},
    {GA::TrackView::ToHint, "ToHint"},
    {GA::TrackView::Hint, "Hint"},
    {GA::TrackView::Memo, "Memo"},
    {GA::TrackView::Item, "Item"},
    {GA::TrackView::CommandList, "CommandList"},
    {GA::TrackView::Menu, "Menu"},
    {GA::TrackView::MenuSetting, "MenuSetting"},
    {GA::TrackView::MenuTutorial, "MenuTutorial"},
    {GA::TrackView::MenuCharaList, "MenuCharaList"},
    {GA::TrackView::MenuCommandList, "MenuCommandList"},
    {GA::TrackView::Nazo, "Nazo"},
    {GA::TrackView::EndingEvent, "EndingEvent"},
    {GA::TrackView::EndingMenu, "EndingMenu"},
}};

// Sent as the category of an event. Several of these words also occur elsewhere, such as Button
// among the labels and Tutorial among the views and actions, so a word's meaning depends on the
// field it is sent in.
constexpr std::array<Entry<GA::EventCategory>, 7> kCategories{{
    {GA::EventCategory::Button, "Button"},
    {GA::EventCategory::Movie, "Movie"},
    {GA::EventCategory::Tutorial, "Tutorial"},
    {GA::EventCategory::Nazo, "Nazo"},
    {GA::EventCategory::Event, "Event"},
    {GA::EventCategory::Ending, "Ending"},
    {GA::EventCategory::Position, "Position"},
}};

// Used for labels given as enumerators; text labels bypass this table. None goes out as the word
// None and does not leave the label empty. Upper case in BGM, ESC, START and END is part of the
// name, since the text is sent as written here.
constexpr std::array<Entry<GA::EventLabel>, 22> kLabels{{
    {GA::EventLabel::None, "None"},
    {GA::EventLabel::Open, "Open"},
    {GA::EventLabel::Close, "Close"},
    {GA::EventLabel::Back, "Back"},
    {GA::EventLabel::BGM, "BGM"},
    {GA::EventLabel::SE, "SE"},
    {GA::EventLabel::Dialog_No, "Dialog_No"},
    {GA::EventLabel::Dialog_Yes, "Dialog_Yes"},
    {GA::EventLabel::Enter, "Enter"},
    {GA::EventLabel::ESC, "ESC"},
    {GA::EventLabel::Tap, "Tap"},
    {GA::EventLabel::Button, "Button"},
    {GA::EventLabel::Screen, "Screen"},
    {GA::EventLabel::Left, "Left"},
    {GA::EventLabel::Right, "Right"},
    {GA::EventLabel::Hint, "Hint"},
    {GA::EventLabel::Ads, "Ads"},
    {GA::EventLabel::Local, "Local"},
    {GA::EventLabel::START, "START"},
    {GA::EventLabel::END, "END"},
    {GA::EventLabel::Normal, "Normal"},
    {GA::EventLabel::Pause, "Pause"},
}};

// The manager uses a DataType only to choose which number to read and never passes its name to the
// client, so these texts do not appear in the hits it sends.
constexpr std::array<Entry<GA::DataType>, 5> kDataTypes{{
    {GA::DataType::None, "None"},
    {GA::DataType::Position, "Position"},
    {GA::DataType::LeftBug, "LeftBug"},
    {GA::DataType::PositionAndLeftBug, "PositionAndLeftBug"},
    {GA::DataType::ClearTime, "ClearTime"},
}};

// The rows follow the header's order, 0 to 37, so a row's index equals its enumerator's number;
// the same holds for the other four tables. Spelling needs care: SOLO_END stands beside
// Solo_END_ToGame and Solo_END_Share, and BAD_END is also the start of BAD_END_ToGame, so reports
// have to be matched on the whole name and its case.
constexpr std::array<Entry<GA::EventAction>, 38> kActions{{
    {GA::EventAction::Title_Continue, "Title_Continue"},
    {GA::EventAction::Title_Start, "Title_Start"},
    {GA::EventAction::Title_Corvane, "Title_Corvane"},
    {GA::EventAction::Title_Setting, "Title_Setting"},
    {GA::EventAction::Title_Delete_Save, "Title_Delete_Save"},
    {GA::EventAction::Title_InputName, "Title_InputName"},
    {GA::EventAction::Title_Error_Name, "Title_Error_Name"},
    {GA::EventAction::Game_Console, "Game_Console"},
    {GA::EventAction::Game_Search, "Game_Search"},
    {GA::EventAction::Game_Search_Icon, "Game_Search_Icon"},
    {GA::EventAction::Game_Memo, "Game_Memo"},
    {GA::EventAction::Game_Input, "Game_Input"},
    {GA::EventAction::Game_Next, "Game_Next"},
    {GA::EventAction::Game_Hint, "Game_Hint"},
    {GA::EventAction::Game_CommandList, "Game_CommandList"},
    {GA::EventAction::Game_Item, "Game_Item"},
    {GA::EventAction::Game_Menu, "Game_Menu"},
    {GA::EventAction::Menu_Setting, "Menu_Setting"},
    {GA::EventAction::Menu_Tutorial, "Menu_Tutorial"},
    {GA::EventAction::Menu_ToTitle, "Menu_ToTitle"},
    {GA::EventAction::Menu_CharaList, "Menu_CharaList"},
    {GA::EventAction::Menu_CommandList, "Menu_CommandList"},
    {GA::EventAction::BAD_END_ToGame, "BAD_END_ToGame"},
    {GA::EventAction::REPAIR_END_ToGame, "REPAIR_END_ToGame"},
    {GA::EventAction::REPAIR_END_Share, "REPAIR_END_Share"},
    {GA::EventAction::Solo_END_ToGame, "Solo_END_ToGame"},
    {GA::EventAction::Solo_END_Share, "Solo_END_Share"},
    {GA::EventAction::Play, "Play"},
    {GA::EventAction::Success, "Success"},
    {GA::EventAction::Failed, "Failed"},
    {GA::EventAction::Tutorial, "Tutorial"},
    {GA::EventAction::Display, "Display"},
    {GA::EventAction::GetCommand, "GetCommand"},
    {GA::EventAction::Event, "Event"},
    {GA::EventAction::BAD_END, "BAD_END"},
    {GA::EventAction::SOLO_END, "SOLO_END"},
    {GA::EventAction::REPAIR_END, "REPAIR_END"},
    {GA::EventAction::POSITION, "POSITION"},
}};

}  // namespace

// The argument's value is ignored; its type alone picks the table, so generic code can pass any
// value of the enumeration. Being in the namespace that encloses the manager, these overloads are
// found through the argument's type without being named in full.
std::span<const Entry<GA::TrackView>> EnumNames(GA::TrackView) { return kViews; }
// The span points into a constant that lasts for the whole run, so a caller may keep it.
std::span<const Entry<GA::EventCategory>> EnumNames(GA::EventCategory) { return kCategories; }
std::span<const Entry<GA::EventLabel>> EnumNames(GA::EventLabel) { return kLabels; }
// The span takes its length from the array, so a resized table needs no change here.
std::span<const Entry<GA::EventAction>> EnumNames(GA::EventAction) { return kActions; }
// The last of five overloads, one for each enumeration in the header; a further enumeration needs
// its own table and overload.
std::span<const Entry<GA::DataType>> EnumNames(GA::DataType) { return kDataTypes; }

}  // namespace App::scripts::Analytics
