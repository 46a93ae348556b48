/*
 * Shows the ending's credits one section at a time in a console in the upper right, fading each in
 * and out. A request becomes a list of lines, and a state machine carries it from hidden through
 * fading in and shown to fading out. A request made while the console is up is parked behind a
 * flag, and the end of the fade-out picks it up in place of hiding. All drawing goes through the
 * console component, so that has to be fully wired before the window is set up.
 */
#include "game/ui/ending/EndingConsoleWindowUI.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/console/ConsoleUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

using StaffRoll = EndingConsoleWindowUI::StaffRoll;
using State = EndingConsoleWindowUI::State;

constexpr float kLineHeight = 56.0f;
constexpr float kInset = 36.0f;
constexpr float kWidth = 660.0f;
// Under the pause button's corner, clear of the talks at the bottom.
constexpr engine::Vec2 kCorner{-24.0f, -24.0f};
constexpr std::string_view kNameIndent = "  ";

// The credits are the project's own crews, named by what they did.
std::string Name(std::string_view who) { return std::string(kNameIndent) + std::string(who); }

// These two sections are a single heading with no name under it, which leaves the rows below free
// for the logo.
bool ShowsLogo(StaffRoll roll) { return roll == StaffRoll::Thankyou || roll == StaffRoll::MysteryDesign; }

}  // namespace

// The longest lists, such as Debug with its heading and six names, fill the seven rows of
// kMostLines exactly. A longer section needs that constant raised, as the builder makes one text
// per row.
std::vector<std::string> EndingConsoleWindowUI::ToStringList(StaffRoll roll) {
  switch (roll) {
    case StaffRoll::DirectorAndStory:
      return {"Directer", Name("Tinkerlight team"), std::string(27, ' '), "Story", Name("The story desk")};
    case StaffRoll::GraphicAndDesign:
      return {"GraphicDesign", Name("The pixel-art crew"), "LogoDesign", Name("The title-card crew"),
              "UIDesign",      Name("The window crew")};
    case StaffRoll::ProgramAndSoundAndDialog:
      return {"Program",
              Name("The engine crew"),
              "Sound",
              Name("The score-synth crew"),
              "Dialog",
              Name("The script desk"),
              Name("The text checkers")};
    case StaffRoll::MysteryDesign:
      return {"PuzzleDesign"};
    case StaffRoll::Debug:
      return {"Debug",
              Name("The test suite"),
              Name("The headless runs"),
              Name("The sanitizers"),
              Name("The linters"),
              Name("The playthroughs"),
              Name("Every first player")};
    case StaffRoll::JamEdition:
      return {"Tinkerlight Jam Edition",  Name("The flow helpers"), Name("The event helpers"),
              Name("The ending helpers"), Name("The art helpers"),  Name("The text helpers"),
              Name("The integrator")};
    case StaffRoll::Thankyou:
      return {"Created by"};
    case StaffRoll::None:
      break;
  }
  // None has no lines, which is what lets opening it blank the console.
  return {};
}

void EndingConsoleWindowUI::Setup(ConsoleUI& console) {
  // The console is stored first because entering None, the starting state, already writes and
  // hides the logo through it.
  Console_ = UiKit::RefTo(console);
  StateMachine_.Setup(this, State::None,
                      {&EndingConsoleWindowUI::SetupStateNone, &EndingConsoleWindowUI::SetupStateToName,
                       &EndingConsoleWindowUI::SetupStateName, &EndingConsoleWindowUI::SetupStateToNone});
}

void EndingConsoleWindowUI::Update() { StateMachine_.UpdateState(); }

void EndingConsoleWindowUI::Open(StaffRoll roll) {
  // Roll_ names the new section at once, even while the old one is still fading out; EnterToName
  // reads it later to decide on the logo.
  Roll_ = roll;
  if (CurrentState() != State::None) {
    // The old lines have to stay up during the fade, so the new ones wait in List_. Another
    // request before the fade ends overwrites them.
    List_ = ToStringList(roll);
    IsHoge_ = true;
    StateMachine_.Change(State::ToNone);
    return;
  }
  Write(ToStringList(roll));
  StateMachine_.Change(State::ToName);
}

void EndingConsoleWindowUI::Close() { StateMachine_.Change(State::ToNone); }

void EndingConsoleWindowUI::ForceClose() { StateMachine_.Change(State::None); }

void EndingConsoleWindowUI::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { EnterNone(); }, Machine::EmptyUpdate, Machine::Empty);
}

void EndingConsoleWindowUI::SetupStateToName() {
  StateMachine_.Add(
      State::ToName, [this](State) { EnterToName(); }, [this] { UpdateToName(); }, Machine::Empty);
}

void EndingConsoleWindowUI::SetupStateName() {
  StateMachine_.Add(State::Name, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void EndingConsoleWindowUI::SetupStateToNone() {
  StateMachine_.Add(
      State::ToNone, [this](State) { EnterToNone(); }, [this] { UpdateToNone(); }, Machine::Empty);
}

void EndingConsoleWindowUI::EnterNone() {
  Write({});
  ShowLogo(false);
  gameObject().SetActive(false);
}

void EndingConsoleWindowUI::EnterToName() {
  gameObject().SetActive(true);
  FadeTimer_.ResetTimer(kFadeTime);
  SetAlpha(0.0f);
  // Sections without the logo need no call here, since EnterNone or UpdateToNone has already
  // hidden it.
  if (ShowsLogo(Roll_)) ShowLogo(true);
}

// The opacity follows the timer as it stood before this step, so the fade
// ends one step short of fully shown.
void EndingConsoleWindowUI::UpdateToName() {
  SetAlpha(FadeTimer_.TimeRate());
  if (FadeTimer_.UpdateTimer()) StateMachine_.Change(State::Name);
}

void EndingConsoleWindowUI::EnterToNone() {
  FadeTimer_.ResetTimer(kFadeTime);
  // The fade-out starts from full opacity, wherever the fade-in had got to: text at 0.4 goes to 1
  // first and then falls.
  SetAlpha(1.0f);
}

void EndingConsoleWindowUI::UpdateToNone() {
  SetAlpha(FadeTimer_.InverseTimeRate());
  if (!FadeTimer_.UpdateTimer()) return;
  ShowLogo(false);
  if (!IsHoge_) {
    StateMachine_.Change(State::None);
    return;
  }
  // Lowered before the fade-in starts, so that the next fade-out ends in None unless another
  // request has come in.
  IsHoge_ = false;
  Write(List_);
  StateMachine_.Change(State::ToName);
}

void EndingConsoleWindowUI::SetAlpha(float alpha) const {
  if (ConsoleUI* console = Console()) console->SetAlpha(alpha);
}

void EndingConsoleWindowUI::ShowLogo(bool shown) const {
  if (ConsoleUI* console = Console()) console->SetEnable(shown);
}

void EndingConsoleWindowUI::Write(const std::vector<std::string>& lines) const {
  if (ConsoleUI* console = Console()) console->Setup(lines);
}

EndingConsoleWindowUI& BuildEndingConsole(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "EndingConsole", UiStyle::kOrderHud);
  // Seven rows of 56 and an inset of 36 above and below give 7 * 56 + 2 * 36 = 464.
  const float height = static_cast<float>(EndingConsoleWindowUI::kMostLines) * kLineHeight + 2.0f * kInset;
  engine::UiImage& frame =
      UiKit::MakeFrame(canvas, "EndingConsoleFrame", {{1.0f, 1.0f}, kCorner, {kWidth, height}}, skin, "frame_window");
  frame.setRaycastTarget(false);
  engine::GameObject& lines = UiKit::MakeStretched(frame.gameObject(), "EndingConsoleLines", kInset);
  std::vector<engine::UiText*> texts;
  for (std::size_t index = 0; index < EndingConsoleWindowUI::kMostLines; ++index) {
    // Each row hangs from the top left, one line height below the last, so row 6 starts at -336.
    // The width is the frame's less both insets: 660 - 72 = 588.
    const Place place{{0.0f, 1.0f},
                      {0.0f, -static_cast<float>(index) * kLineHeight},
                      {kWidth - 2.0f * kInset, kLineHeight},
                      {{0.0f, 1.0f}}};
    engine::UiText& line =
        UiKit::MakeText(lines, "EndingConsoleLine" + std::to_string(index), place, "", UiStyle::kTextBody,
                        UiStyle::kCyan, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    line.setWrap(false);
    line.setRaycastTarget(false);
    texts.push_back(&line);
  }
  // Every section's text is warmed at the size the rows are drawn in. None yields an empty list
  // and adds nothing.
  for (const auto& entry : Brindle::Utility::EnumTable<StaffRoll>()) {
    for (const std::string& text : EndingConsoleWindowUI::ToStringList(entry.value)) {
      UiKit::WarmText(text, UiStyle::kTextBody);
    }
  }
  // Below the one line of the sections that show it.
  engine::UiImage& logo = UiKit::MakePicture(lines, "EndingConsoleLogo", {{0.5f, 0.5f}, {0.0f, -kLineHeight / 2.0f}},
                                             skin.Ui("corvane_logo"));
  logo.setRaycastTarget(false);

  auto& console = lines.AddComponent<ConsoleUI>();
  console.SetTextList(texts);
  console.SetCorvaneLogo(logo);
  // It shows lines only: typing into the credits is no part of them.
  console.setEnabled(false);
  auto& window = canvas.AddComponent<EndingConsoleWindowUI>();
  // This has to follow the handing over of the texts and the logo, as it enters None, which
  // empties the one and hides the other. It also turns off the canvas, where the window component
  // sits.
  window.Setup(console);
  return window;
}

}  // namespace App::scripts::UI
