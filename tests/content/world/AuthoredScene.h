#pragma once
// The game scene built from the world as the build packs it (content/world and the atlases of
// content/sprites), with physics and an in-memory save game, stepped 1/60 s a frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiNavigation.h"
#include "game/scene/GameWorld.h"
#include "game/system/Flag.h"
#include "game/system/PlayerName.h"
#include "game/system/TextTable.h"

namespace App::scripts::Gimmick {
class GimmickController;
}
namespace App::scripts::System {
class GameModeManager;
}

namespace tinkerlight::world_content {

// The authored world, read once per test program; a world that does not load fails the test.
std::shared_ptr<const App::scripts::System::GameWorld> AuthoredWorld();

// Names the player, as the title does before the game scene is built.
struct PlayerNamed {
  explicit PlayerNamed(std::string_view name) { App::scripts::System::PlayerName::Set(name); }
};

class AuthoredScene {
 public:
  AuthoredScene();
  // A continued game: these flags are stored before the scene loads.
  explicit AuthoredScene(std::initializer_list<Define::Flag> saved);
  explicit AuthoredScene(const std::vector<Define::Flag>& saved);
  // The same, saving into `store` (one that fails, say) instead of memory.
  AuthoredScene(const std::vector<Define::Flag>& saved, std::unique_ptr<engine::PreferencesStore> store);
  ~AuthoredScene();
  AuthoredScene(const AuthoredScene&) = delete;
  AuthoredScene& operator=(const AuthoredScene&) = delete;

  // Sets the flag in the flag table and lets the world follow with the game's own update.
  void SetFlag(Define::Flag flag, bool on);
  bool IsOn(Define::Flag flag) const;
  void Frames(int count);
  // Past the fade in and the walking tutorial (its pages turned by Return), into Walk.
  testing::AssertionResult PlayUntilWalking();

  App::scripts::Gimmick::GimmickController& Gimmick(const std::string& name);
  App::scripts::System::GameModeManager& Flow();

  // The player's hands: a key down for one frame and up the next; held for
  // `frames`; letters typed one a frame; the player put beside a place; a
  // button pressed.
  void Tap(engine::Key key);
  void Hold(engine::Key key, int frames);
  void Type(std::string_view letters);
  void Warp(const std::string& place);
  // A finger on the named button: only a shown one that takes the press.
  void Click(const std::string& button);
  engine::Input& input() { return Input_; }
  engine::PreferencesStore& store() { return *Store_; }
  const App::scripts::System::GameWorld& world() const { return *World_; }
  engine::Scene& scene();

 private:
  // The game's texts, which the windows show and the tests compare.
  Define::TextTable Texts_;
  engine::ServiceScope<Define::TextTable> TextsScope_{Texts_};
  std::shared_ptr<const App::scripts::System::GameWorld> World_;
  std::unique_ptr<engine::PreferencesStore> Store_;
  engine::ServiceScope<engine::PreferencesStore> StoreScope_;
  engine::Input Input_;
  engine::ServiceScope<engine::Input> InputScope_{Input_};
  engine::CoreRuntime Runtime_;
  engine::InputOwner InputOwner_;
  // The keys' and the pad's moves and presses over the topmost window's buttons, as in the program.
  class KeyNavigation : public engine::FrameParticipant {
   public:
    explicit KeyNavigation(const engine::Input& input) : input_(input) {}
    void BeforeUpdate() override { navigation_.Process(navigation_.Read(input_)); }

   private:
    const engine::Input& input_;
    engine::UiNavigation navigation_;
  };
  KeyNavigation Navigation_{Input_};
  engine::PhysicsWorld Physics_;
};

}  // namespace tinkerlight::world_content
