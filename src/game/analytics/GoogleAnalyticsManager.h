#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/analytics/GameStateReaders.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::Analytics {

class GoogleAnalyticsClient;

// The one place the game reports what the player sees and does. Callers speak
// in the enumerations below; member names are what the receiver gets, so they
// are spelled exactly as the reports expect. Every call is fire-and-forget.
// Lives on one object with a GoogleAnalyticsClient and is kept across scene
// loads.
class GoogleAnalyticsManager : public Assets::Brindle::Utility::SingletonComponent<GoogleAnalyticsManager> {
 public:
  enum class TrackView : std::int32_t {
    None = 0,
    CorvaneLogo = 1,
    Title = 2,
    TitleSetting = 3,
    TitleTutorial = 4,
    Tutorial = 5,
    GameMove = 6,
    ToHint = 7,
    Hint = 8,
    Memo = 9,
    Item = 10,
    CommandList = 11,
    Menu = 12,
    MenuSetting = 13,
    MenuTutorial = 14,
    MenuCharaList = 15,
    MenuCommandList = 16,
    Nazo = 17,
    EndingEvent = 18,
    EndingMenu = 19,
  };

  enum class EventCategory : std::int32_t {
    Button = 0,
    Movie = 1,
    Tutorial = 2,
    Nazo = 3,
    Event = 4,
    Ending = 5,
    Position = 6,
  };

  enum class EventLabel : std::int32_t {
    None = 0,
    Open = 1,
    Close = 2,
    Back = 3,
    BGM = 4,
    SE = 5,
    Dialog_No = 6,
    Dialog_Yes = 7,
    Enter = 8,
    ESC = 9,
    Tap = 10,
    Button = 11,
    Screen = 12,
    Left = 13,
    Right = 14,
    Hint = 15,
    Ads = 16,
    Local = 17,
    START = 18,
    END = 19,
    Normal = 20,
    Pause = 21,
  };

  // Which live number GetValue packs into an event's value.
  enum class DataType : std::int32_t {
    None = 0,
    Position = 1,
    LeftBug = 2,
    PositionAndLeftBug = 3,
    ClearTime = 4,
  };

  enum class EventAction : std::int32_t {
    Title_Continue = 0,
    Title_Start = 1,
    Title_Corvane = 2,
    Title_Setting = 3,
    Title_Delete_Save = 4,
    Title_InputName = 5,
    Title_Error_Name = 6,
    Game_Console = 7,
    Game_Search = 8,
    Game_Search_Icon = 9,
    Game_Memo = 10,
    Game_Input = 11,
    Game_Next = 12,
    Game_Hint = 13,
    Game_CommandList = 14,
    Game_Item = 15,
    Game_Menu = 16,
    Menu_Setting = 17,
    Menu_Tutorial = 18,
    Menu_ToTitle = 19,
    Menu_CharaList = 20,
    Menu_CommandList = 21,
    BAD_END_ToGame = 22,
    REPAIR_END_ToGame = 23,
    REPAIR_END_Share = 24,
    Solo_END_ToGame = 25,
    Solo_END_Share = 26,
    Play = 27,
    Success = 28,
    Failed = 29,
    Tutorial = 30,
    Display = 31,
    GetCommand = 32,
    Event = 33,
    BAD_END = 34,
    SOLO_END = 35,
    REPAIR_END = 36,
    POSITION = 37,
  };

  // Member names as sent (Brindle::Utility::ToString reads these tables).
  friend std::span<const Brindle::Utility::EnumName<TrackView>> EnumNames(TrackView);
  friend std::span<const Brindle::Utility::EnumName<EventCategory>> EnumNames(EventCategory);
  friend std::span<const Brindle::Utility::EnumName<EventLabel>> EnumNames(EventLabel);
  friend std::span<const Brindle::Utility::EnumName<EventAction>> EnumNames(EventAction);
  friend std::span<const Brindle::Utility::EnumName<DataType>> EnumNames(DataType);

  void Awake() override;
  void Start() override;

  // Until these are set, every measurement reads as absent.
  void SetGameState(GameStateReaders readers) { GameState_ = std::move(readers); }

  // A view is never reported twice in a row.
  void TrackAppview(TrackView view);
  TrackView CurrentView() const { return TrackView_; }

  void TrackEvent(EventCategory category, EventAction action, EventLabel label, DataType type);
  void TrackEvent(EventCategory category, EventAction action, EventLabel label, int val);
  void TrackEvent(EventCategory category, EventAction action, std::string_view label, int val);
  void TrackEvent(EventCategory category, EventAction action, std::string_view label, DataType type);

 private:
  // a = category, b = label, c = action.
  void TrackEvent(std::string_view a, std::string_view b, std::string_view c, int val);
  int GetValue(DataType type) const;
  std::string Masked(std::string_view label) const;

  GoogleAnalyticsClient* Analytics_ = nullptr;
  TrackView TrackView_ = TrackView::None;
  GameStateReaders GameState_;
};

}  // namespace App::scripts::Analytics
