/*
 * Assembles the scene in code: a camera, then the ground with its wall, the world objects and the
 * interface, each builder creating objects and attaching components to them. Afterwards two pieces
 * of code here keep acting: WallSlider steers and animates the walker on each update, and the
 * button's listener plays a sound and rewrites its label. Atlases are loaded through the current
 * renderer, so one must exist before the scene is built.
 */
#include "EngineCheckScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"

namespace tinkerlight {
namespace {

using engine::Vec2;

// Both the starting point and the place the walker is sent back to. At 1.5 units a second
// downwards, the 0.4 radius circle meets the wall's top at y = -1 after about 0.4 s, with its
// centre near y = -0.6.
constexpr Vec2 kWalkerStart{-7.0f, 0.0f};
constexpr Vec2 kWalkerVelocity{3.0f, -1.5f};  // pushes into the wall below while it walks right

// The name is a file stem: "tiles" becomes sprites/tiles.json under the assets folder.
std::shared_ptr<const engine::Atlas> LoadAtlas(const std::filesystem::path& assets, const char* name) {
  return engine::Renderer::Current()->LoadAtlas((assets / "sprites" / (std::string(name) + ".json")).string());
}

// Walks into the wall on a slant and so slides along it; starts over at the far end.
class WallSlider final : public engine::Component {
 public:
  explicit WallSlider(std::shared_ptr<const engine::Atlas> atlas) : atlas_(std::move(atlas)) {}

  // Looks the two components up once and keeps the pointers. Update uses them without a test, so
  // the object must carry a Rigidbody2D and a SpriteRenderer, as the walker does.
  void Start() override {
    body_ = gameObject().GetComponent<engine::Rigidbody2D>();
    sprite_ = gameObject().GetComponent<engine::SpriteRenderer>();
  }

  void Update() override {
    // Past x = 7 the body, not the transform, is moved back, so the jump goes through the physics.
    // The limit lies inside the wall's right end at x = 10, so the walker turns back before it
    // runs out of wall.
    if (transform().position().x > 7.0f) {
      body_->MovePosition(kWalkerStart);
      engine::Log::Info("[EngineCheck] the walker reached the end of the wall");
    }
    // Set again on each update, so the slanting push goes on whatever contact with the wall has
    // done to the velocity.
    body_->setVelocity(kWalkerVelocity);
    // Grows by 6 a second, so each picture shows for a sixth of a second and the three-picture
    // cycle takes half a second. At 4.5 the whole part is 4, and 4 % 3 selects "vuva_right_1".
    step_ += engine::Time::deltaTime() * 6.0f;
    const int frame = static_cast<int>(step_) % 3;
    sprite_->setSprite(atlas_->sprite("vuva_right_" + std::to_string(frame)));
  }

 private:
  // Shared ownership keeps the atlas available for the sprite lookups in Update after the
  // builder's own pointer is gone.
  std::shared_ptr<const engine::Atlas> atlas_;
  // Neither this pointer nor sprite_ owns its component; both are null until Start has run.
  engine::Rigidbody2D* body_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
  float step_ = 0.0f;
};

// The wall exists twice, as tiles to see and as a separate object with a collider to slide on.
// Moving one means moving the other: the layer starts at y = -6, so row 4 begins at y = -2.
void BuildGround(engine::Scene& scene, const std::filesystem::path& assets) {
  auto tiles = LoadAtlas(assets, "tiles");
  auto& ground = scene.CreateObject("Ground");
  // Rows count upwards from the layer's origin, the view's lower-left corner.
  ground.transform().setLocalPosition({-10.0f, -6.0f, 10.0f});
  auto& layer = ground.AddComponent<engine::TileLayer>();
  layer.setAtlas(tiles);
  layer.Resize(20, 12);
  const engine::FrameId grass[] = {tiles->FindFrame("tile_grass_0"), tiles->FindFrame("tile_grass_1"),
                                   tiles->FindFrame("tile_grass_2")};
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 20; ++column) {
      const bool wall = row == 4;
      // The grass picture follows from the cell's position and not from a random number, so the
      // ground looks the same on every run. Column 5 of row 2 gives 35 + 6 = 41, and 41 % 3 picks
      // the third picture.
      layer.SetTile(column, row, wall ? tiles->FindFrame("tile_castle_wall") : grass[(column * 7 + row * 3) % 3]);
    }
  }
  // The wall the walker slides along: row 4 of the grid, y from -2 to -1.
  auto& wall = scene.CreateObject("Wall");
  wall.setLayer("Wall");
  wall.transform().setLocalPosition({0.0f, -1.5f, 0.0f});
  // The box lies around the object's position, so 20 by 1 units at (0, -1.5) covers x from -10 to
  // 10, the full width of the tile layer.
  wall.AddComponent<engine::BoxCollider2D>(Vec2{20.0f, 1.0f});
}

void BuildWorldObjects(engine::Scene& scene, const std::filesystem::path& assets) {
  auto objects = LoadAtlas(assets, "objects");
  auto characters = LoadAtlas(assets, "characters");

  auto& rock = scene.CreateObject("Rock");
  rock.transform().setLocalPosition({3.0f, -4.0f, 0.0f});
  rock.AddComponent<engine::SpriteRenderer>().setSprite(objects->sprite("rock"));
  auto& tree = scene.CreateObject("Tree");
  tree.transform().setLocalPosition({-5.0f, -4.0f, 0.0f});
  tree.AddComponent<engine::SpriteRenderer>().setSprite(objects->sprite("tree"));

  auto& walker = scene.CreateObject("Walker");
  walker.setLayer("Player");
  walker.transform().setLocalPosition({kWalkerStart.x, kWalkerStart.y, 0.0f});
  walker.AddComponent<engine::SpriteRenderer>().setSprite(characters->sprite("vuva_right_0"));
  walker.AddComponent<engine::Rigidbody2D>().setFixedRotation(true);
  walker.AddComponent<engine::CircleCollider2D>(0.4f);
  walker.AddComponent<WallSlider>(characters);
}

// One point serves as both anchors and as the pivot, so a corner of the rectangle is placed
// relative to the same corner of its parent, and the size is the full size. The button uses {1, 0}
// with {-60, 60}: its lower right corner sits 60 left of and 60 above the canvas's.
engine::RectTransform& AddRect(engine::GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.setAnchors(anchor, anchor);
  rect.setPivot(anchor);
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return rect;
}

engine::UiText& AddText(engine::GameObject& object, std::string text, float size) {
  auto& label = object.AddComponent<engine::UiText>();
  label.setText(std::move(text));
  label.setFontSize(size);
  // Text does not take part in pointer hits, so a label lying over a button leaves the press to
  // the button.
  label.setRaycastTarget(false);
  return label;
}

void BuildInterface(engine::Scene& scene, const std::filesystem::path& assets) {
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::UiCanvas>();

  auto& panel = scene.CreateObject("Panel", &canvas);
  AddRect(panel, {0.0f, 1.0f}, {60.0f, -60.0f}, {1100.0f, 360.0f});
  panel.AddComponent<engine::UiImage>().setColor({0.08f, 0.07f, 0.16f, 0.82f});
  auto& title = scene.CreateObject("Title", &panel);
  title.AddComponent<engine::RectTransform>().Stretch(36.0f);
  auto& titleText =
      AddText(title,
              "エンジンチェック\n<size=44>"
              "バグを直して世界を元通りにし、全ての村人を幸せにしてください。「文字」の折り返しも確かめます。</size>",
              64.0f);
  titleText.setColor({1.0f, 0.95f, 0.8f, 1.0f});

  auto& button = scene.CreateObject("SoundButton", &canvas);
  AddRect(button, {1.0f, 0.0f}, {-60.0f, 60.0f}, {460.0f, 150.0f});
  button.AddComponent<engine::UiImage>().setColor({0.85f, 0.45f, 0.25f, 1.0f});
  auto& clicks = button.AddComponent<engine::Button>();
  auto& source = button.AddComponent<engine::AudioSource>();
  auto& label = scene.CreateObject("Label", &button);
  label.AddComponent<engine::RectTransform>().Stretch(0.0f);
  auto& labelText = AddText(label, "音を鳴らす", 56.0f);
  labelText.setAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  auto click = engine::AudioClip::LoadWav(assets / "sound" / "Click.wav").clip;
  // The source and the label are captured by reference, so both must live as long as the listener.
  // The count lives inside the lambda, which is why it is mutable. If no clip was loaded, a press
  // is still counted, shown and logged, only without sound.
  clicks.onClick().AddListener([&source, &labelText, click, count = 0]() mutable {
    if (click) source.PlayOneShot(click);
    labelText.setText("鳴らした回数：" + std::to_string(++count));
    engine::Log::Infof("[EngineCheck] sound button pressed {} times", count);
  });
}

}  // namespace

void BuildEngineCheckScene(engine::Scene& scene, const std::filesystem::path& assets) {
  auto& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().setBackgroundColor({0.1f, 0.1f, 0.15f, 1.0f});
  BuildGround(scene, assets);
  BuildWorldObjects(scene, assets);
  BuildInterface(scene, assets);
}

}  // namespace tinkerlight
