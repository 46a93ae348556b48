#pragma once
#include <cstdint>

#include "game/utility/EnumNames.h"

namespace Define {

// Every text the windows write themselves (buttons, captions, prompts,
// notices), read from the same texts file as the TextID lines and keyed by the
// member's name. Authored messages name TextIDs only, so these never show in
// the message window. "{0}", "{1}" stand for what the window fills in.
#define UI_TEXT_ID_MEMBERS(X)                                                                           \
  /* The title screen's buttons, the name entry and the title's dialogs. */                             \
  X(Title_StartButton, 0)                                                                               \
  X(Title_ContinueButton, 1)                                                                            \
  X(Title_MenuButton, 2)                                                                                \
  X(Title_AskForName, 3)                                                                                \
  X(Title_DeleteQuestion, 4)                                                                            \
  X(Title_NameRule, 5)                                                                                  \
  X(Title_DamagedSave, 6)                                                                               \
  /* The answers of every yes-or-no question. */                                                        \
  X(Answer_Yes, 7)                                                                                      \
  X(Answer_No, 8)                                                                                       \
  /* The notice that progress cannot be saved, and its reasons. */                                      \
  X(SaveTrouble_Notice, 9)                                                                              \
  X(SaveTrouble_ReadOnly, 10)                                                                           \
  X(SaveTrouble_DiskFull, 11)                                                                           \
  X(SaveTrouble_InUse, 12)                                                                              \
  X(SaveTrouble_NotAFile, 13)                                                                           \
  X(SaveTrouble_Other, 14)                                                                              \
  /* The play screen's counter and side buttons. */                                                     \
  X(Hud_LeftBug, 15)                                                                                    \
  X(Hud_Hint, 16)                                                                                       \
  X(Hud_Command, 17)                                                                                    \
  X(Hud_Memo, 18)                                                                                       \
  /* The pause menu and its pages. */                                                                   \
  X(Pause_Menu, 19)                                                                                     \
  X(Pause_Setting, 20)                                                                                  \
  X(Pause_ToTitle, 21)                                                                                  \
  X(Pause_Tutorial, 22)                                                                                 \
  X(Pause_CharaList, 23)                                                                                \
  X(Pause_CommandList, 24)                                                                              \
  X(Pause_Back, 25)                                                                                     \
  X(Pause_ToTitleQuestion, 26)                                                                          \
  X(Pause_Bgm, 27)                                                                                      \
  X(Pause_Se, 28)                                                                                       \
  X(Pause_Tutorial00, 29)                                                                               \
  X(Pause_Tutorial01, 30)                                                                               \
  X(Pause_Tutorial02, 31)                                                                               \
  X(Pause_Tutorial03, 32)                                                                               \
  /* The console, the command list and the on-screen keyboard. */                                       \
  X(Console_Title, 33)                                                                                  \
  X(CommandList_Title, 34)                                                                              \
  X(Keyboard_Escape, 35)                                                                                \
  X(Keyboard_BackSpace, 36)                                                                             \
  X(Keyboard_Enter, 37)                                                                                 \
  /* The word wheels' buttons. */                                                                       \
  X(Riddle_Confirm, 38)                                                                                 \
  X(Riddle_Leave, 39)                                                                                   \
  /* The tutorial pages' own lines. */                                                                  \
  X(TutorialPage_Unreadable, 40)                                                                        \
  X(TutorialPage_Next, 41)                                                                              \
  X(TutorialPage_Close, 42)                                                                             \
  /* How each device names a control (ButtonPrompt.h), per PromptAction: keyboard, gamepad, pointer. */ \
  X(Prompt_A_Keys, 43)                                                                                  \
  X(Prompt_A_Pad, 44)                                                                                   \
  X(Prompt_A_Pointer, 45)                                                                               \
  X(Prompt_B_Keys, 46)                                                                                  \
  X(Prompt_B_Pad, 47)                                                                                   \
  X(Prompt_B_Pointer, 48)                                                                               \
  X(Prompt_Move_Keys, 49)                                                                               \
  X(Prompt_Move_Pad, 50)                                                                                \
  X(Prompt_Move_Pointer, 51)                                                                            \
  X(Prompt_Next_Keys, 52)                                                                               \
  X(Prompt_Next_Pad, 53)                                                                                \
  X(Prompt_Next_Pointer, 54)                                                                            \
  X(Prompt_Letters_Keys, 55)                                                                            \
  X(Prompt_Letters_Pad, 56)                                                                             \
  X(Prompt_Letters_Pointer, 57)                                                                         \
  X(Prompt_Enter_Keys, 58)                                                                              \
  X(Prompt_Enter_Pad, 59)                                                                               \
  X(Prompt_Enter_Pointer, 60)                                                                           \
  X(Prompt_BackSpace_Keys, 61)                                                                          \
  X(Prompt_BackSpace_Pad, 62)                                                                           \
  X(Prompt_BackSpace_Pointer, 63)                                                                       \
  X(Prompt_Escape_Keys, 64)                                                                             \
  X(Prompt_Escape_Pad, 65)                                                                              \
  X(Prompt_Escape_Pointer, 66)                                                                          \
  X(Prompt_Pause_Keys, 67)                                                                              \
  X(Prompt_Pause_Pad, 68)                                                                               \
  X(Prompt_Pause_Pointer, 69)                                                                           \
  X(Prompt_Item_Keys, 70)                                                                               \
  X(Prompt_Item_Pad, 71)                                                                                \
  X(Prompt_Item_Pointer, 72)                                                                            \
  X(Prompt_Turn_Keys, 73)                                                                               \
  X(Prompt_Turn_Pad, 74)                                                                                \
  X(Prompt_Turn_Pointer, 75)                                                                            \
  X(Prompt_Pick_Keys, 76)                                                                               \
  X(Prompt_Pick_Pad, 77)                                                                                \
  X(Prompt_Pick_Pointer, 78)                                                                            \
  X(Prompt_Confirm_Keys, 79)                                                                            \
  X(Prompt_Confirm_Pad, 80)                                                                             \
  X(Prompt_Confirm_Pointer, 81)                                                                         \
  X(Prompt_Leave_Keys, 82)                                                                              \
  X(Prompt_Leave_Pad, 83)                                                                               \
  X(Prompt_Leave_Pointer, 84)                                                                           \
  /* The end screen and its question before going back into the game ({0}: the player's name). */       \
  X(Ending_ClearTime, 85)                                                                               \
  X(Ending_ToGame, 86)                                                                                  \
  X(Ending_Share, 87)                                                                                   \
  X(Ending_BadReturnQuestion, 88)                                                                       \
  X(Ending_RepairReturnQuestion, 89)                                                                    \
  /* A shared clear: the text posted ({0}: the player's name), the play time on the picture ({0}), */   \
  /* and the share window. */                                                                           \
  X(Share_Text, 90)                                                                                     \
  X(Share_PlayTime, 91)                                                                                 \
  X(Share_Copy, 92)                                                                                     \
  X(Share_OpenImage, 93)                                                                                \
  X(Share_OpenFolder, 94)                                                                               \
  X(Share_Close, 95)                                                                                    \
  X(Share_Copied, 96)                                                                                   \
  X(Share_NotCopied, 97)                                                                                \
  X(Share_NotOpened, 98)                                                                                \
  X(Share_NoImage, 99)                                                                                  \
  /* The caption under the game's own movie, and how each device fast-forwards it. */                   \
  X(Movie_Caption, 100)                                                                                 \
  X(Prompt_MovieHold_Keys, 101)                                                                         \
  X(Prompt_MovieHold_Pad, 102)                                                                          \
  X(Prompt_MovieHold_Pointer, 103)                                                                      \
  /* The ads: the loading indicator, the way out of an ad that never comes up, the promotion      */    \
  /* question after the game's own movie, the refusal, and the desktop's test ad and banner.      */    \
  X(Ads_Loading, 110)                                                                                   \
  X(Ads_MovieRecoveryNote, 111)                                                                         \
  X(Ads_MovieRecoveryButton, 112)                                                                       \
  X(Ads_PromotionQuestion, 113)                                                                         \
  X(Ads_Failed, 114)                                                                                    \
  X(Ads_FailedButton, 115)                                                                              \
  X(Ads_TestCardTitle, 116)                                                                             \
  X(Ads_TestCardBody, 117)                                                                              \
  X(Ads_TestCardWait, 118)                                                                              \
  X(Ads_TestCardEarned, 119)                                                                            \
  X(Ads_TestCardClose, 120)                                                                             \
  X(Ads_TestBanner, 121)                                                                                \
  /* The hint window: a page not open yet, the caption of a hint ({0}: its number) and of the */        \
  /* answer, the way back, the question before an ad, and the keys that work the window. */             \
  X(Hint_Locked, 130)                                                                                   \
  X(Hint_Caption, 131)                                                                                  \
  X(Hint_Answer, 132)                                                                                   \
  X(Hint_Close, 133)                                                                                    \
  X(Hint_AdQuestion, 134)                                                                               \
  X(Hint_KeysHelp, 135)                                                                                 \
  /* The memo pad: its title and tools. */                                                              \
  X(Memo_Title, 150)                                                                                    \
  X(Memo_Pen, 151)                                                                                      \
  X(Memo_Undo, 152)                                                                                     \
  X(Memo_Redo, 153)                                                                                     \
  X(Memo_Clear, 154)                                                                                    \
  X(Memo_Back, 155)                                                                                     \
  X(Memo_PenHelp, 156)                                                                                  \
  /* The item window: its title, its back button and what it says while no sheet is held. */            \
  X(Item_Title, 165)                                                                                    \
  X(Item_Back, 166)                                                                                     \
  X(Item_Empty, 167)
// Expands the list into the enum, with std::int32_t beneath it. Numbers are written out, so an
// entry put in the middle shifts no other, but it must not reuse a number. They are not
// contiguous: 104 to 109, 122 to 129, 136 to 149 and 157 to 164 name no member, so walk EnumTable
// instead of counting from 0 to 167. From 43 to 84 the prompts stand in threes, keys, pad,
// pointer: Prompt_B_Pad is 43 + 3 + 1 = 47. The MovieHold three lie apart at 101. A member added
// at the end needs a backslash after the one before it.
BRINDLE_NAMED_ENUM(UiTextID, std::int32_t, UI_TEXT_ID_MEMBERS)
#undef UI_TEXT_ID_MEMBERS

}  // namespace Define
