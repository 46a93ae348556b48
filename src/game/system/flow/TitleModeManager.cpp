/*
 * Drives the title scene as a state machine, in which entering a state starts a fade, window or
 * message and its end callback changes to the next state. The logo leads to the title (None); from
 * there a started game goes to NextGameFade, and a new one through ToInputNameFade, InputName and
 * Next before it. Windows are swapped while the screen is black, and the state entered next fades
 * back in. The typed name, the save data and PlayerName carry the result on to the game scene,
 * while static flags keep the logo and the damaged-save notice from repeating in one app run.
 */
#include "game/system/flow/TitleModeManager.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiText.h"
#include "game/sound/SoundManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/TextTable.h"
#include "game/system/flow/FlowReports.h"
#include "game/system/flow/GameWindows.h"
#include "game/ui/console/KeyDefine.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/title/CorvaneLogoUI.h"
#include "game/ui/title/InputNameWindowUI.h"
#include "game/ui/title/TitleBGManager.h"
#include "game/ui/title/TitleWindowUI.h"

namespace App::scripts::System {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using Define::UiTextID;
using FlowReports::Action;
using FlowReports::Label;
using FlowReports::View;

constexpr std::string_view kGameSceneName = "Game";

void Report(View view) { FlowReports::Track(view); }

// The title's buttons, reported without the game's state.
void Report(Action action, Label label) {
  FlowReports::Track(FlowReports::Category::Button, action, label, FlowReports::DataType::None);
}

// Dereferences without a check, so the scene's UIManager must exist before a state that uses a
// window is entered.
UI::UIManager& Windows() { return *UI::UIManager::I(); }

void Fade(bool toBlack, std::function<void()> onEnd) {
  if (toBlack) {
    GameWindows::FadeToBlack(TitleModeManager::kFadeTime, std::move(onEnd));
  } else {
    GameWindows::FadeFromBlack(TitleModeManager::kFadeTime, std::move(onEnd));
  }
}

// Without a save manager the answer is false, which the title treats as no game to continue.
bool IsStart() {
  const SaveDataManager* save = SaveDataManager::I();
  return save != nullptr && save->IsFlag(Define::Flag::IsStart);
}

// Opens the message window with `lines` (no name plate), turned by touching the screen.
void Say(const Message::MessageUserData& lines, std::vector<std::string> args, std::function<void()> onClose) {
  UI::MessageWindowUI::Arg arg;
  arg.NameID = Define::TextID::None;
  arg.MessageIDList = lines.MessageIDList_;
  arg.Feed = UI::MessageWindowUI::Arg::FeedType::TouchScreen;
  arg.ArgString = std::move(args);
  arg.OnExit = std::move(onClose);
  Windows().MessageWindow()->Open(std::move(arg));
}

}  // namespace

const std::string& TitleModeManager::Name() { return PlayerName::Get(); }

void TitleModeManager::SetName(std::string_view name) { PlayerName::Set(name); }

// A null pointer leaves the reference as it was, but both messages are overwritten on every call.
void TitleModeManager::SetParts(const Parts& parts) {
  if (parts.titleVerText != nullptr) TitleVerText_ = UI::UiKit::RefTo(*parts.titleVerText);
  if (parts.title != nullptr) Title_ = UI::UiKit::RefTo(*parts.title);
  if (parts.player != nullptr) Player_ = parts.player->weakRef();
  titleMessage_ = parts.titleMessage;
  infoMessage_ = parts.infoMessage;
}

void TitleModeManager::Awake() {
  if (TitleVerText_) {
    const std::string version = "ver " + std::string(VERSION);
    UI::UiKit::WarmText(version, TitleVerText_->fontSize());
    TitleVerText_->setText(version);
  }
  // The setup methods stand in the order of the State values, 0 (Logo) to 6 (ToInputNameFade).
  // Keep the two in step when adding a state.
  StateMachine_.Setup(
      this, State::Logo,
      {&TitleModeManager::SetupStateLogo, &TitleModeManager::SetupStateLogoFade, &TitleModeManager::SetupStateNone,
       &TitleModeManager::SetupStateInputName, &TitleModeManager::SetupStateNext,
       &TitleModeManager::SetupStateNextGameFade, &TitleModeManager::SetupStateToInputNameFade});
}

void TitleModeManager::Update() {
  // Advanced in whatever state is current, so time spent on the logo counts towards the wait that
  // ToNext, OnStart and the music check.
  FirstTimer_.UpdateTimer();
  StateMachine_.UpdateState();
}

void TitleModeManager::SetupStateLogo() {
  StateMachine_.Add(
      State::Logo,
      [this](State) {
        // On a later visit in the same app run nothing is opened here, and the first update moves
        // straight on to None.
        if (isLogo_) return;
        logoFirstFrame_ = true;
        if (auto* logo = Windows().Logo()) logo->Open();
        LogoTimer_.ResetTimer();
      },
      [this] {
        if (isLogo_) {
          StateMachine_.Change(State::None);
          return;
        }
        if (logoFirstFrame_) {
          logoFirstFrame_ = false;
          Report(View::CorvaneLogo);
        }
        if (LogoTimer_.UpdateTimer()) {
          // Set before the fade begins; being static, it still holds when the title scene is
          // loaded again.
          isLogo_ = true;
          StateMachine_.Change(State::LogoFade);
        }
      },
      Machine::Empty);
}

void TitleModeManager::SetupStateLogoFade() {
  StateMachine_.Add(
      State::LogoFade,
      [this](State) {
        // The logo is closed only once the screen is black, and EnterNone then fades in on the
        // title.
        Fade(true, [this] {
          if (auto* logo = Windows().Logo()) logo->Close();
          StateMachine_.Change(State::None);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void TitleModeManager::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { EnterNone(); }, [this] { UpdateNone(); }, Machine::Empty);
}

// Reached from the logo and also by Escape from the name entry, so it restores whatever that path
// changed: the title and background that ToInputNameFade closed are opened again, and the player
// that StartNameEntry showed is hidden.
void TitleModeManager::EnterNone() {
  Fade(false, [] {});
  Title_->Open();
  if (auto* bg = UI::TitleBGManager::I()) bg->Open();
  if (Player_) Player_->SetActive(false);
  // Read anew on every entry. It decides whether the start button goes straight on or first asks
  // about deleting the old game.
  isFirst_ = !IsStart();
  Report(View::Title);
  Title_->Setup(
      isFirst_, [this] { OnStart(); }, [this] { ToNext(); }, [this] { OnMenu(); });
  TellDamagedStore();
}

// Does its work once per component. The saved volumes are set before the tune starts, so it
// doesn't begin at another loudness. isBgm is set even without a SoundManager, so there is no
// second try.
void TitleModeManager::UpdateNone() {
  if (!FirstTimer_.IsTimeUp() || isBgm) return;
  if (auto* sound = SoundManager::I()) {
    if (const auto* save = SaveDataManager::I()) {
      sound->SetSEVolume(save->GetSE());
      sound->SetBGMVolume(save->GetBGM());
    }
    sound->PlayBGM(SoundManager::BGM::Opening, true);
  }
  isBgm = true;
}

void TitleModeManager::TellDamagedStore() {
  const auto* store = engine::Service<engine::PreferencesStore>::Find();
  // An empty recoveredFrom() means there is nothing to tell. The flag is static, so coming back to
  // the title doesn't repeat the notice.
  if (damageTold_ || store == nullptr || store->recoveredFrom().empty()) return;
  damageTold_ = true;
  engine::Log::Infof("[Title] telling the player their damaged save data was kept at {}",
                     store->recoveredFrom().string());
  auto* dialog = Windows().Dialog();
  const std::filesystem::path& kept = store->recoveredFrom();
  const std::array<std::string, 2> place{kept.parent_path().string(), kept.filename().string()};
  dialog->Open(UI::MessageWindowUI::Format(Define::ToText(UiTextID::Title_DamagedSave), place),
               Define::UiText(UiTextID::Answer_Yes), [dialog] { dialog->Close(); });
}

// Acts only in None and after the first wait, so a second press during a fade, when the state has
// already changed, does nothing.
void TitleModeManager::ToNext() {
  if (!FirstTimer_.IsTimeUp() || StateMachine_.CurrentState() != State::None) return;
  if (IsStart()) {
    // A continued game skips the name entry, so the saved name has to be handed to PlayerName
    // here.
    SetName(SaveDataManager::I()->GetName());
    StateMachine_.Change(State::NextGameFade);
  } else {
    StateMachine_.Change(State::ToInputNameFade);
  }
}

void TitleModeManager::OnStart() {
  if (!FirstTimer_.IsTimeUp() || StateMachine_.CurrentState() != State::None) return;
  Report(Action::Title_Start, Label::Open);
  if (isFirst_) {
    ToNext();
    return;
  }
  auto* dialog = Windows().Dialog();
  dialog->Open(
      Define::UiText(UiTextID::Title_DeleteQuestion), Define::UiText(UiTextID::Answer_No),
      [dialog] {
        Report(Action::Title_Delete_Save, Label::Dialog_No);
        dialog->Close();
      },
      Define::UiText(UiTextID::Answer_Yes),
      [this, dialog] {
        Report(Action::Title_Delete_Save, Label::Dialog_Yes);
        dialog->Close();
        // Must come before ToNext, which picks the continue path or the name entry by the start
        // flag in the save data.
        DeleteSave();
        ToNext();
      },
      UI::DialogWindowUI::Side::Right);
}

void TitleModeManager::OnMenu() {
  Report(View::TitleSetting);
  Report(Action::Title_Setting, Label::Open);
  // The mask stays up until the settings window calls back on closing.
  Title_->SetActiveMask(true);
  Windows().PauseManager()->OpenFromTitle([this] {
    Report(View::Title);
    Report(Action::Title_Setting, Label::Close);
    Title_->SetActiveMask(false);
  });
}

void TitleModeManager::DeleteSave() {
  SaveDataManager* save = SaveDataManager::I();
  // Both volumes are read before DeleteAll and put back after it, since the wipe takes the whole
  // store.
  const int bgm = save->GetBGM();
  const int se = save->GetSE();
  engine::PreferencesStore::Current().DeleteAll();
  save->SetBGM(bgm);
  save->SetSE(se);
  // Written at once: a player who said yes has given up the old game, even
  // if the run ends before a new name is entered.
  save->Save();
  engine::Log::Info("[Title] the save data was deleted; the volumes are kept");
}

void TitleModeManager::SetupStateToInputNameFade() {
  StateMachine_.Add(
      State::ToInputNameFade,
      [this](State) {
        Report(View::TitleTutorial);
        // Title and background go away under black; InputName's entry fades back in.
        Fade(true, [this] {
          if (auto* bg = UI::TitleBGManager::I()) bg->Close();
          Title_->Close();
          StateMachine_.Change(State::InputName);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void TitleModeManager::SetupStateInputName() {
  StateMachine_.Add(
      State::InputName,
      [this](State) {
        Fade(false, [] {});
        // The introduction comes first. The keyboard and the name window open only when its
        // message closes, so until then ReadDeviceKeys finds no open window and ignores the keys.
        Say(titleMessage_, {}, [this] { StartNameEntry(); });
      },
      [this] { ReadDeviceKeys(); },
      [](State) {
        // Runs on both ways out, a name accepted by OnEnter and a return by OnEscape, so neither
        // has to close the windows itself.
        Windows().InputNameWindow()->Close();
        Windows().KeyboardWindow()->Close();
      });
}

void TitleModeManager::StartNameEntry() {
  if (Player_) Player_->SetActive(true);
  // Letters left from an entry given up with Escape are dropped here.
  name_.clear();
  UI::KeyboardWindowUI& keyboard = *Windows().KeyboardWindow();
  // The on-screen keyboard calls the same four handlers as ReadDeviceKeys, so the rules for a name
  // live in one place.
  keyboard.Setup([this] { OnEnter(); }, [this] { OnBackSpace(); }, [this](const std::string& key) { OnKey(key); },
                 [this] { OnEscape(); });
  UI::InputNameWindowUI& window = *Windows().InputNameWindow();
  window.Setup();
  keyboard.Open();
  window.Open();
}

void TitleModeManager::OnKey(const std::string& key) {
  // Tested before the key is added: at five characters a sixth is taken, at six further keys are
  // ignored.
  if (name_.size() >= kMaxName) return;
  name_ += key;
  Windows().InputNameWindow()->UpdateNameText(name_);
}

void TitleModeManager::OnBackSpace() {
  if (name_.empty()) return;
  name_.pop_back();
  Windows().InputNameWindow()->UpdateNameText(name_);
}

void TitleModeManager::OnEnter() {
  Report(Action::Title_InputName, Label::Enter);
  // Lengths 2 to 6 pass. "A" is refused with the rule in a dialog, and the state and the typed
  // text stay, so the player can go on typing; "AB" is accepted.
  if (name_.size() < kMinName || name_.size() > kMaxName) {
    auto* dialog = Windows().Dialog();
    dialog->Open(Define::UiText(UiTextID::Title_NameRule), Define::UiText(UiTextID::Answer_Yes), [dialog] {
      Report(Action::Title_Error_Name, Label::Dialog_Yes);
      dialog->Close();
    });
    return;
  }
  // PlayerName is set for this run, as Next's message takes Name() as its argument; the save data
  // gets the name too and is written before the introduction goes on.
  SetName(name_);
  SaveDataManager* save = SaveDataManager::I();
  save->SetName(name_);
  save->Save();
  StateMachine_.Change(State::Next);
}

// Saves nothing: the state change closes the entry windows and brings the title back.
void TitleModeManager::OnEscape() {
  Report(Action::Title_InputName, Label::ESC);
  StateMachine_.Change(State::None);
}

// The device's keys type the name too, while the entry owns the keys: not
// under a dialog, and not in the step the entry opened.
void TitleModeManager::ReadDeviceKeys() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  const UI::InputNameWindowUI* window = Windows().InputNameWindow();
  if (input == nullptr || window == nullptr || !window->IsOpen() ||
      !engine::InputOwner::KeysBelongTo(&window->gameObject())) {
    return;
  }
  // At most one key is handled per update. Escape, Return and Backspace go before letters, and of
  // two letters pressed together only the one earlier in KeyCodes is typed.
  if (input->GetKeyDown(engine::Key::Escape)) {
    OnEscape();
  } else if (input->GetKeyDown(engine::Key::Return)) {
    OnEnter();
  } else if (input->GetKeyDown(engine::Key::Backspace)) {
    OnBackSpace();
  } else {
    for (const engine::Key key : UI::KeyDefine::KeyCodes) {
      if (!input->GetKeyDown(key)) continue;
      OnKey(UI::KeyDefine::Letter(key));
      return;
    }
  }
}

void TitleModeManager::SetupStateNext() {
  StateMachine_.Add(
      State::Next,
      [this](State) { Say(infoMessage_, {Name()}, [this] { StateMachine_.Change(State::NextGameFade); }); },
      Machine::EmptyUpdate, Machine::Empty);
}

void TitleModeManager::SetupStateNextGameFade() {
  StateMachine_.Add(
      State::NextGameFade,
      [this](State) {
        Fade(true, [this] {
          // Both paths end here: on continue the title is still open, while after a name entry
          // ToInputNameFade has closed it already.
          Title_->Close();
          engine::SceneManager::Current().LoadScene(kGameSceneName);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::System
