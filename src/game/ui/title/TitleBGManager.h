#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/WeakRef.h"
#include "game/ui/title/TitleVillage.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace engine {
class Atlas;
class GameObject;
}  // namespace engine

namespace App::scripts::UI {

// The title's village behind the title window, and the bugs that crawl over
// it until an ending has been cleared. After the repair ending the village is
// shown mended: brighter, in flower.
class TitleBGManager : public Assets::Brindle::Utility::SingletonComponent<TitleBGManager> {
 public:
#define TITLE_BG_STATE_MEMBERS(X) \
  X(None, 0)                      \
  X(Title, 1)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, TITLE_BG_STATE_MEMBERS)
#undef TITLE_BG_STATE_MEMBERS

  static constexpr float kFirstBugTime = 0.75f;
  static constexpr float kMinBugTime = 0.75f;
  static constexpr float kMaxBugTime = 1.5f;
  static constexpr float kClearTime = 0.5f;
  // Bugs on screen before the title waits for them all to go.
  static constexpr std::size_t kBugsAtOnce = 3;

  void Setup(engine::GameObject& bg, engine::GameObject& repairEndBG, engine::Prefab bug);

  void Awake() override;
  void Update() override;

  void Open();
  void Close();
  State CurrentState() const { return StateMachine_.CurrentState(); }
  // The bugs spawned since the list was last emptied, gone ones included.
  std::size_t BugCount() const { return BugList_.size(); }
  std::size_t LiveBugCount() const;

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateTitle();
  void UpdateTitle();
  void SpawnBug();
  void HideBackgrounds();

  engine::WeakRef<engine::GameObject> BG_;
  engine::WeakRef<engine::GameObject> RepairEndBG_;
  engine::Prefab Bug_;
  Brindle::Utility::GameTimer BugCreateTimer_{kFirstBugTime};
  std::vector<engine::WeakRef<engine::GameObject>> BugList_;
  Brindle::Utility::GameTimer BugClearTimer_{kClearTime};
  Machine StateMachine_;
};

using AtlasLookup = std::function<std::shared_ptr<const engine::Atlas>(const std::string& name)>;

// The two villages of `layout` (hidden), a crawling bug to copy and the
// manager, drawn into the world view from the world's own tiles and objects.
// The camera that shows them looks at TitleViewCentre().
TitleBGManager& BuildTitleBackground(engine::Scene& scene, const TitleVillage& layout, const AtlasLookup& atlases);
engine::Vec2 TitleViewCentre();

}  // namespace App::scripts::UI
