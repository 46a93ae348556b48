/*
 * Shows the name typed so far on a slip inside a panel, and keeps none of the typing itself:
 * callers pass the whole name each time. The builder makes the canvas, the panel and both texts,
 * then hands the texts to the component on the canvas. Open and Close switch that canvas, so the
 * panel and slip follow it.
 */
#include "game/ui/title/InputNameWindowUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Every letter the keyboard types, warmed at the size the name is shown in.
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";

}  // namespace

// Must run before Setup or UpdateNameText, since both use NameText_ without testing it.
void InputNameWindowUI::SetParts(engine::UiText& messageText, engine::UiText& nameText) {
  MessageText_ = UiKit::RefTo(messageText);
  NameText_ = UiKit::RefTo(nameText);
}

// Leaves the text truly empty, whereas UpdateNameText with an empty name would show four blanks.
void InputNameWindowUI::Setup() { NameText_->setText(""); }

std::string InputNameWindowUI::Padded(std::string_view name) {
  std::string shown(name);
  // The length is subtracted only when the name is shorter, so the unsigned difference cannot
  // wrap. "AB" gets two blanks, and a name of four or more characters passes unchanged.
  if (shown.size() < kShownLength) shown.append(kShownLength - shown.size(), ' ');
  return shown;
}

void InputNameWindowUI::UpdateNameText(std::string_view newName) { NameText_->setText(Padded(newName)); }

void InputNameWindowUI::Open() { gameObject().SetActive(true); }

void InputNameWindowUI::Close() { gameObject().SetActive(false); }

bool InputNameWindowUI::IsOpen() const { return gameObject().activeSelf(); }

InputNameWindowUI& BuildInputNameWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "InputNameWindow", UiStyle::kOrderWindows);
  Place panelPlace;
  panelPlace.anchor = {0.5f, 1.0f};
  panelPlace.position = {0.0f, -120.0f};
  panelPlace.size = {1080.0f, 312.0f};
  engine::GameObject& panel = UiKit::MakeFrame(canvas, "InputNamePanel", panelPlace, skin, "frame_window").gameObject();
  Place messagePlace;
  messagePlace.anchor = {0.5f, 1.0f};
  messagePlace.position = {0.0f, -42.0f};
  messagePlace.size = {960.0f, 60.0f};
  engine::UiText& message =
      UiKit::MakeText(panel, "InputNameMessageText", messagePlace, Define::UiText(Define::UiTextID::Title_AskForName),
                      UiStyle::kTextBody, UiStyle::kPaper, engine::HorizontalAlign::Center);
  // The name sits on a paper slip, left-aligned so typed letters stay put.
  Place slipPlace;
  // Anchored to the panel's lower edge, while the message above hangs from its upper edge.
  slipPlace.anchor = {0.5f, 0.0f};
  slipPlace.position = {0.0f, 42.0f};
  slipPlace.size = {504.0f, 132.0f};
  engine::GameObject& slip = UiKit::MakeFrame(panel, "InputNameSlip", slipPlace, skin, "frame_paper").gameObject();
  Place namePlace;
  namePlace.size = {408.0f, 84.0f};
  engine::UiText& name = UiKit::MakeText(slip, "InputNameText", namePlace, "", UiStyle::kTextTitle, UiStyle::kInk,
                                         engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  // The size must match the one given to InputNameText above, or the warmed letters are not the
  // ones shown.
  UiKit::WarmText(kLetters, UiStyle::kTextTitle);
  // The title's flow types the device keys into it; the on-screen keyboard takes clicks.
  canvas.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::KeysAndPointer);
  auto& window = canvas.AddComponent<InputNameWindowUI>();
  window.SetParts(message, name);
  canvas.SetActive(false);
  return window;
}

}  // namespace App::scripts::UI
