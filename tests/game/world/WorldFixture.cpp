/*
 * Builds what the world tests run on: an atlas made on the spot from frame names, short animations
 * over it, and a scene stepped frame by frame with physics taking part. A frame that a test
 * expects to see must be in the list given to the atlas by the WorldTest constructor, because
 * Shown gives an empty string when no frame is found.
 */
#include "WorldFixture.h"

#include <SDL.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/GameObject.h"

namespace world_test {

using App::scripts::Anim2D::Anim2DUserData;
using App::scripts::Anim2D::Anim2DUserDataRef;

std::shared_ptr<const engine::Atlas> MakeAtlas(std::initializer_list<std::string> names) {
  nlohmann::json frames = nlohmann::json::object();
  int x = 0;
  for (const std::string& name : names) {
    // Frames lie side by side: three names get x = 0, 16 and 32 in an image 48 pixels wide.
    frames[name] = {{"x", x}, {"y", 0}, {"w", 16}, {"h", 16}};
    x += 16;
  }
  // The directory goes away on return, so the atlas must be loaded before that.
  const testing_support::TempDir dir;
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, x, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SaveBMP(image, (dir.path() / "atlas.bmp").c_str());
  SDL_FreeSurface(image);
  const auto json = dir.path() / "atlas.json";
  std::ofstream(json) << nlohmann::json{{"image", "atlas.bmp"}, {"pixelsPerUnit", 16}, {"frames", frames}}.dump();
  // Without a placeholder a missing frame shows nothing, which the tests can see.
  auto atlas = engine::Atlas::Load({}, json.string(), nullptr);
  EXPECT_TRUE(atlas->ok()) << atlas->error();
  return atlas;
}

Anim2DUserDataRef Animation(std::initializer_list<std::string> frames, bool loop, float interval) {
  auto data = std::make_shared<Anim2DUserData>();
  for (const std::string& frame : frames) data->SpriteDataList_.push_back({frame, interval});
  data->IsLoop_ = loop;
  return data;
}

std::string Shown(const engine::SpriteRenderer& display) {
  const engine::AtlasFrame* frame = display.sprite().info();
  return frame == nullptr ? std::string() : frame->name;
}

WorldTest::WorldTest()
    : atlas(MakeAtlas({"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3", "rock", "door", "open", "blank"})) {
  runtime.AddParticipant(physics);
}

WorldTest::~WorldTest() {
  runtime.scene().DestroyNonPersistent();
  runtime.StepFrame();
  // Physics is destroyed before the runtime, being declared after it, so it has to leave the loop
  // here first.
  runtime.RemoveParticipant(physics);
}

void WorldTest::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) runtime.StepFrame(seconds);
}

App::scripts::Anim2D::Anim2DBehavior& WorldTest::Animated(engine::GameObject& object) {
  object.AddComponent<engine::SpriteRenderer>().setSprite(atlas->sprite("blank"));
  return object.AddComponent<App::scripts::Anim2D::Anim2DBehavior>();
}

}  // namespace world_test
