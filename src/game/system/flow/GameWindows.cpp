/*
 * Gives the play loop plain calls for the scene's windows, pad, sounds and fades, looking each
 * service up anew on every call and keeping no state of its own. Screen windows come from
 * UIManager through one lookup helper, the icon over an object from UI3DManager, and fades, sounds
 * and tutorials from their own managers. A call that carries a callback runs it itself when its
 * service is absent, so a state waiting for that callback still moves on.
 */
#include "game/system/flow/GameWindows.h"

#include "game/effects/FadeManager.h"
#include "game/system/Nazo.h"
#include "game/system/flow/FlowReports.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/hud/NearIconUI.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UI3DManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"

namespace App::scripts::System::GameWindows {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;

// The window the registry holds, or null (no registry, or no such window).
template <class Window>
Window* Find(Window* (UI::UIManager::*window)() const) {
  // The accessor is passed as a member pointer, from which the window type is deduced. The
  // registry is tested before the accessor is called on it, so callers have a single null to check
  // for both cases.
  const UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? (ui->*window)() : nullptr;
}

// With no fade manager `onEnd` runs before this returns, and it is called untested: an empty
// std::function would throw there, so callers must pass a real one. FadeIn brings the colour over
// the screen and FadeOut takes it away, which is why going to black is the FadeIn branch.
void Fade(bool toBlack, float time, std::function<void()> onEnd, engine::Color color) {
  FadeManager* fade = FadeManager::I();
  if (fade == nullptr) {
    onEnd();
  } else if (toBlack) {
    fade->FadeIn(time, std::move(onEnd), color);
  } else {
    fade->FadeOut(time, std::move(onEnd), color);
  }
}

}  // namespace

void OpenPad(bool isCursor, bool isPause, bool isItem) {
  if (auto* pad = Find(&UI::UIManager::Controller)) pad->Open(isCursor, isPause, isItem);
}

void OpenPadOk() {
  if (auto* pad = Find(&UI::UIManager::Controller)) {
    pad->Open(false, false, false);
    pad->ChangeAOKButtton();
  }
}

void ClosePad() {
  if (auto* pad = Find(&UI::UIManager::Controller)) pad->Close();
}

void ResetCrossKey() {
  if (auto* pad = Find(&UI::UIManager::Controller)) pad->CrossKey().ResetPush();
}

void ReleaseCrossKey() {
  if (auto* pad = Find(&UI::UIManager::Controller)) {
    pad->CrossKey().FoceClose();
    pad->CrossKey().ButtonUp();
  }
}

void ShowLeftMenu(bool isHint, bool isCommand) {
  if (auto* menu = Find(&UI::UIManager::LeftMenu)) menu->SetAcative(isHint, isCommand);
}

void ShowMemoButton(bool shown) {
  if (auto* menu = Find(&UI::UIManager::LeftMenu)) menu->SetAcativeMemo(shown);
}

bool IsMemoButtonShown() {
  const auto* menu = Find(&UI::UIManager::LeftMenu);
  return menu != nullptr && menu->IsActiveMemo();
}

void HideLeftMenu() {
  if (auto* menu = Find(&UI::UIManager::LeftMenu)) menu->Close();
}

void OpenBugCounter(int bugs) {
  if (auto* counter = Find(&UI::UIManager::LeftBugNumber)) {
    counter->Open();
    counter->SetLeftNumber(bugs);
  }
}

bool IsCommandListOpen() {
  const auto* list = Find(&UI::UIManager::CommandList);
  return list != nullptr && list->IsOpen();
}

void OpenCommandList() {
  if (auto* list = Find(&UI::UIManager::CommandList)) list->Open();
}

void CloseCommandList() {
  if (auto* list = Find(&UI::UIManager::CommandList)) list->Close();
}

void UpdateNearIcon(const Gimmick::GimmickController* icon) {
  const UI3D::UI3DManager* ui3d = UI3D::UI3DManager::I();
  // A missing manager and a missing icon window both end as null here. A null `icon` is still
  // passed on, since it is the request to hide.
  if (UI3D::NearIconUI* near = ui3d != nullptr ? ui3d->NearIcon() : nullptr) near->UpdateIcon(icon);
}

void HideNearIcon() {
  const UI3D::UI3DManager* ui3d = UI3D::UI3DManager::I();
  if (UI3D::NearIconUI* near = ui3d != nullptr ? ui3d->NearIcon() : nullptr) near->Close();
}

void ShowSearchButton(bool shown) {
  if (auto* search = Find(&UI::UIManager::SearchButtonInGame)) search->SetActive(shown);
}

void OpenMessage(UI::MessageWindowUI::Arg arg) {
  if (auto* message = Find(&UI::UIManager::MessageWindow)) {
    message->Open(std::move(arg));
  } else if (arg.OnExit) {
    // `arg` is moved from only in the other branch, so OnExit is still intact here. Running it at
    // once lets a flow that continues from the message's end go on without a window.
    arg.OnExit();
  }
}

bool IsMessageOpen() {
  const auto* message = Find(&UI::UIManager::MessageWindow);
  // A missing window counts as closed, so a caller polling for the message's end is not held up.
  return message != nullptr && message->IsOpen();
}

bool IsDialogOpen() {
  const auto* dialog = Find(&UI::UIManager::Dialog);
  return dialog != nullptr && dialog->IsOpen();
}

void CloseMessage() {
  if (auto* message = Find(&UI::UIManager::MessageWindow)) message->Close();
}

void CloseRiddleSheets() {
  if (auto* sheets = Find(&UI::UIManager::NazoUIManager)) sheets->Close();
}

UI::InputNazoWindowUI* RiddleWindow(bool isFive) {
  // May return null for either set of wheels; the caller has to test it before use.
  return isFive ? Find(&UI::UIManager::InputNazoWindow2) : Find(&UI::UIManager::InputNazoWindow);
}

void CloseRiddleWindows() {
  // Both sets are closed, so the caller need not remember which one the riddle used; either may be
  // absent without keeping the other from closing.
  for (const bool isFive : {false, true}) {
    if (auto* wheels = RiddleWindow(isFive)) wheels->Close();
  }
}

void CloseKeyboard() {
  if (auto* keyboard = Find(&UI::UIManager::KeyboardWindow)) keyboard->Close();
}

UI::ConsoleWindowUI* ConsoleWindow() { return Find(&UI::UIManager::ConsoleWindow); }

void CloseConsoleWindow() {
  if (auto* console = ConsoleWindow()) console->Close();
}

UI::PauseUIManager* PauseMenu() { return Find(&UI::UIManager::PauseManager); }

void PlaySE(SE se) {
  if (auto* sound = SoundManager::I()) sound->PlaySE(se);
}

void OpenItemWindow(std::function<void()> onEnd, ItemWindowUI::Arg arg) {
  if (auto* items = Find(&UI::UIManager::ItemWindow)) {
    items->Open(std::move(onEnd), std::move(arg));
  } else if (onEnd) {
    // Runs inside this call, before the caller's next statement, so the caller must be ready to
    // have its state changed by then. Unlike the fades, an empty `onEnd` is accepted here.
    onEnd();
  }
}

void FadeFromBlack(float time, std::function<void()> onEnd) {
  Fade(false, time, std::move(onEnd), engine::Color::Black());
}

void FadeToBlack(float time, std::function<void()> onEnd) {
  Fade(true, time, std::move(onEnd), engine::Color::Black());
}

void FlashWhite(float time, std::function<void()> onEnd) {
  FadeManager* fade = FadeManager::I();
  if (fade == nullptr) {
    // As with the fades, the callback runs at once and must not be empty.
    onEnd();
    return;
  }
  fade->Flash(time, std::move(onEnd), engine::Color::White());
}

void PlayTutorial(Tutorial::TutorialManager::Tutorial tutorial, std::function<void()> onEnd) {
  // Reported ahead of the lookup, so the view is tracked even in a scene that has no tutorials to
  // play.
  FlowReports::Track(FlowReports::View::Tutorial);
  if (Tutorial::TutorialManager* tutorials = Tutorial::TutorialManager::I()) {
    tutorials->Play(tutorial, std::move(onEnd));
  } else {
    onEnd();
  }
}

}  // namespace App::scripts::System::GameWindows
