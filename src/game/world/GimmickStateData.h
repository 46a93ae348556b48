#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/system/Flag.h"
#include "game/system/TextID.h"
#include "game/world/Anim2DUserData.h"
#include "game/world/GimmickInputUserData.h"
#include "game/world/MessageUserData.h"

namespace App::scripts::Gimmick {

// One state of a gimmick: when it applies and what the gimmick looks like,
// says and does while it is current.
struct GimmickStateData {
  // Applies when every flag listed is on; an empty list always applies.
  std::vector<Define::Flag> StateFlagList{};
  Define::TextID Name = Define::TextID::None;
  // (Qualified: the member Message hides the namespace inside the struct.)
  ::App::scripts::Message::MessageUserDataRef Message{};
  // Talkable: shows the near icon and answers the A button.
  bool IsIcon = false;
  Anim2D::Anim2DUserDataRef View{};
  bool IsCollision = false;
  // Counted as a remaining bug and a target of console commands.
  bool IsBug = false;
  // May hold "{0}" for the player's name.
  std::string Command{};
  ::App::scripts::Message::MessageUserDataRef FixMessage{};
  Define::Flag RepairFlag = Define::Flag::None;
  // Move by Move after a talk / after a repair command.
  bool IsMove = false;
  bool IsRepairMove = false;
  engine::Vec2 Move{};
  GimmickInputUserDataRef Input{};
  // Turn Flag on after a talk.
  bool IsFlag = false;
  Define::Flag Flag = Define::Flag::None;
  // Placed at MovedPos when this state becomes current.
  bool IsMoved = false;
  engine::Vec2 MovedPos{};
  bool IsMoveOneFrame = false;
  bool IsCloseDoor = false;
  // The repair erases the gimmick while FixMessage plays by itself.
  bool IsDelBugy = false;
};

}  // namespace App::scripts::Gimmick
