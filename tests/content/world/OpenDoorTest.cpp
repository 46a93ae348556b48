// The ending opens every closed door of the authored world with the one open-door picture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WorldRun.h"
#include "engine/core/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"

namespace tinkerlight::world_content {
namespace {

using Define::Flag;

std::string ShownFrame(App::scripts::Gimmick::GimmickController& gimmick) {
  const engine::AtlasFrame* frame = gimmick.gameObject().GetComponent<engine::SpriteRenderer>()->sprite().info();
  return frame != nullptr ? frame->name : "";
}

TEST(OpenDoor, EveryClosedDoorShowsTheOpenDoorPictureAndKeepsItsState) {
  // Every door closed: NOAH's and the cell's added, the cell's lock answered, the archive's moved.
  WorldRun run({Flag::Door00_AddDoor, Flag::Door01_AddDoor, Flag::Nazo_KingNumLock, Flag::Door02_MovDoor});
  const char* doors[] = {"Door00", "Door01", "Door02", "Door03", "Door04", "Door05"};
  std::map<std::string, int> states;
  for (const char* door : doors) {
    ASSERT_TRUE(run.Current(door).IsCloseDoor) << door;
    states[door] = run.IndexOf(door);
  }
  App::scripts::Gimmick::GimmickManager::I()->OpenDoor();
  run.scene().Frames(1);
  for (const char* door : doors) {
    EXPECT_EQ(ShownFrame(run.scene().Gimmick(door)), "door_opened") << door;
    EXPECT_EQ(run.IndexOf(door), states[door]) << door;
  }
}

}  // namespace
}  // namespace tinkerlight::world_content
