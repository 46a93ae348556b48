/*
 * Runs the pause as a state machine in which a page belongs to a state. Setup stores weak
 * references, points the menu's buttons at state changes and registers the states; Open then
 * starts at the menu and OpenFromTitle at the settings. Entering a page's state opens the page
 * and, where the shared back button leads out of it, gives that button a new action; leaving the
 * state closes the page. Keys take the same route as clicks, since PressBackByKey clicks the back
 * button that applies. The owner's callbacks are stored before the state changes, because the
 * states' actions call them.
 */
#include "game/ui/pause/PauseUIManager.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseCharaListUI.h"
#include "game/ui/pause/PauseCommandList.h"
#include "game/ui/pause/PauseLayout.h"
#include "game/ui/pause/PauseMenuUI.h"
#include "game/ui/pause/PauseReport.h"
#include "game/ui/pause/PauseSettingUI.h"
#include "game/ui/pause/PauseToTitleUI.h"
#include "game/ui/pause/PauseTutorialUI.h"

namespace App::scripts::UI {
namespace {

using GA = PauseReport::GA;

constexpr float kBackButtonWidth = 300.0f;
constexpr float kScreenMargin = 48.0f;

}  // namespace

// Each pointer in pages is dereferenced here, so all pages and both back buttons must have been
// made first.
void PauseUIManager::Setup(const Pages& pages) {
  Menu_ = UiKit::RefTo(*pages.menu);
  Setting_ = UiKit::RefTo(*pages.setting);
  Tutorial_ = UiKit::RefTo(*pages.tutorial);
  CharaList_ = UiKit::RefTo(*pages.charaList);
  ToTitle_ = UiKit::RefTo(*pages.toTitle);
  CommandList_ = UiKit::RefTo(*pages.commandList);
  BackButton_ = UiKit::RefTo(*pages.backButton);
  TitleBackButton_ = UiKit::RefTo(*pages.titleBackButton);
  Veil_ = pages.veil->weakRef();

  PauseMenuUI::Arg arg;
  arg.onSetting = [this] { StateMachine_.Change(State::Setting); };
  arg.onToTitle = [this] { StateMachine_.Change(State::ToTitle); };
  arg.onTutorial = [this] { StateMachine_.Change(State::Tutorial); };
  arg.onCharaList = [this] { StateMachine_.Change(State::CharaList); };
  arg.onCommandList = [this] { StateMachine_.Change(State::CommandList); };
  arg.onSaveList = [this] { StateMachine_.Change(State::SaveList); };
  pages.menu->Setup(arg);
  // State None hides only the shared back button, so this one is hidden here and later on leaving
  // Setting.
  pages.titleBackButton->Close();

  StateMachine_.Setup(
      this, State::None,
      {&PauseUIManager::SetupStateNone, &PauseUIManager::SetupStateMenu, &PauseUIManager::SetupStateSetting,
       &PauseUIManager::SetupStateToTitle, &PauseUIManager::SetupStateTutorial, &PauseUIManager::SetupStateCharaList,
       &PauseUIManager::SetupStateCommandList, &PauseUIManager::SetupStateSaveList});
}

void PauseUIManager::Update() {
  StateMachine_.UpdateState();
  PressBackByKey();
}

// onEnd must hold a function: the menu's back action calls it unchecked, and calling an empty
// std::function throws.
void PauseUIManager::Open(std::function<void()> onEnd) {
  IsFromTitle_ = false;
  openedFrame_ = engine::Time::frameCount();
  OnEnd_ = std::move(onEnd);
  StateMachine_.Change(State::Menu);
}

void PauseUIManager::OpenFromTitle(std::function<void()> onEnd) {
  OnEnd_ = std::move(onEnd);
  // Set before the state changes, because entering Setting reads it to choose the back button and
  // what is reported.
  IsFromTitle_ = true;
  openedFrame_ = engine::Time::frameCount();
  StateMachine_.Change(State::Setting);
}

// Goes to None without calling OnEnd_, so an owner may call it from inside its onEnd callback
// without a loop.
void PauseUIManager::Close() { StateMachine_.Change(State::None); }

void PauseUIManager::ForceClose() {
  // A lambda that does nothing and not an empty std::function, so a back action that is still
  // bound can call it without throwing.
  OnEnd_ = [] {};
  StateMachine_.Change(State::None);
}

void PauseUIManager::SetButtonEnable(bool enable) {
  // Acts on the shared back button only; the title's back button keeps its setting.
  if (ButtonUI* back = BackButton_.get()) back->SetEnable(enable);
}

void PauseUIManager::SetToTitleAction(std::function<void()> onToTitle) { OnToTitle_ = std::move(onToTitle); }

void PauseUIManager::AddPlayer() {
  if (PauseCharaListUI* list = CharaList_.get()) list->AddPlayer();
}

// True only while the character list, the page AddPlayer forwards to, is the current state.
bool PauseUIManager::IsAddPlayer() const { return CurrentState() == State::CharaList; }

// Several pages share this button, so a state that relies on it must bind its own action on
// entering, or a press would run the action of the page before.
void PauseUIManager::BindBack(std::function<void()> action) const {
  if (ButtonUI* back = BackButton_.get()) back->Setup(std::move(action));
}

// Turns a key press into a click on the back button in use, so both run one action. A menu opened
// in frame 500 ignores the keys of that frame and answers them from 501 on.
void PauseUIManager::PressBackByKey() const {
  // The key that opened the menu does not also close it.
  if (CurrentState() == State::None || openedFrame_ == engine::Time::frameCount()) return;
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr) return;
  // In the game the gamepad's B opens the console over the menu; from the title it goes back.
  const bool pressed =
      input->GetActionDown("Pause") || (IsFromTitle_ && input->GetButtonDown(engine::GamepadButton::B));
  // While the title question is up, its overlay has the keys, so this stops here and the question
  // handles its cancel keys itself.
  if (!pressed || !engine::InputOwner::KeysBelongTo(Veil_.get())) return;
  // Settings opened from the title show the other back button, which has its own action.
  const bool titleBack = IsFromTitle_ && CurrentState() == State::Setting;
  if (ButtonUI* back = (titleBack ? TitleBackButton_ : BackButton_).get()) back->button().Click();
}

// Works the opposite way to the pages: entering hides the veil and the shared back button, and
// leaving shows them, whichever page comes next.
void PauseUIManager::SetupStateNone() {
  StateMachine_.Add(
      State::None,
      [this](State) {
        if (ButtonUI* back = BackButton_.get()) back->Close();
        if (engine::GameObject* veil = Veil_.get()) veil->SetActive(false);
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (ButtonUI* back = BackButton_.get()) back->Open();
        if (engine::GameObject* veil = Veil_.get()) veil->SetActive(true);
      });
}

void PauseUIManager::SetupStateMenu() {
  StateMachine_.Add(
      State::Menu,
      [this](State) {
        PauseReport::View(GA::TrackView::Menu);
        if (PauseMenuUI* menu = Menu_.get()) menu->Open();
        // Changes no state itself, so the menu stays up until the owner closes it.
        BindBack([this] { OnEnd_(); });
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (PauseMenuUI* menu = Menu_.get()) menu->Close();
      });
}

void PauseUIManager::SetupStateSetting() {
  StateMachine_.Add(
      State::Setting,
      [this](State) {
        if (PauseSettingUI* setting = Setting_.get()) setting->Open(IsFromTitle_);
        if (IsFromTitle_) {
          // Leaving None has shown the shared button, and both buttons have the same place, so it
          // is hidden before the title's one appears.
          if (ButtonUI* back = BackButton_.get()) back->Close();
          if (ButtonUI* titleBack = TitleBackButton_.get()) {
            titleBack->Open();
            titleBack->Setup([this] {
              // Unlike the menu's back action, this one closes the pause itself after telling the
              // owner.
              OnEnd_();
              StateMachine_.Change(State::None);
            });
          }
          // Leaves out the menu's view and button reports; volume changes are still reported,
          // under the title's action.
          return;
        }
        PauseReport::View(GA::TrackView::MenuSetting);
        PauseReport::Button(GA::EventAction::Menu_Setting, GA::EventLabel::Open);
        BindBack([this] {
          PauseReport::Button(GA::EventAction::Menu_Setting, GA::EventLabel::Close);
          StateMachine_.Change(State::Menu);
        });
      },
      Machine::EmptyUpdate,
      [this](State) {
        // Whoever opened the page, the game's back button is back in place
        // (None hides it again): Open clears the title mark before it leaves a
        // settings page the title opened.
        if (ButtonUI* titleBack = TitleBackButton_.get()) titleBack->Close();
        if (ButtonUI* back = BackButton_.get()) back->Open();
        if (PauseSettingUI* setting = Setting_.get()) setting->Close();
      });
}

void PauseUIManager::SetupStateToTitle() {
  StateMachine_.Add(
      State::ToTitle,
      [this](State) {
        PauseToTitleUI* toTitle = ToTitle_.get();
        // No back action is bound in this state, so the shared button keeps the one from Menu:
        // clicking it calls OnEnd_, while the question's no button returns to the menu.
        if (toTitle == nullptr) return;
        toTitle->Open();
        PauseReport::Button(GA::EventAction::Menu_ToTitle, GA::EventLabel::Open);
        toTitle->SetAction(
            [this] {
              PauseReport::Button(GA::EventAction::Menu_ToTitle, GA::EventLabel::Dialog_Yes);
              // The change to None comes before OnToTitle_ runs, and OnEnd_ is not called on this
              // path.
              StateMachine_.Change(State::None);
              OnToTitle_();
            },
            [this] {
              PauseReport::Button(GA::EventAction::Menu_ToTitle, GA::EventLabel::Dialog_No);
              StateMachine_.Change(State::Menu);
            });
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (PauseToTitleUI* toTitle = ToTitle_.get()) toTitle->Close();
      });
}

void PauseUIManager::SetupStateTutorial() {
  StateMachine_.Add(
      State::Tutorial,
      [this](State) {
        PauseReport::View(GA::TrackView::MenuTutorial);
        PauseReport::Button(GA::EventAction::Menu_Tutorial, GA::EventLabel::Open);
        if (PauseTutorialUI* tutorial = Tutorial_.get()) tutorial->Open();
        // Entering Menu again binds the back button to OnEnd_, so this action has nothing to
        // restore.
        BindBack([this] {
          PauseReport::Button(GA::EventAction::Menu_Tutorial, GA::EventLabel::Close);
          StateMachine_.Change(State::Menu);
        });
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (PauseTutorialUI* tutorial = Tutorial_.get()) tutorial->Close();
      });
}

void PauseUIManager::SetupStateCharaList() {
  StateMachine_.Add(
      State::CharaList,
      [this](State) {
        PauseReport::View(GA::TrackView::MenuCharaList);
        PauseReport::Button(GA::EventAction::Menu_CharaList, GA::EventLabel::Open);
        if (PauseCharaListUI* list = CharaList_.get()) list->Open();
        BindBack([this] {
          PauseReport::Button(GA::EventAction::Menu_CharaList, GA::EventLabel::Close);
          StateMachine_.Change(State::Menu);
        });
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (PauseCharaListUI* list = CharaList_.get()) list->Close();
      });
}

void PauseUIManager::SetupStateCommandList() {
  StateMachine_.Add(
      State::CommandList,
      [this](State) {
        PauseReport::View(GA::TrackView::MenuCommandList);
        PauseReport::Button(GA::EventAction::Menu_CommandList, GA::EventLabel::Open);
        if (PauseCommandList* list = CommandList_.get()) list->Open();
        BindBack([this] {
          PauseReport::Button(GA::EventAction::Menu_CommandList, GA::EventLabel::Close);
          StateMachine_.Change(State::Menu);
        });
      },
      Machine::EmptyUpdate,
      [this](State) {
        if (PauseCommandList* list = CommandList_.get()) list->Close();
      });
}

void PauseUIManager::SetupStateSaveList() {
  StateMachine_.Add(State::SaveList, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

PauseUIManager& BuildPauseUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "PauseUIManager", UiStyle::kOrderPause);
  // Made before the pages, so that it lies behind them.
  engine::GameObject& veil = UiKit::MakeFill(canvas, "PauseVeil", {}, UiStyle::kBackdrop).gameObject();
  // Up exactly while a page is: the pause is the flow's own state, which reads its B.
  veil.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::KeysAndPointer);
  veil.GetComponent<engine::RectTransform>()->Stretch();

  PauseUIManager::Pages pages{};
  pages.menu = &BuildPauseMenu(canvas, skin);
  pages.setting = &BuildPauseSetting(canvas, skin);
  pages.toTitle = &BuildPauseToTitle(canvas, skin);
  pages.tutorial = &BuildPauseTutorial(canvas, skin);
  pages.charaList = &BuildPauseCharaList(canvas, skin);
  pages.commandList = &BuildPauseCommandList(canvas, skin);
  pages.veil = &veil;

  // Both back buttons get this place, as the Setting state swaps one for the other.
  Place backPlace;
  backPlace.anchor = {1.0f, 1.0f};
  backPlace.position = {-kScreenMargin, -kScreenMargin};
  backPlace.size = {kBackButtonWidth, PauseLayout::kButtonHeight};
  const std::string back(Define::ToText(Define::UiTextID::Pause_Back));
  pages.backButton = &UiKit::MakeButton(canvas, "PauseBackButton", backPlace, skin, back, UiStyle::kTextLarge);
  pages.titleBackButton =
      &UiKit::MakeButton(canvas, "PauseTitleBackButton", backPlace, skin, back, UiStyle::kTextLarge);

  auto& pause = canvas.AddComponent<PauseUIManager>();
  pause.Setup(pages);
  // Keys and the pad move over the page's buttons; the canvas stays up, but
  // with every page closed it offers none and lets the windows below have them.
  // The menu's highlight starts on its first entry, not on the back button above it.
  auto& navigation = canvas.AddComponent<engine::UiNavigationGroup>();
  // Found by the name given in PauseMenuUI.cpp: if it changes there, the group gets no first
  // button and nothing is logged.
  if (engine::GameObject* settings = canvas.scene().FindObject("PauseSettingButton")) {
    if (auto* button = settings->GetComponent<engine::Button>()) navigation.setFirst(*button);
  }
  return pause;
}

}  // namespace App::scripts::UI
