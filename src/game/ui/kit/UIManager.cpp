/*
 * Stores a weak reference to each window a scene's builder registers, for the header's getters to
 * read back. The registry keeps no window alive: once one is destroyed its getter returns null, so
 * callers check the pointer each time they ask. Registering again replaces the earlier window.
 * Order matters for the message windows, since Start sets up only those registered before it runs.
 */
#include "game/ui/kit/UIManager.h"

#include "engine/render/UiCanvas.h"
#include "game/system/Nazo.h"
#include "game/ui/ads/LoadingDialogUI.h"
#include "game/ui/ads/MovieRecoveryUI.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"
#include "game/ui/title/CorvaneLogoUI.h"
#include "game/ui/title/InputNameWindowUI.h"
#include "game/ui/title/TitleWindowUI.h"

namespace App::scripts::UI {

void UIManager::Start() {
  // Each message window is checked on its own because a scene may hold both, one or neither.
  if (MessageWindow_) MessageWindow_->Init();
  if (EndingMessageWindow_) EndingMessageWindow_->Init();
}

float UIManager::ScaleFactor() { return engine::UiCanvas::scaleFactor(); }

// The setters go through RefTo, which pairs the address with the component's life watch; a bare
// pointer would dangle after the window is destroyed.
void UIManager::SetConsoleWindow(ConsoleWindowUI& window) { ConsoleWindow_ = UiKit::RefTo(window); }
void UIManager::SetKeyboardWindow(KeyboardWindowUI& window) { KeyboardWindow_ = UiKit::RefTo(window); }
void UIManager::SetCommandList(CommandListUI& window) { CommandList_ = UiKit::RefTo(window); }
// InputManager looks the controller up on every Move but wires its buttons once, in its Start. One
// registered later would steer, yet its A and B would not arrive.
void UIManager::SetController(ControllerUI& window) { Controller_ = UiKit::RefTo(window); }
void UIManager::SetLeftBugNumber(LeftBugNumberUI& window) { LeftBugNumber_ = UiKit::RefTo(window); }
void UIManager::SetDialog(DialogWindowUI& window) { Dialog_ = UiKit::RefTo(window); }
void UIManager::SetLeftMenu(LeftMenuUI& window) { LeftMenu_ = UiKit::RefTo(window); }
void UIManager::SetMessageWindow(MessageWindowUI& window) { MessageWindow_ = UiKit::RefTo(window); }
// Same type as the slot above, so the compiler won't notice if a builder swaps the two.
void UIManager::SetEndingMessageWindow(MessageWindowUI& window) { EndingMessageWindow_ = UiKit::RefTo(window); }
void UIManager::SetShareWindow(ShareWindowUI& window) { ShareWindow_ = UiKit::RefTo(window); }
// The type is spelled with its full namespace because the getter of the same name hides it inside
// this class.
void UIManager::SetNazoUIManager(App::scripts::UI::NazoUIManager& window) { NazoUIManager_ = UiKit::RefTo(window); }
void UIManager::SetSearchButtonInGame(SearchButtonInGameUI& window) { SearchButtonInGame_ = UiKit::RefTo(window); }
void UIManager::SetInputNazoWindow(InputNazoWindowUI& window) { InputNazoWindow_ = UiKit::RefTo(window); }
void UIManager::SetInputNazoWindow2(InputNazoWindowUI& window) { InputNazoWindow2_ = UiKit::RefTo(window); }
void UIManager::SetPauseManager(PauseUIManager& window) { PauseManager_ = UiKit::RefTo(window); }
void UIManager::SetEndingConsole(EndingConsoleWindowUI& window) { EndingConsole_ = UiKit::RefTo(window); }
void UIManager::SetTitleWindow(TitleWindowUI& window) { TitleWindow_ = UiKit::RefTo(window); }
void UIManager::SetInputNameWindow(InputNameWindowUI& window) { InputNameWindow_ = UiKit::RefTo(window); }
void UIManager::SetLogo(CorvaneLogoUI& window) { Logo_ = UiKit::RefTo(window); }
void UIManager::SetLoadingDialog(LoadingDialogUI& window) { LoadingDialog_ = UiKit::RefTo(window); }
void UIManager::SetMovieRecovery(MovieRecoveryUI& window) { MovieRecovery_ = UiKit::RefTo(window); }
void UIManager::SetHintWindow(HintWindowUI& window) { HintWindow_ = UiKit::RefTo(window); }
// The leading colons pick the class declared in the global namespace, outside App::scripts::UI.
void UIManager::SetItemWindow(::ItemWindowUI& window) { ItemWindow_ = UiKit::RefTo(window); }

}  // namespace App::scripts::UI
