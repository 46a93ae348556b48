#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/system/Flag.h"
#include "game/system/TextID.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"

namespace App::scripts::Gimmick {
class GimmickMove;
}

namespace App::scripts::Player {
class PlayerBehaviour;
}

// What every ending scene does with the world it plays in: white fades, camera
// cuts, timed talks, the staff roll and the actors. A service the scene lacks
// (a test without a camera) is skipped, its completion reported at once.
namespace App::scripts::Ending::EndingStage {

using Callback = std::function<void()>;
using StaffRoll = UI::EndingConsoleWindowUI::StaffRoll;

// The actors' animation lists: down, right, left, up.
inline constexpr int kFaceDown = 0;
inline constexpr int kFaceRight = 1;
inline constexpr int kFaceLeft = 2;
inline constexpr int kFaceUp = 3;
// Seconds a page of an ending talk stays up.
inline constexpr float kPageTime = 3.0f;

void CutCamera(engine::Vec2 target);
void Shake(engine::Vec2 centre, float duration, Callback onEnd);
// Covers the screen in white.
void FadeIn(float time, Callback onEnd);
// Uncovers it from white.
void FadeOut(float time, Callback onEnd);
void Flash(float time, Callback onEnd);

// Opens the message window fed by time alone: each page shows `pageTime`
// seconds, then `onExit` runs. `args` fill the name's and lines' {0}.
void Talk(Define::TextID name, std::vector<Define::TextID> lines, Callback onExit, float pageTime = kPageTime,
          std::vector<std::string> args = {});

void OpenStaffRoll(StaffRoll roll);
void CloseStaffRoll();
void ForceCloseStaffRoll();

// Puts the actor at `at` at once.
void Place(Gimmick::GimmickMove* actor, engine::Vec3 at);
void Face(Gimmick::GimmickMove* actor, int index, float speed = 1.0f);

// The closing scenes' pictures and the end screen after them.
enum class Illustration { Solo, Repair, Repair2 };
void ShowIllustration(Illustration illustration);
void OpenEndScreen();

Player::PlayerBehaviour* ThePlayer();
// As saved: the endings read the save, not the flag table.
bool IsSaved(Define::Flag flag);

}  // namespace App::scripts::Ending::EndingStage
