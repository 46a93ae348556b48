#pragma once
#include "engine/core/WeakRef.h"
#include "game/utility/SingletonComponent.h"

class ItemWindowUI;

namespace App::scripts::UI {

class CommandListUI;
class ConsoleWindowUI;
class ControllerUI;
class CorvaneLogoUI;
class DialogWindowUI;
class EndingConsoleWindowUI;
class HintWindowUI;
class InputNameWindowUI;
class InputNazoWindowUI;
class KeyboardWindowUI;
class LeftBugNumberUI;
class LeftMenuUI;
class LoadingDialogUI;
class MessageWindowUI;
class MovieRecoveryUI;
class NazoUIManager;
class PauseUIManager;
class SearchButtonInGameUI;
class ShareWindowUI;
class TitleWindowUI;

// The registry of a scene's windows, reached as UIManager::I(). The scene's
// builder registers each window it makes (Set<Window>); a window the scene
// does not hold reads as null, and callers only ask for the windows of their
// own scene.
class UIManager : public Assets::Brindle::Utility::SingletonComponent<UIManager> {
 public:
  // Sets up the windows that keep state machines (the message window), before
  // anything can open them.
  void Start() override;

  ControllerUI* Controller() const { return Controller_.get(); }
  ConsoleWindowUI* ConsoleWindow() const { return ConsoleWindow_.get(); }
  KeyboardWindowUI* KeyboardWindow() const { return KeyboardWindow_.get(); }
  CommandListUI* CommandList() const { return CommandList_.get(); }
  LeftBugNumberUI* LeftBugNumber() const { return LeftBugNumber_.get(); }
  DialogWindowUI* Dialog() const { return Dialog_.get(); }
  LeftMenuUI* LeftMenu() const { return LeftMenu_.get(); }
  MessageWindowUI* MessageWindow() const { return MessageWindow_.get(); }
  // The end screen's: its closing message, and the window that shares a clear.
  MessageWindowUI* EndingMessageWindow() const { return EndingMessageWindow_.get(); }
  ShareWindowUI* ShareWindow() const { return ShareWindow_.get(); }
  App::scripts::UI::NazoUIManager* NazoUIManager() const { return NazoUIManager_.get(); }
  SearchButtonInGameUI* SearchButtonInGame() const { return SearchButtonInGame_.get(); }
  // The riddle windows: four wheels, and five for the riddles that need them.
  InputNazoWindowUI* InputNazoWindow() const { return InputNazoWindow_.get(); }
  InputNazoWindowUI* InputNazoWindow2() const { return InputNazoWindow2_.get(); }
  PauseUIManager* PauseManager() const { return PauseManager_.get(); }
  // The staff roll of the ending scenes.
  EndingConsoleWindowUI* EndingConsole() const { return EndingConsole_.get(); }
  // The title scene's windows.
  TitleWindowUI* TitleWindow() const { return TitleWindow_.get(); }
  InputNameWindowUI* InputNameWindow() const { return InputNameWindow_.get(); }
  CorvaneLogoUI* Logo() const { return Logo_.get(); }
  // The ads' windows: "loading" while a video is fetched, and the way out of an ad that never comes up.
  LoadingDialogUI* LoadingDialog() const { return LoadingDialog_.get(); }
  MovieRecoveryUI* MovieRecovery() const { return MovieRecovery_.get(); }
  HintWindowUI* HintWindow() const { return HintWindow_.get(); }
  ::ItemWindowUI* ItemWindow() const { return ItemWindow_.get(); }
  // Window pixels per canvas unit: what the memo pad scales its strokes by.
  static float ScaleFactor();

  void SetConsoleWindow(ConsoleWindowUI& window);
  void SetKeyboardWindow(KeyboardWindowUI& window);
  void SetCommandList(CommandListUI& window);
  void SetController(ControllerUI& window);
  void SetLeftBugNumber(LeftBugNumberUI& window);
  void SetDialog(DialogWindowUI& window);
  void SetLeftMenu(LeftMenuUI& window);
  void SetMessageWindow(MessageWindowUI& window);
  void SetEndingMessageWindow(MessageWindowUI& window);
  void SetShareWindow(ShareWindowUI& window);
  void SetNazoUIManager(App::scripts::UI::NazoUIManager& window);
  void SetSearchButtonInGame(SearchButtonInGameUI& window);
  void SetInputNazoWindow(InputNazoWindowUI& window);
  void SetInputNazoWindow2(InputNazoWindowUI& window);
  void SetPauseManager(PauseUIManager& window);
  void SetEndingConsole(EndingConsoleWindowUI& window);
  void SetTitleWindow(TitleWindowUI& window);
  void SetInputNameWindow(InputNameWindowUI& window);
  void SetLogo(CorvaneLogoUI& window);
  void SetLoadingDialog(LoadingDialogUI& window);
  void SetMovieRecovery(MovieRecoveryUI& window);
  void SetHintWindow(HintWindowUI& window);
  void SetItemWindow(::ItemWindowUI& window);

 private:
  engine::WeakRef<ConsoleWindowUI> ConsoleWindow_;
  engine::WeakRef<KeyboardWindowUI> KeyboardWindow_;
  engine::WeakRef<CommandListUI> CommandList_;
  engine::WeakRef<ControllerUI> Controller_;
  engine::WeakRef<LeftBugNumberUI> LeftBugNumber_;
  engine::WeakRef<DialogWindowUI> Dialog_;
  engine::WeakRef<LeftMenuUI> LeftMenu_;
  engine::WeakRef<MessageWindowUI> MessageWindow_;
  engine::WeakRef<MessageWindowUI> EndingMessageWindow_;
  engine::WeakRef<ShareWindowUI> ShareWindow_;
  engine::WeakRef<App::scripts::UI::NazoUIManager> NazoUIManager_;
  engine::WeakRef<SearchButtonInGameUI> SearchButtonInGame_;
  engine::WeakRef<InputNazoWindowUI> InputNazoWindow_;
  engine::WeakRef<InputNazoWindowUI> InputNazoWindow2_;
  engine::WeakRef<PauseUIManager> PauseManager_;
  engine::WeakRef<EndingConsoleWindowUI> EndingConsole_;
  engine::WeakRef<TitleWindowUI> TitleWindow_;
  engine::WeakRef<InputNameWindowUI> InputNameWindow_;
  engine::WeakRef<CorvaneLogoUI> Logo_;
  engine::WeakRef<LoadingDialogUI> LoadingDialog_;
  engine::WeakRef<MovieRecoveryUI> MovieRecovery_;
  engine::WeakRef<HintWindowUI> HintWindow_;
  engine::WeakRef<::ItemWindowUI> ItemWindow_;
};

}  // namespace App::scripts::UI
