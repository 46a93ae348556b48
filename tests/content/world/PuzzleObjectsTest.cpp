// Every object a puzzle needs can be read on the real map by the keys alone: beside it and facing it,
// the player sees the talk icon and Z shows what is wrong with it; an object moved beside another does
// not answer for the one the player faces; the king hands over his paper before he asks the name that
// his wheels take.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiText.h"
#include "game/system/PlayerName.h"
#include "game/system/TextTable.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/hud/NearIconUI.h"
#include "game/ui/kit/UI3DManager.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using App::scripts::System::GameModeManager;
using Define::Flag;
using Define::TextID;
using Mode = GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

constexpr int kFadeFrames = 31;

App::scripts::Player::PlayerBehaviour& Player() { return *App::scripts::Player::PlayerManager::I()->Player(); }

std::string MessageText(AuthoredScene& scene) {
  engine::GameObject* text = scene.scene().FindObject("MessageText");
  return text != nullptr && text->activeInHierarchy() ? text->GetComponent<engine::UiText>()->text() : "";
}

// What the game offers the player where they stand, as the icon shows it.
const App::scripts::Gimmick::GimmickController* Offered() {
  const auto& player = Player();
  return App::scripts::Gimmick::GimmickManager::I()->GetNearIconGimmick(
      player.Position(), App::scripts::Player::PlayerManager::Length, player.Facing());
}

bool IconShown() {
  const auto* icons = App::scripts::UI3D::UI3DManager::I();
  return icons != nullptr && icons->NearIcon() != nullptr && icons->NearIcon()->IsOpen();
}

// One tap of the arrow towards `target`: the player turns to it (and bumps into it).
void Face(AuthoredScene& scene, engine::Vec3 target) {
  const engine::Vec3 to = target - Player().Position();
  const bool vertical = std::fabs(to.y) > std::fabs(to.x);
  scene.Tap(vertical ? (to.y > 0.0f ? Key::Up : Key::Down) : (to.x > 0.0f ? Key::Right : Key::Left));
}

struct PuzzleObject {
  const char* object;
  std::vector<Flag> saved;  // the moment of the game it is met at
  const char* standBy;      // where the player stands: beside the object, or beside who answers for it
  const char* answers;      // the object offered there
  TextID line;              // the first line Z shows
};

void PrintTo(const PuzzleObject& row, std::ostream* out) { *out << row.object << " (by " << row.standBy << ")"; }

class PuzzleObjectTest : public ::testing::TestWithParam<PuzzleObject> {};

TEST_P(PuzzleObjectTest, ShowsTheTalkIconWhenFacedAndSaysWhatIsWrongOnZ) {
  const PuzzleObject& row = GetParam();
  PlayerNamed name{"KOVA"};
  std::vector<Flag> saved{Flag::Rock00_DelRock};
  saved.insert(saved.end(), row.saved.begin(), row.saved.end());
  AuthoredScene scene(saved);
  scene.Frames(kFadeFrames + 2);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Walk);

  scene.Warp(row.standBy);
  Face(scene, scene.Gimmick(row.standBy).Position());
  scene.Frames(1);
  const auto* offered = Offered();
  ASSERT_NE(offered, nullptr) << "nothing is offered beside " << row.standBy;
  EXPECT_EQ(offered->gameObject().name(), row.answers);
  EXPECT_TRUE(IconShown());

  scene.Tap(Key::Z);
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Talk);
  EXPECT_EQ(MessageText(scene), Define::ToText(row.line));
}

// The objects a puzzle sends the player to, at the moment they are met, buggy or a clue.
INSTANTIATE_TEST_SUITE_P(
    TheRealMap, PuzzleObjectTest,
    ::testing::Values(PuzzleObject{"Road00", {}, "Road00", "Road00", TextID::Road00_s00_00},
                      PuzzleObject{"Road01", {Flag::Event00}, "Road01", "Road01", TextID::Road00_s00_00},
                      PuzzleObject{"Road02", {}, "Road02", "Road02", TextID::Road00_s00_00},
                      PuzzleObject{"Road03", {}, "Road03", "Road03", TextID::Road03_s00_00},
                      PuzzleObject{"Rock01", {Flag::Event00}, "Rock01", "Rock01", TextID::Rock00_s00_00},
                      PuzzleObject{"Rock02", {Flag::Event01}, "Rock02", "Rock02", TextID::Rock00_s00_00},
                      PuzzleObject{"Door00", {}, "Door00", "Door00", TextID::Door00_s00_00},
                      PuzzleObject{"Door02", {}, "Door02", "Door02", TextID::Door02_s00_00},
                      PuzzleObject{"Sign00", {}, "Sign00", "Sign00", TextID::Sign00_s00_00},
                      PuzzleObject{"Book00", {}, "Book00", "Book00", TextID::Book00_s00_00},
                      PuzzleObject{"Book01", {Flag::Door02_Open}, "Book01", "Book01", TextID::Book00_s00_00},
                      PuzzleObject{"Chair00", {}, "Chair00", "Chair00", TextID::Chair00_s01_00},
                      PuzzleObject{"Chair01", {Flag::Event00}, "Chair01", "Chair01", TextID::Chair01_s01_00},
                      PuzzleObject{"Chair01, the notice", {}, "Chair01", "Chair01", TextID::Chair01_s00_00},
                      PuzzleObject{"Tree00", {Flag::Event00}, "Tree00", "Tree00", TextID::Tree00_s00_00},
                      PuzzleObject{"Tree01", {Flag::Event00}, "Tree01", "Tree01", TextID::Tree00_s00_00},
                      PuzzleObject{"Tree02", {}, "Tree02", "Tree02", TextID::Tree02_s00_00},
                      PuzzleObject{"Mirror00", {Flag::Event01}, "Mirror00", "Mirror00", TextID::Mirror00_s00_00},
                      // ZECT stands on the stair foot and speaks for the missing steps once he can talk.
                      PuzzleObject{"Step00", {Flag::Npc06_Gard_AddTalk}, "Npc06", "Npc06", TextID::Npc06_s02_01},
                      // The queen behind the bars says that the cell's door is gone.
                      PuzzleObject{"Door01", {}, "Npc09", "Npc09", TextID::Key00_s00_00},
                      PuzzleObject{"Door01, locked", {Flag::Door01_AddDoor}, "Door01", "Door01", TextID::Key01_s00_01},
                      PuzzleObject{"Npc01", {Flag::Event00, Flag::Event01}, "Npc01", "Npc01", TextID::Npc01_s00_00}));

class PuzzleOrderTest : public ::testing::Test {
 protected:
  void Open(std::vector<Flag> saved) {
    saved.push_back(Flag::Rock00_DelRock);
    scene_.emplace(saved);
    scene_->Frames(kFadeFrames + 2);
    ASSERT_EQ(State(), Mode::Walk);
  }

  Mode State() { return scene_->Flow().CurrentState(); }

  bool Shown(const std::string& name) {
    const engine::GameObject* object = scene_->scene().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }

  // Z pressed again and again until the wheels open or walking goes on: what each press left on screen.
  std::vector<std::string> TalkUntilTheWheels(int talks) {
    std::vector<std::string> seen;
    for (int press = 0; press < 20 && State() != Mode::NazoInput; ++press) {
      if (State() == Mode::Walk && talks-- == 0) break;
      scene_->Tap(Key::Z);
      scene_->Frames(2);
      if (Shown("RiddleSheetNazo9_OldPaper")) {
        seen.emplace_back("the old paper");
      } else if (State() == Mode::Talk) {
        seen.push_back(MessageText(*scene_));
      }
    }
    if (State() == Mode::NazoInput) seen.emplace_back("the name wheels");
    return seen;
  }

  PlayerNamed name_{"KOVA"};
  std::optional<AuthoredScene> scene_;
};

TEST_F(PuzzleOrderTest, ZUnderTheArchiveDoorOpensItThoughTheMovedSignStandsBesideIt) {
  Open({Flag::Door04_Open, Flag::Door02_MovDoor, Flag::Sign00_MovSign});
  scene_->Warp("Door02");
  // Off the door's middle towards the moved sign, then a step up towards the door.
  scene_->Hold(Key::Down, 12);
  scene_->Hold(Key::Right, 4);
  scene_->Hold(Key::Up, 3);
  const engine::Vec3 at = Player().Position();
  // Here the nearest object of all is the moved sign: the spot that misled the player.
  const auto* nearest =
      App::scripts::Gimmick::GimmickManager::I()->GetNearIconGimmick(at, App::scripts::Player::PlayerManager::Length);
  ASSERT_NE(nearest, nullptr);
  ASSERT_EQ(nearest->gameObject().name(), "Sign00") << "at " << at.x << ", " << at.y;
  ASSERT_NE(Offered(), nullptr);
  ASSERT_EQ(Offered()->gameObject().name(), "Door02")
      << "at " << at.x << ", " << at.y << " facing " << Player().Facing().x << ", " << Player().Facing().y;

  scene_->Tap(Key::Z);
  scene_->Frames(3);
  EXPECT_TRUE(scene_->IsOn(Flag::Door02_Open));
  EXPECT_EQ(State(), Mode::Walk);
}

TEST_F(PuzzleOrderTest, TheMovedSignIsStillReadFacingIt) {
  Open({Flag::Door04_Open, Flag::Door02_MovDoor, Flag::Sign00_MovSign});
  scene_->Warp("Sign00");
  Face(*scene_, scene_->Gimmick("Sign00").Position());
  scene_->Frames(1);
  ASSERT_EQ(Offered(), &scene_->Gimmick("Sign00"));
  scene_->Tap(Key::Z);
  EXPECT_EQ(MessageText(*scene_), Define::ToText(TextID::Sign00_s00_00));
}

std::vector<std::string> Lines(std::initializer_list<TextID> ids) {
  std::vector<std::string> lines;
  for (const TextID id : ids) lines.emplace_back(Define::ToText(id));
  return lines;
}

TEST_F(PuzzleOrderTest, TheKingHandsOverHisPaperBeforeHeAsksTheNameHisWheelsTake) {
  Open({Flag::Door03_Open, Flag::Event03, Flag::Door01_Open});
  scene_->Warp("Npc08");
  Face(*scene_, scene_->Gimmick("Npc08").Position());
  std::vector<std::string> expected = Lines({TextID::Npc08_s00_00, TextID::Npc08_s00_01, TextID::Npc08_s00_02});
  expected.emplace_back("the old paper");
  for (const std::string& line : Lines({TextID::Npc08_s01_00})) expected.push_back(line);
  expected.emplace_back("the name wheels");
  EXPECT_EQ(TalkUntilTheWheels(2), expected);
}

TEST_F(PuzzleOrderTest, AKingWhoseItemPaperIsHeldAsksTheNameRightBeforeTheWheels) {
  Open({Flag::Door03_Open, Flag::Event03, Flag::Door01_Open, Flag::Item10_OldPaper});
  scene_->Warp("Npc08");
  Face(*scene_, scene_->Gimmick("Npc08").Position());
  std::vector<std::string> expected = Lines({TextID::Npc08_s01_00});
  expected.emplace_back("the name wheels");
  EXPECT_EQ(TalkUntilTheWheels(1), expected);
}

}  // namespace
