#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "game/sound/SoundManager.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace App::scripts::Gimmick {
class GimmickController;
}

namespace App::scripts::UI {
class ConsoleWindowUI;
class InputNazoWindowUI;
class PauseUIManager;
}  // namespace App::scripts::UI

namespace App::scripts::System {

// The game scene's windows and screen services as the play loop uses them.
// Each does nothing where the scene lacks the window, so a flow runs in a
// scene built with only part of the game's windows.
namespace GameWindows {

using SE = Brindle::SoundManager::Scripts::SoundManager::SE;

// The on-screen pad: with the stick and the pause and item buttons as asked;
// or for reading only, A shown as OK; or hidden.
void OpenPad(bool isCursor, bool isPause, bool isItem);
void OpenPadOk();
void ClosePad();
// Lets go of the stick, so no walk carries over into the next state.
void ResetCrossKey();
// Hides the stick at once and lets go of its press: an event takes over.
void ReleaseCrossKey();

void ShowLeftMenu(bool isHint, bool isCommand);
void ShowMemoButton(bool shown);
bool IsMemoButtonShown();
void HideLeftMenu();
void OpenBugCounter(int bugs);
bool IsCommandListOpen();
void OpenCommandList();
void CloseCommandList();

// The icon over the talkable object in reach, or hidden for none.
void UpdateNearIcon(const Gimmick::GimmickController* icon);
void HideNearIcon();
void ShowSearchButton(bool shown);

void OpenMessage(UI::MessageWindowUI::Arg arg);
bool IsMessageOpen();
bool IsDialogOpen();
void CloseMessage();
void CloseRiddleSheets();
// The word wheels: five for the riddles that need them, else four.
UI::InputNazoWindowUI* RiddleWindow(bool isFive);
void CloseRiddleWindows();
void CloseKeyboard();
UI::ConsoleWindowUI* ConsoleWindow();
void CloseConsoleWindow();

UI::PauseUIManager* PauseMenu();
// The item window with the sheets of `arg`; `onEnd` runs once it is closed (at once without the window).
void OpenItemWindow(std::function<void()> onEnd, ItemWindowUI::Arg arg);

void PlaySE(SE se);
void FadeFromBlack(float time, std::function<void()> onEnd);
void FadeToBlack(float time, std::function<void()> onEnd);
void FlashWhite(float time, std::function<void()> onEnd);
// Reports the tutorial view and plays `tutorial`; `onEnd` runs once it is over
// (at once without tutorials in the scene).
void PlayTutorial(Tutorial::TutorialManager::Tutorial tutorial, std::function<void()> onEnd);

}  // namespace GameWindows

}  // namespace App::scripts::System
