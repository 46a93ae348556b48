// The player turns to face whoever they talk to, and keeps facing them when the talk ends.
#include <gtest/gtest.h>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "game/system/flow/GameModeManager.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/GimmickController.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

using engine::Key;
using engine::Vec2;
using Mode = App::scripts::System::GameModeManager::State;

// The player's walking animations, in their list's order.
enum class Facing { Down, Left, Up, Right, Other };

struct Side {
  Vec2 offset;    // where the player stands, from VUVA
  Key walkAway;   // a short walk that turns the player's back on her first
  Facing toward;  // how the player faces her
};

const Side kSides[] = {
    {{-0.8f, 0.0f}, Key::Left, Facing::Right},
    {{0.8f, 0.0f}, Key::Right, Facing::Left},
    {{0.0f, -1.05f}, Key::Down, Facing::Up},
    {{0.0f, 0.8f}, Key::Up, Facing::Down},
};

class TalkFacingTest : public ::testing::Test {
 protected:
  // VUVA repaired, so that talking to her is one page.
  TalkFacingTest()
      : scene_({Define::Flag::IsStart, Define::Flag::Rock00_DelRock, Define::Flag::Npc00_Girl_AddTalk,
                Define::Flag::AddTalkFirst}) {}

  App::scripts::Player::PlayerBehaviour& Player() { return *App::scripts::Player::PlayerManager::I()->Player(); }

  Facing PlayerFacing() {
    const auto* animation = Player().gameObject().GetComponentInChildren<App::scripts::Anim2D::Anim2DBehavior>();
    const auto& list = animation->Anim2DDataList();
    for (std::size_t i = 0; i < list.size() && i < 4; ++i) {
      if (list[i] == animation->CurrentData()) return static_cast<Facing>(i);
    }
    return Facing::Other;
  }

  AuthoredScene scene_;
};

TEST_F(TalkFacingTest, ThePlayerTurnsToTheVillagerTheyTalkToAndStaysSo) {
  ASSERT_TRUE(scene_.PlayUntilWalking());
  const Vec2 vuva = scene_.Gimmick("Npc00").Position().xy();
  for (const Side& side : kSides) {
    Player().transform().setPosition(engine::Vec3(vuva + side.offset, 0.0f));
    scene_.Frames(1);
    scene_.Hold(side.walkAway, 1);
    ASSERT_NE(PlayerFacing(), side.toward);
    Player().transform().setPosition(engine::Vec3(vuva + side.offset, 0.0f));
    scene_.Frames(1);
    scene_.Tap(Key::Z);
    ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Talk);
    EXPECT_EQ(PlayerFacing(), side.toward) << "while she talks";
    for (int i = 0; i < 10 && scene_.Flow().CurrentState() != Mode::Walk; ++i) scene_.Tap(Key::Z);
    ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
    scene_.Frames(5);
    EXPECT_EQ(PlayerFacing(), side.toward) << "after the talk";
  }
}

}  // namespace
}  // namespace tinkerlight::world_content
