#include "game/ui/console/ConsoleWindowUI.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/Nazo.h"
#include "game/system/TextTable.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/riddle/RiddleSheetBesideConsole.h"
#include "game/ui/riddle/RiddleSheetRoom.h"

namespace App::scripts::UI {
namespace {

constexpr int kLines = 4;
constexpr float kLineHeight = 64.0f;
constexpr float kInset = 48.0f;
// Twelve full-width letters of the large text and the insets.
constexpr float kWidth = 696.0f;
// Everything a console line can show, warmed with the window.
constexpr std::string_view kConsoleGlyphs = ">ABCDEFGHIJKLMNOPQRSTUVWXYZ ";

// Full-width forms have one width for every letter in the game's face: the
// console reads like a terminal. Blanks become ideographic spaces, anything
// beyond ASCII stays as it is.
std::string FullWidth(std::string_view text) {
  std::string wide;
  wide.reserve(text.size() * 3);
  for (const char c : text) {
    if (c == ' ') {
      wide += "\u3000";
    } else if (c > ' ' && c <= '~') {
      const unsigned code = 0xFF01u + static_cast<unsigned>(c - '!');
      wide += static_cast<char>(0xE0u | (code >> 12));
      wide += static_cast<char>(0x80u | ((code >> 6) & 0x3Fu));
      wide += static_cast<char>(0x80u | (code & 0x3Fu));
    } else {
      wide += c;
    }
  }
  return wide;
}

// A console line drawn in full-width letters. Its text stays what was typed,
// which the judge and the scripts read.
class TerminalLine final : public engine::UiText {
 public:
  void Draw(engine::UiDrawContext& context, const engine::UiPlacement& placement) override {
    std::string typed = text();
    setText(FullWidth(typed));
    UiText::Draw(context, placement);
    setText(std::move(typed));
  }
};

engine::UiText& MakeTerminalLine(engine::GameObject& parent, int index) {
  Place place;
  place.anchor = {0.0f, 1.0f};
  place.position = {0.0f, -static_cast<float>(index) * kLineHeight};
  place.size = {kWidth - 2.0f * kInset, kLineHeight};
  auto& line = UiKit::MakeElement(parent, "ConsoleLine" + std::to_string(index), place).AddComponent<TerminalLine>();
  line.setFontSize(UiStyle::kTextLarge);
  line.setFontStyle(engine::FontStyle::Bold);
  line.setColor(UiStyle::kCyan);
  line.setAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  line.setWrap(false);
  line.setRaycastTarget(false);
  return line;
}

KeyboardWindowUI* Keyboard() {
  UIManager* registry = UIManager::I();
  KeyboardWindowUI* keyboard = registry != nullptr ? registry->KeyboardWindow() : nullptr;
  if (keyboard == nullptr) engine::Log::Error("[ConsoleWindowUI] no keyboard window in the scene's registry");
  return keyboard;
}

// The upper edge of the keyboard's panel on the canvas, if it is shown.
std::optional<float> KeyboardTop(const KeyboardWindowUI& keyboard) {
  for (const engine::GameObject* part : keyboard.gameObject().children()) {
    if (part->name() != "KeyboardPanel" || !part->activeInHierarchy()) continue;
    const engine::Rect panel = engine::RectTransform::FrameOf(*part).rect;
    return panel.y + panel.h;
  }
  return std::nullopt;
}

// The riddle sheets; none without the registry.
std::vector<RiddleSheetRoom*> Sheets() {
  std::vector<RiddleSheetRoom*> rooms;
  UIManager* registry = UIManager::I();
  NazoUIManager* sheets = registry != nullptr ? registry->NazoUIManager() : nullptr;
  if (sheets == nullptr) return rooms;
  for (engine::GameObject* sheet : sheets->gameObject().children()) {
    if (auto* room = sheet->GetComponent<RiddleSheetRoom>()) rooms.push_back(room);
  }
  return rooms;
}

}  // namespace

void ConsoleWindowUI::Open(ConsoleUI::EnterCallback onEnter, std::function<void()> onEscape) {
  gameObject().SetActive(true);
  ConsoleUI* console = Console();
  if (console == nullptr) return;
  console->Setup(std::move(onEnter), std::move(onEscape));
  KeyboardWindowUI* keyboard = Keyboard();
  if (keyboard == nullptr) return;
  const engine::WeakRef<ConsoleUI> typed = Console_;
  keyboard->Setup(
      [typed] {
        if (typed) typed->InputEnter();
      },
      [typed] {
        if (typed) typed->InputBackSpace();
      },
      [typed](const std::string& key) {
        if (typed) typed->InputKey(key);
      },
      [typed] {
        if (typed) typed->InputEscape();
      });
  keyboard->Open();
  if (const std::optional<float> top = KeyboardTop(*keyboard)) ShareRoomWithSheet(*top);
}

void ConsoleWindowUI::Open(const std::vector<std::string>& strList) {
  gameObject().SetActive(true);
  if (ConsoleUI* console = Console()) console->Setup(strList);
}

void ConsoleWindowUI::Close() {
  if (KeyboardWindowUI* keyboard = Keyboard()) keyboard->Close();
  for (RiddleSheetRoom* sheet : Sheets()) sheet->PlaceHome();
  if (Frame_) Frame_->transform().setLocalScale({1.0f, 1.0f});
  gameObject().SetActive(false);
}

void ConsoleWindowUI::ShareRoomWithSheet(float keyboardTop) {
  engine::GameObject* frame = Frame_.get();
  if (frame == nullptr) return;
  frame->transform().setLocalScale({1.0f, 1.0f});
  for (RiddleSheetRoom* sheet : Sheets()) {
    if (!sheet->gameObject().activeInHierarchy()) continue;
    const SheetBesideConsole laid =
        LayOutSheetBesideConsole({sheet->PaperSize(), sheet->TextSize(), engine::RectTransform::FrameOf(*frame).rect,
                                  UiStyle::kTextLarge, UiStyle::kTextSmall, keyboardTop});
    sheet->PlaceAt(laid.paperCentre, laid.paperScale);
    frame->transform().setLocalScale({laid.consoleScale, laid.consoleScale});
  }
}

bool ConsoleWindowUI::IsOpen() const { return gameObject().activeInHierarchy(); }

ConsoleWindowUI& BuildConsoleWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "ConsoleWindow", UiStyle::kOrderConsole);
  Place framePlace;
  // On the right, below the pause menu's back button (typed into over the
  // menu, the menu can still be left): the player stands in the middle of the
  // view, lifted above the keyboard, with what they can reach around them.
  framePlace.anchor = {1.0f, 1.0f};
  framePlace.position = {-24.0f, -198.0f};
  framePlace.size = {kWidth, kLines * kLineHeight + 2.0f * kInset};
  engine::GameObject& frame = UiKit::MakeFrame(canvas, "ConsoleFrame", framePlace, skin, "frame_window").gameObject();

  Place titlePlace;
  titlePlace.anchor = {0.0f, 1.0f};
  titlePlace.pivot = engine::Vec2{0.0f, 0.5f};
  titlePlace.position = {36.0f, 0.0f};
  titlePlace.size = {252.0f, 60.0f};
  engine::GameObject& title = UiKit::MakeFrame(frame, "ConsoleTitle", titlePlace, skin, "frame_plate").gameObject();
  UiKit::MakeText(title, "ConsoleTitleText", {}, Define::UiText(Define::UiTextID::Console_Title), UiStyle::kTextSmall,
                  UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle)
      .gameObject()
      .GetComponent<engine::RectTransform>()
      ->Stretch();

  engine::GameObject& lines = UiKit::MakeStretched(frame, "Console", kInset);
  std::vector<engine::UiText*> texts;
  texts.reserve(kLines);
  for (int index = 0; index < kLines; ++index) texts.push_back(&MakeTerminalLine(lines, index));
  if (engine::Renderer* renderer = engine::Renderer::Current()) {
    renderer->PrewarmText(FullWidth(kConsoleGlyphs), UiStyle::kTextLarge, engine::FontStyle::Bold);
  }

  auto& console = lines.AddComponent<ConsoleUI>();
  console.SetTextList(texts);
  // It types every key; the on-screen keyboard and the side menu still take clicks.
  canvas.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::Pointer);
  auto& window = canvas.AddComponent<ConsoleWindowUI>();
  window.SetConsole(console);
  window.SetFrame(frame);
  canvas.SetActive(false);
  return window;
}

}  // namespace App::scripts::UI
