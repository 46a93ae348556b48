/*
 * Runs the title's backdrop: two prebuilt villages, of which one is shown, and waves of bugs over
 * the top. Open and Close only change the state; entering Title shows a village, each update in it
 * runs the bug timers, and leaving it hides both villages and destroys the remaining bugs. The
 * save flags decide which village appears and whether bugs come at all. The villages and bugs
 * belong to the scene and are held here by weak references, so each use tests them first.
 */
#include "game/ui/title/TitleBGManager.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/title/TitleBug.h"

namespace App::scripts::UI {
namespace {

using System::SaveDataManager;

constexpr int kObjectOrder = 10;
// The plain village at dusk; the mended one in full daylight.
constexpr engine::Color kDusk{0.78f, 0.8f, 0.92f, 1.0f};

// Copies the chosen grid of frame names into a tile layer. Both count rows from the bottom, so the
// indices carry over unchanged.
void LayTiles(engine::GameObject& village, const TitleVillage& layout,
              const std::shared_ptr<const engine::Atlas>& tiles, bool mended, engine::Color light) {
  auto& layer = village.AddComponent<engine::TileLayer>();
  layer.setAtlas(tiles);
  layer.setColor(light);
  // Without an atlas the layer stays unsized and the title goes on without ground.
  if (tiles == nullptr) return;
  layer.Resize(layout.columns, layout.rows);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const std::string& name = layout.Tile(mended, column, row);
      const engine::FrameId frame = tiles->FindFrame(name);
      // A missing tile is logged and the loop goes on, so one run reports every bad cell.
      if (frame == engine::kNoFrame) engine::Log::Errorf("[TitleBG] the tiles atlas has no tile {}", name);
      layer.SetTile(column, row, frame);
    }
  }
}

// Makes one picture as a child of the village, so hiding the village hides it too. The sorting
// order grows as y falls: with 12 rows, a prop at y 9 gets 10 + 3 = 13 and one at y 3.5 gets 10 +
// 8 = 18, the fraction being cut off. A missing atlas leaves the object without a sprite.
void PlaceProp(engine::GameObject& village, const TitleVillage::Prop& prop, int rows, const AtlasLookup& atlases,
               engine::Color light) {
  engine::GameObject& object = village.scene().CreateObject(prop.frame, &village);
  object.transform().setPosition(engine::Vec3(prop.position, 0.0f));
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  if (const auto atlas = atlases(prop.atlas)) {
    const engine::FrameId frame = atlas->FindFrame(prop.frame);
    if (frame == engine::kNoFrame) engine::Log::Errorf("[TitleBG] the {} atlas has no {}", prop.atlas, prop.frame);
    renderer.setSprite(atlas->sprite(frame));
  }
  // Lower props stand in front of higher ones.
  renderer.setSortingOrder(kObjectOrder + static_cast<int>(static_cast<float>(rows) - prop.position.y));
  renderer.setColor(light);
}

// Builds one complete village and leaves it hidden. Props go into both versions, villagers into
// the mended one alone.
engine::GameObject& BuildVillage(engine::Scene& scene, std::string name, const TitleVillage& layout,
                                 const AtlasLookup& atlases, bool mended) {
  engine::GameObject& village = scene.CreateObject(std::move(name));
  const engine::Color light = mended ? engine::Color::White() : kDusk;
  LayTiles(village, layout, atlases("tiles"), mended, light);
  for (const auto& prop : layout.props) PlaceProp(village, prop, layout.rows, atlases, light);
  if (mended) {
    for (const auto& villager : layout.villagers) PlaceProp(village, villager, layout.rows, atlases, light);
  }
  village.SetActive(false);
  return village;
}

// Without the ui atlas the walk is two default sprites, so the prefab can still be built.
TitleBug::Walk BugWalk(const AtlasLookup& atlases) {
  const auto ui = atlases("ui");
  if (ui == nullptr) return {};
  return {ui->sprite(ui->FindFrame("title_bug_0")), ui->sprite(ui->FindFrame("title_bug_1"))};
}

// Either ending stops the bugs, while only ClearedAddPlayer brings the mended village. After
// ClearedDelPlayer alone the dusk village therefore stays, without bugs. A missing save manager
// counts as nothing cleared.
bool AnEndingWasCleared() {
  const SaveDataManager* save = SaveDataManager::I();
  return save != nullptr &&
         (save->IsFlag(Define::Flag::ClearedDelPlayer) || save->IsFlag(Define::Flag::ClearedAddPlayer));
}

bool RepairEndCleared() {
  const SaveDataManager* save = SaveDataManager::I();
  return save != nullptr && save->IsFlag(Define::Flag::ClearedAddPlayer);
}

}  // namespace

// Has to come before Open, because entering Title reads these references.
void TitleBGManager::Setup(engine::GameObject& bg, engine::GameObject& repairEndBG, engine::Prefab bug) {
  BG_ = bg.weakRef();
  RepairEndBG_ = repairEndBG.weakRef();
  Bug_ = std::move(bug);
}

void TitleBGManager::Awake() {
  StateMachine_.Setup(this, State::None, {&TitleBGManager::SetupStateNone, &TitleBGManager::SetupStateTitle});
}

void TitleBGManager::Update() { StateMachine_.UpdateState(); }

void TitleBGManager::Open() { StateMachine_.Change(State::Title); }

void TitleBGManager::Close() { StateMachine_.Change(State::None); }

// A reference turns empty once its bug has removed itself, but its entry stays in the list. After
// three spawns and one departure this gives 2 while BugCount still gives 3.
std::size_t TitleBGManager::LiveBugCount() const {
  std::size_t live = 0;
  for (const auto& bug : BugList_) live += bug ? 1 : 0;
  return live;
}

void TitleBGManager::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { HideBackgrounds(); }, Machine::EmptyUpdate, Machine::Empty);
}

void TitleBGManager::SetupStateTitle() {
  StateMachine_.Add(
      State::Title,
      [this](State) {
        // Chosen on entering the state, so a flag set while the title is open changes the village
        // only at the next Open.
        const auto& shown = RepairEndCleared() ? RepairEndBG_ : BG_;
        if (shown) shown->SetActive(true);
      },
      [this] { UpdateTitle(); },
      [this](State) {
        HideBackgrounds();
        // Bugs that already glitched out have empty references and are skipped.
        for (const auto& bug : BugList_) {
          if (bug) bug->scene().Destroy(*bug);
        }
        // Emptied so that the next Open starts a new wave from zero.
        BugList_.clear();
      });
}

// One wave runs like this: spawn until the list holds three entries, wait until none is alive, let
// BugClearTimer_ run out, then empty the list, which lets spawning begin again.
void TitleBGManager::UpdateTitle() {
  if (AnEndingWasCleared()) return;
  // Tests the entries and not the living bugs, so one that leaves early is not replaced within its
  // wave.
  if (BugList_.size() < kBugsAtOnce) {
    if (BugCreateTimer_.UpdateTimer()) {
      // The first wait is kFirstBugTime from the timer's initial value; each later one is drawn
      // anew here.
      BugCreateTimer_.ResetTimer(engine::Random::Current().Range(kMinBugTime, kMaxBugTime));
      SpawnBug();
    }
    return;
  }
  // Returning here keeps the clear timer still while a bug lives, so the pause counts from the
  // last departure.
  if (LiveBugCount() > 0) return;
  if (BugClearTimer_.UpdateTimer()) {
    BugClearTimer_.ResetTimer();
    BugList_.clear();
  }
}

void TitleBGManager::SpawnBug() {
  engine::GameObject& bug = gameObject().scene().Instantiate(Bug_, "TitleBug");
  BugList_.push_back(bug.weakRef());
  // The size is read after the push, so a wave's bugs get orders 1, 2 and 3 and the newest draws
  // on top.
  if (auto* crawler = bug.GetComponent<TitleBug>()) crawler->SetOrder(static_cast<int>(BugList_.size()));
}

void TitleBGManager::HideBackgrounds() {
  if (BG_) BG_->SetActive(false);
  if (RepairEndBG_) RepairEndBG_->SetActive(false);
}

// Half the view size, so a camera looking here has the world's origin at its view's lower-left
// corner.
engine::Vec2 TitleViewCentre() { return engine::Camera::kViewSize / 2.0f; }

TitleBGManager& BuildTitleBackground(engine::Scene& scene, const TitleVillage& layout, const AtlasLookup& atlases) {
  engine::GameObject& bg = BuildVillage(scene, "TitleBG", layout, atlases, false);
  engine::GameObject& repairEndBG = BuildVillage(scene, "TitleRepairEndBG", layout, atlases, true);
  // Bugs keep a tile's width from the edges of the view and stay below the forest.
  const TitleBug::Area area{{1.0f, 0.5f}, {engine::Camera::kViewSize.x - 1.0f, 9.0f}};
  auto& manager = scene.CreateObject("TitleBGManager").AddComponent<TitleBGManager>();
  manager.Setup(bg, repairEndBG, TitleBugPrefab(BugWalk(atlases), area));
  return manager;
}

}  // namespace App::scripts::UI
