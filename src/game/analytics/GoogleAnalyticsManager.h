/*
 * Defines the words the game reports with and the component that reports them. Each enumeration is
 * written once as a list macro and passed to the naming macro; the matching texts stand in
 * GoogleAnalyticsNames.cpp and have to be kept in step. A report starts at TrackAppview or a
 * public TrackEvent, is turned into text and a number on the caller's thread, and goes to the
 * client found in Awake. The readers in GameState_ supply the live numbers and the name to mask.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/analytics/GameStateReaders.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::Analytics {

// A pointer is all this header needs, so its users do not pull in the client's header and the
// transport headers behind it.
class GoogleAnalyticsClient;

// The one place the game reports what the player sees and does. Callers speak
// in the enumerations below; member names are what the receiver gets, so they
// are spelled exactly as the reports expect. Every call is fire-and-forget.
// Lives on one object with a GoogleAnalyticsClient and is kept across scene
// loads; a second manager removes its own object.
class GoogleAnalyticsManager : public Assets::Brindle::Utility::SingletonComponent<GoogleAnalyticsManager> {
 public:
// Each X gives a member's name and its number. TrackAppview sends the name and not the number, so
// renaming a member changes the reports while renumbering does not. A new member also needs a row,
// and a larger array size, in GoogleAnalyticsNames.cpp.
#define TRACK_VIEW_MEMBERS(X) \
  X(None, 0)                  \
  X(CorvaneLogo, 1)           \
  X(Title, 2)                 \
  X(TitleSetting, 3)          \
  X(TitleTutorial, 4)         \
  X(Tutorial, 5)              \
  X(GameMove, 6)              \
  X(ToHint, 7)                \
  X(Hint, 8)                  \
  X(Memo, 9)                  \
  X(Item, 10)                 \
  X(CommandList, 11)          \
  X(Menu, 12)                 \
  X(MenuSetting, 13)          \
  X(MenuTutorial, 14)         \
  X(MenuCharaList, 15)        \
  X(MenuCommandList, 16)      \
  X(Nazo, 17)                 \
  X(EndingEvent, 18)          \
  X(EndingMenu, 19)
  // The list is expanded here, so its #undef must come after this line; it keeps the helper name
  // from reaching files that include this header.
  BRINDLE_NESTED_NAMED_ENUM(TrackView, std::int32_t, TRACK_VIEW_MEMBERS)
#undef TRACK_VIEW_MEMBERS

#define EVENT_CATEGORY_MEMBERS(X) \
  X(Button, 0)                    \
  X(Movie, 1)                     \
  X(Tutorial, 2)                  \
  X(Nazo, 3)                      \
  X(Event, 4)                     \
  X(Ending, 5)                    \
  X(Position, 6)
  BRINDLE_NESTED_NAMED_ENUM(EventCategory, std::int32_t, EVENT_CATEGORY_MEMBERS)
#undef EVENT_CATEGORY_MEMBERS

#define EVENT_LABEL_MEMBERS(X) \
  X(None, 0)                   \
  X(Open, 1)                   \
  X(Close, 2)                  \
  X(Back, 3)                   \
  X(BGM, 4)                    \
  X(SE, 5)                     \
  X(Dialog_No, 6)              \
  X(Dialog_Yes, 7)             \
  X(Enter, 8)                  \
  X(ESC, 9)                    \
  X(Tap, 10)                   \
  X(Button, 11)                \
  X(Screen, 12)                \
  X(Left, 13)                  \
  X(Right, 14)                 \
  X(Hint, 15)                  \
  X(Ads, 16)                   \
  X(Local, 17)                 \
  X(START, 18)                 \
  X(END, 19)                   \
  X(Normal, 20)                \
  X(Pause, 21)
  BRINDLE_NESTED_NAMED_ENUM(EventLabel, std::int32_t, EVENT_LABEL_MEMBERS)
#undef EVENT_LABEL_MEMBERS

  // Which live number GetValue packs into an event's value.
#define DATA_TYPE_MEMBERS(X) \
  X(None, 0)                 \
  X(Position, 1)             \
  X(LeftBug, 2)              \
  X(PositionAndLeftBug, 3)   \
  X(ClearTime, 4)
  BRINDLE_NESTED_NAMED_ENUM(DataType, std::int32_t, DATA_TYPE_MEMBERS)
#undef DATA_TYPE_MEMBERS

#define EVENT_ACTION_MEMBERS(X) \
  X(Title_Continue, 0)          \
  X(Title_Start, 1)             \
  X(Title_Corvane, 2)           \
  X(Title_Setting, 3)           \
  X(Title_Delete_Save, 4)       \
  X(Title_InputName, 5)         \
  X(Title_Error_Name, 6)        \
  X(Game_Console, 7)            \
  X(Game_Search, 8)             \
  X(Game_Search_Icon, 9)        \
  X(Game_Memo, 10)              \
  X(Game_Input, 11)             \
  X(Game_Next, 12)              \
  X(Game_Hint, 13)              \
  X(Game_CommandList, 14)       \
  X(Game_Item, 15)              \
  X(Game_Menu, 16)              \
  X(Menu_Setting, 17)           \
  X(Menu_Tutorial, 18)          \
  X(Menu_ToTitle, 19)           \
  X(Menu_CharaList, 20)         \
  X(Menu_CommandList, 21)       \
  X(BAD_END_ToGame, 22)         \
  X(REPAIR_END_ToGame, 23)      \
  X(REPAIR_END_Share, 24)       \
  X(Solo_END_ToGame, 25)        \
  X(Solo_END_Share, 26)         \
  X(Play, 27)                   \
  X(Success, 28)                \
  X(Failed, 29)                 \
  X(Tutorial, 30)               \
  X(Display, 31)                \
  X(GetCommand, 32)             \
  X(Event, 33)                  \
  X(BAD_END, 34)                \
  X(SOLO_END, 35)               \
  X(REPAIR_END, 36)             \
  X(POSITION, 37)
  BRINDLE_NESTED_NAMED_ENUM(EventAction, std::int32_t, EVENT_ACTION_MEMBERS)
#undef EVENT_ACTION_MEMBERS

  void Awake() override;
  // Opens the session through the client Awake found, so it has to run after Awake.
  void Start() override;

  // Until these are set, every measurement reads as absent.
  void SetGameState(GameStateReaders readers) { GameState_ = std::move(readers); }

  // A view is never reported twice in a row.
  void TrackAppview(TrackView view);
  // None until a first view is tracked. It follows TrackAppview even when there is no client to
  // report to.
  TrackView CurrentView() const { return TrackView_; }

  // Reads the number for type at the moment of the call, so the event carries the state as it was
  // then, however long the hit waits in the queue.
  void TrackEvent(EventCategory category, EventAction action, EventLabel label, DataType type);
  // For a number the caller already has; it is passed on as given, with no packing or clamping.
  void TrackEvent(EventCategory category, EventAction action, EventLabel label, int val);
  // For labels that have no enumerator. The player's name is masked before the text is logged or
  // sent.
  void TrackEvent(EventCategory category, EventAction action, std::string_view label, int val);
  // Calls both the name reader and the readers type needs, all on the caller's thread and never on
  // the sending one.
  void TrackEvent(EventCategory category, EventAction action, std::string_view label, DataType type);

 private:
  // a = category, b = label, c = action.
  void TrackEvent(std::string_view a, std::string_view b, std::string_view c, int val);
  // Always yields a number: a missing source gives 900900 for the position, -1 for the bug count
  // alone and 0 for the clear time, which then looks the same as a real 0.
  int GetValue(DataType type) const;
  // Returns the label unchanged when no name reader is set.
  std::string Masked(std::string_view label) const;

  // Not owned: it points to the component on this manager's own object. Null before Awake, on a
  // duplicate manager and when the object has no client.
  GoogleAnalyticsClient* Analytics_ = nullptr;
  // The last view tracked, which TrackAppview compares against. Starting at None means a first
  // call with None reports nothing.
  TrackView TrackView_ = TrackView::None;
  // Replaced as a whole by SetGameState, so a reader left unset there is gone, not kept from
  // before. What the readers capture must stay valid across scene loads, as this object does.
  GameStateReaders GameState_;
};

}  // namespace App::scripts::Analytics
