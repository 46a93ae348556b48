#include "game/ui/title/TitleBGManager.h"

#include <array>
#include <string_view>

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

constexpr int kColumns = 20;
constexpr int kRows = 12;
constexpr int kObjectOrder = 10;
// The plain village at dusk; the mended one in full daylight.
constexpr engine::Color kDusk{0.78f, 0.8f, 0.92f, 1.0f};

// The village, top row first, one character a tile (see TileName).
constexpr std::array<std::string_view, kRows> kVillage = {
    "CCCCCCCCCCCCCCCCCCCC",  //
    "cccccccccccccccccccc",  //
    "....................",  //
    "....................",  //
    "....................",  //
    ".rrrr........12223..",  //
    ".OWWO........4~~~6..",  //
    ".WWWW........78889..",  //
    "nn==nnnnnnnnnnnnnnnn",  //
    "ssssssssssssssssssss",  //
    "......ffffff........",  //
    "....................",  //
};

struct Prop {
  std::string_view atlas;
  std::string_view frame;
  engine::Vec2 position;
};
constexpr Prop kProps[] = {
    {"objects", "door_house_closed", {2.5f, 4.5f}},
    {"objects", "tree", {6.5f, 6.5f}},
    {"objects", "tree", {18.5f, 8.5f}},
    {"objects", "tree", {0.5f, 9.0f}},
    {"objects", "tree", {16.0f, 0.8f}},
    {"objects", "signpost", {5.5f, 4.5f}},
};
// Who comes out once the world is mended.
constexpr Prop kVillagers[] = {
    {"characters", "lily_down_0", {14.5f, 3.5f}},
    {"characters", "noah_down_0", {12.8f, 1.3f}},
};

// Grass tiles vary by place so the field does not look stamped.
std::string_view Grass(int column, int row, bool inFlower) {
  const int hash = (column * 7 + row * 13) % 5;
  if (inFlower && (column + row) % 2 == 0)
    return hash < 2 ? "tile_flowers_0" : hash < 4 ? "tile_flowers_1" : "tile_flowers_2";
  if (hash == 0) return "tile_flowers_0";
  return hash < 3 ? "tile_grass_0" : hash == 3 ? "tile_grass_1" : "tile_grass_2";
}

std::string_view TileName(char code, int column, int row, bool inFlower) {
  switch (code) {
    case 'C':
      return "tile_canopy";
    case 'c':
      return "tile_canopy_s";
    case 'r':
      return "tile_roof_edge";
    case 'W':
      return "tile_house_wall";
    case 'O':
      return "tile_house_window";
    case 'n':
      return "tile_path_n";
    case 's':
      return "tile_path_s";
    case '=':
      return "tile_path_0";
    case 'f':
      return "tile_fence";
    case '1':
      return "tile_shore_nw";
    case '2':
      return "tile_shore_n";
    case '3':
      return "tile_shore_ne";
    case '4':
      return "tile_shore_w";
    case '~':
      return (column + row) % 2 == 0 ? "tile_water_0" : "tile_water_1";
    case '6':
      return "tile_shore_e";
    case '7':
      return "tile_shore_sw";
    case '8':
      return "tile_shore_s";
    case '9':
      return "tile_shore_se";
    default:
      return Grass(column, row, inFlower);
  }
}

void LayTiles(engine::GameObject& village, const std::shared_ptr<const engine::Atlas>& tiles, bool inFlower,
              engine::Color light) {
  auto& layer = village.AddComponent<engine::TileLayer>();
  layer.setAtlas(tiles);
  layer.setColor(light);
  if (tiles == nullptr) return;
  layer.Resize(kColumns, kRows);
  for (int row = 0; row < kRows; ++row) {
    const std::string_view line = kVillage[static_cast<std::size_t>(kRows - 1 - row)];
    for (int column = 0; column < kColumns; ++column) {
      const std::string_view name = TileName(line[static_cast<std::size_t>(column)], column, row, inFlower);
      const engine::FrameId frame = tiles->FindFrame(name);
      if (frame == engine::kNoFrame) engine::Log::Errorf("[TitleBG] the tiles atlas has no tile {}", name);
      layer.SetTile(column, row, frame);
    }
  }
}

void PlaceProp(engine::GameObject& village, const Prop& prop, const AtlasLookup& atlases, engine::Color light) {
  engine::GameObject& object = village.scene().CreateObject(std::string(prop.frame), &village);
  object.transform().setPosition(engine::Vec3(prop.position, 0.0f));
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  if (const auto atlas = atlases(std::string(prop.atlas))) {
    const engine::FrameId frame = atlas->FindFrame(prop.frame);
    if (frame == engine::kNoFrame) engine::Log::Errorf("[TitleBG] the {} atlas has no {}", prop.atlas, prop.frame);
    renderer.setSprite(atlas->sprite(frame));
  }
  // Lower props stand in front of higher ones.
  renderer.setSortingOrder(kObjectOrder + static_cast<int>(kRows - prop.position.y));
  renderer.setColor(light);
}

engine::GameObject& BuildVillage(engine::Scene& scene, std::string name, const AtlasLookup& atlases, bool mended) {
  engine::GameObject& village = scene.CreateObject(std::move(name));
  const engine::Color light = mended ? engine::Color::White() : kDusk;
  LayTiles(village, atlases("tiles"), mended, light);
  for (const Prop& prop : kProps) PlaceProp(village, prop, atlases, light);
  if (mended) {
    for (const Prop& villager : kVillagers) PlaceProp(village, villager, atlases, light);
  }
  village.SetActive(false);
  return village;
}

TitleBug::Walk BugWalk(const AtlasLookup& atlases) {
  const auto ui = atlases("ui");
  if (ui == nullptr) return {};
  return {ui->sprite(ui->FindFrame("title_bug_0")), ui->sprite(ui->FindFrame("title_bug_1"))};
}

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
        const auto& shown = RepairEndCleared() ? RepairEndBG_ : BG_;
        if (shown) shown->SetActive(true);
      },
      [this] { UpdateTitle(); },
      [this](State) {
        HideBackgrounds();
        for (const auto& bug : BugList_) {
          if (bug) bug->scene().Destroy(*bug);
        }
        BugList_.clear();
      });
}

void TitleBGManager::UpdateTitle() {
  if (AnEndingWasCleared()) return;
  if (BugList_.size() < kBugsAtOnce) {
    if (BugCreateTimer_.UpdateTimer()) {
      BugCreateTimer_.ResetTimer(engine::Random::Current().Range(kMinBugTime, kMaxBugTime));
      SpawnBug();
    }
    return;
  }
  if (LiveBugCount() > 0) return;
  if (BugClearTimer_.UpdateTimer()) {
    BugClearTimer_.ResetTimer();
    BugList_.clear();
  }
}

void TitleBGManager::SpawnBug() {
  engine::GameObject& bug = gameObject().scene().Instantiate(Bug_, "TitleBug");
  BugList_.push_back(bug.weakRef());
  if (auto* crawler = bug.GetComponent<TitleBug>()) crawler->SetOrder(static_cast<int>(BugList_.size()));
}

void TitleBGManager::HideBackgrounds() {
  if (BG_) BG_->SetActive(false);
  if (RepairEndBG_) RepairEndBG_->SetActive(false);
}

engine::Vec2 TitleViewCentre() { return engine::Camera::kViewSize / 2.0f; }

TitleBGManager& BuildTitleBackground(engine::Scene& scene, const AtlasLookup& atlases) {
  engine::GameObject& bg = BuildVillage(scene, "TitleBG", atlases, false);
  engine::GameObject& repairEndBG = BuildVillage(scene, "TitleRepairEndBG", atlases, true);
  // Bugs keep a tile's width from the edges and stay below the forest.
  const TitleBug::Area area{{1.0f, 0.5f}, {static_cast<float>(kColumns) - 1.0f, 9.0f}};
  auto& manager = scene.CreateObject("TitleBGManager").AddComponent<TitleBGManager>();
  manager.Setup(bg, repairEndBG, TitleBugPrefab(BugWalk(atlases), area));
  return manager;
}

}  // namespace App::scripts::UI
