/*
 * Fills the window registry: each setter turns the window it is given into a weak reference
 * through UiKit::RefTo, and the header's getters read those references back. The registry
 * therefore owns no window, and a destroyed one reads as null instead of dangling. Setting a slot
 * again replaces the window it held. Start is the one step that acts on a window, so the message
 * window has to be registered before it runs.
 */
#include "game/ui/UIManager.h"

#include "engine/render/UiCanvas.h"
#include "game/system/Nazo.h"
#include "game/ui/CommandListUI.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/ControllerUI.h"
#include "game/ui/CorvaneLogoUI.h"
#include "game/ui/DialogWindowUI.h"
#include "game/ui/InputNameWindowUI.h"
#include "game/ui/InputNazoWindowUI.h"
#include "game/ui/KeyboardWindowUI.h"
#include "game/ui/LeftBugNumberUI.h"
#include "game/ui/LeftMenuUI.h"
#include "game/ui/MessageWindowUI.h"
#include "game/ui/PauseUIManager.h"
#include "game/ui/SearchButtonInGameUI.h"
#include "game/ui/TitleWindowUI.h"
#include "game/ui/UiKit.h"

namespace App::scripts::UI {

void UIManager::Start() {
  // A scene without a message window skips this; one registered after Start does not get its Init
  // from here.
  if (MessageWindow_) MessageWindow_->Init();
}

// Static because the factor belongs to the canvases as a whole, so it can be read without a
// registry instance.
float UIManager::ScaleFactor() { return engine::UiCanvas::scaleFactor(); }

void UIManager::SetConsoleWindow(ConsoleWindowUI& window) { ConsoleWindow_ = UiKit::RefTo(window); }
void UIManager::SetKeyboardWindow(KeyboardWindowUI& window) { KeyboardWindow_ = UiKit::RefTo(window); }
void UIManager::SetCommandList(CommandListUI& window) { CommandList_ = UiKit::RefTo(window); }
void UIManager::SetController(ControllerUI& window) { Controller_ = UiKit::RefTo(window); }
void UIManager::SetLeftBugNumber(LeftBugNumberUI& window) { LeftBugNumber_ = UiKit::RefTo(window); }
void UIManager::SetDialog(DialogWindowUI& window) { Dialog_ = UiKit::RefTo(window); }
void UIManager::SetLeftMenu(LeftMenuUI& window) { LeftMenu_ = UiKit::RefTo(window); }
void UIManager::SetMessageWindow(MessageWindowUI& window) { MessageWindow_ = UiKit::RefTo(window); }
void UIManager::SetNazoUIManager(App::scripts::UI::NazoUIManager& window) { NazoUIManager_ = UiKit::RefTo(window); }
void UIManager::SetSearchButtonInGame(SearchButtonInGameUI& window) { SearchButtonInGame_ = UiKit::RefTo(window); }
void UIManager::SetInputNazoWindow(InputNazoWindowUI& window) { InputNazoWindow_ = UiKit::RefTo(window); }
// Separate from the slot above although the type is the same, so a scene can hold both riddle
// windows at once.
void UIManager::SetInputNazoWindow2(InputNazoWindowUI& window) { InputNazoWindow2_ = UiKit::RefTo(window); }
void UIManager::SetPauseManager(PauseUIManager& window) { PauseManager_ = UiKit::RefTo(window); }
void UIManager::SetTitleWindow(TitleWindowUI& window) { TitleWindow_ = UiKit::RefTo(window); }
void UIManager::SetInputNameWindow(InputNameWindowUI& window) { InputNameWindow_ = UiKit::RefTo(window); }
void UIManager::SetLogo(CorvaneLogoUI& window) { Logo_ = UiKit::RefTo(window); }

}  // namespace App::scripts::UI
