/*
 * Gives the ending scenes free functions over the camera, fade, message window, staff roll,
 * picture, player and save services. The instances are looked up at the time of the call and not
 * stored here, and a missing one is tolerated. Where a function takes a completion callback, a
 * missing service makes it run before the function returns, so the scene's chain of states still
 * moves on. Callers must therefore be ready for their callback to run inside the call.
 */
#include "game/ending/scenes/EndingStage.h"

#include "engine/core/GameObject.h"
#include "game/effects/FadeManager.h"
#include "game/ending/EndingSprite.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::Ending::EndingStage {
namespace {

using System::FadeManager;

// Shared by FadeIn and FadeOut, which differ in `cover` alone: true brings the white up, false
// takes it away. `onEnd` must hold a function, since calling an empty one throws.
void Fade(bool cover, float time, Callback onEnd) {
  FadeManager* fade = FadeManager::I();
  if (fade == nullptr) {
    onEnd();
  } else if (cover) {
    fade->FadeIn(time, std::move(onEnd), engine::Color::White());
  } else {
    fade->FadeOut(time, std::move(onEnd), engine::Color::White());
  }
}

// Folds a missing UI manager and a missing console window into one null, so the callers have a
// single check to make.
UI::EndingConsoleWindowUI* TheStaffRoll() {
  const UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? ui->EndingConsole() : nullptr;
}

}  // namespace

void CutCamera(engine::Vec2 target) {
  // A time of zero makes this a cut instead of a pan, and the empty callback means the caller is
  // not told when it is done.
  if (auto* camera = System::CameraManager::I()) camera->Move(target, 0.0f, [] {});
}

void Shake(engine::Vec2 centre, float duration, Callback onEnd) {
  if (auto* camera = System::CameraManager::I()) {
    // Around the place the camera may show: a point by the world's edge would
    // otherwise leave the view past it once the shake is over.
    camera->Shake(camera->Limit(centre), duration, std::move(onEnd));
  } else {
    onEnd();
  }
}

void FadeIn(float time, Callback onEnd) { Fade(true, time, std::move(onEnd)); }

void FadeOut(float time, Callback onEnd) { Fade(false, time, std::move(onEnd)); }

void Flash(float time, Callback onEnd) {
  if (FadeManager* fade = FadeManager::I()) {
    fade->Flash(time, std::move(onEnd), engine::Color::White());
  } else {
    onEnd();
  }
}

// The texts, arguments and callback are taken by value and moved on into the window's Arg, so the
// caller's own copies stay usable for a replay.
void Talk(Define::TextID name, std::vector<Define::TextID> lines, Callback onExit, float pageTime,
          std::vector<std::string> args) {
  const UI::UIManager* ui = UI::UIManager::I();
  UI::MessageWindowUI* window = ui != nullptr ? ui->MessageWindow() : nullptr;
  if (window == nullptr) {
    // With no window the talk takes no time at all: pageTime is not waited out.
    onExit();
    return;
  }
  UI::MessageWindowUI::Arg arg;
  arg.Feed = UI::MessageWindowUI::Arg::FeedType::Auto;
  arg.DisplayTime = pageTime;
  arg.NameID = name;
  arg.MessageIDList = std::move(lines);
  arg.ArgString = std::move(args);
  arg.OnExit = std::move(onExit);
  window->Open(std::move(arg));
}

void OpenStaffRoll(StaffRoll roll) {
  if (auto* staffRoll = TheStaffRoll()) staffRoll->Open(roll);
}

void CloseStaffRoll() {
  if (auto* staffRoll = TheStaffRoll()) staffRoll->Close();
}

void ForceCloseStaffRoll() {
  if (auto* staffRoll = TheStaffRoll()) staffRoll->ForceClose();
}

// A null actor is skipped, so a scene can place a cast that is not fully assigned.
void Place(Gimmick::GimmickMove* actor, engine::Vec3 at) {
  if (actor != nullptr) actor->ForceSetEvent(at);
}

void Face(Gimmick::GimmickMove* actor, int index, float speed) {
  if (actor != nullptr) actor->SetAnim2D(index, speed);
}

void ShowIllustration(Illustration illustration) {
  EndingSprite* sprite = EndingSprite::I();
  if (sprite == nullptr) return;
  // There is no default case, so a new Illustration value shows nothing until it gets its own case
  // here.
  switch (illustration) {
    case Illustration::Solo:
      sprite->Solo();
      break;
    case Illustration::Repair:
      sprite->Repair();
      break;
    case Illustration::Repair2:
      sprite->Repair2();
      break;
  }
}

void OpenEndScreen() {
  if (EndingUI* screen = EndingUI::I()) screen->Play();
}

// May return null, so callers have to check the result before using it.
Player::PlayerBehaviour* ThePlayer() {
  const Player::PlayerManager* players = Player::PlayerManager::I();
  return players != nullptr ? players->Player() : nullptr;
}

// False stands for both a flag that is not set and a missing save manager; callers cannot tell the
// two apart.
bool IsSaved(Define::Flag flag) {
  const System::SaveDataManager* save = System::SaveDataManager::I();
  return save != nullptr && save->IsFlag(flag);
}

}  // namespace App::scripts::Ending::EndingStage
