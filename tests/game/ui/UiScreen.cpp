/*
 * Runs an engine on a headless window so that tests can step frames, send input and read back what
 * was drawn. The constructor creates the window, the renderer and the render participant in that
 * order, as each needs the one before, and registers them with the runtime. Clicks and key taps
 * inject an event and step a frame for each half, so game code sees them during ordinary updates.
 * Capture also steps a frame, which moves animations on by 1/60 s.
 */
#include "UiScreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiText.h"

namespace ui_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::WindowOptions Headless(int width, int height) {
  engine::WindowOptions options;
  options.headless = true;
  options.headlessWidth = width;
  options.headlessHeight = height;
  return options;
}

// Several objects may share a name; the first one active in the hierarchy wins, and null means
// that none is shown.
engine::GameObject* FindShown(engine::Scene& scene, const std::string& name) {
  for (engine::GameObject* object : scene.FindObjects(name)) {
    if (object->activeInHierarchy()) return object;
  }
  return nullptr;
}

}  // namespace

UiScreen::UiScreen(int width, int height)
    : skin_(
          [this](const std::string& name) {
            // Reads renderer_ when an atlas is asked for, not when skin_ is built. The renderer is
            // made in the constructor body, so no atlas may be loaded before that.
            return renderer_->LoadAtlas(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/sprites/" + name + ".json");
          },
          std::filesystem::path(TINKERLIGHT_BUILD_ASSETS_DIR) / "ui") {
  std::string error;
  window_ = engine::Window::Create(Headless(width, height), &error);
  EXPECT_NE(window_, nullptr) << error;
  renderer_ = std::make_unique<engine::Renderer>(*window_);
  participant_ = std::make_unique<engine::RenderParticipant>(*window_, *renderer_);
  runtime_.AddParticipant(inputOwner_);
  runtime_.AddParticipant(*participant_);
  runtime_.AddParticipant(input_);
  runtime_.AddParticipant(flusher_);
  // The scopes are optional so that they can be filled once the participant exists. They are
  // declared after the objects they refer to and so are destroyed before them.
  inputScope_.emplace(input_);
  participantScope_.emplace(*participant_);
}

UiScreen::~UiScreen() {
  // Scene objects go first, while the window, renderer and input still exist; the members are
  // destroyed only after this body.
  runtime_.scene().DestroyNonPersistent();
  runtime_.scene().CollectDestroyed();
  runtime_.RemoveParticipant(input_);
  runtime_.RemoveParticipant(*participant_);
  runtime_.RemoveParticipant(inputOwner_);
}

void UiScreen::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_.StepFrame(kFrame);
}

void UiScreen::ClickCanvas(engine::Vec2 canvas) {
  const engine::FrameLayout layout = window_->layout();
  const engine::Vec2 pixel = layout.CanvasToWindow(canvas);
  // The pointer is moved before the press, and press and release each get a frame of their own, so
  // the game sees both states.
  input_.InjectMouseMove(pixel);
  input_.InjectMouseButton(true, pixel);
  Step();
  input_.InjectMouseButton(false, pixel);
  Step();
}

void UiScreen::ClickObject(const std::string& name) {
  engine::GameObject* object = FindShown(scene(), name);
  // A failed ASSERT leaves only this function; the calling test goes on without the click having
  // happened.
  ASSERT_NE(object, nullptr) << name << " is not shown";
  const engine::Rect rect = engine::RectTransform::FrameOf(*object).rect;
  ClickCanvas({rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f});
}

void UiScreen::ClickButtonLabelled(const std::vector<std::string>& buttons, const std::string& label) {
  std::vector<std::string> saying;
  for (const std::string& button : buttons) {
    if (IsShown(scene(), button) && TextOf(scene(), button + "Label") == label) saying.push_back(button);
  }
  ASSERT_EQ(saying.size(), 1u) << "buttons that say " << label;
  ClickObject(saying.front());
}

void UiScreen::TapKey(engine::Key key) {
  input_.InjectKey(key, true);
  Step();
  input_.InjectKey(key, false);
  Step();
}

engine::CapturedFrame UiScreen::Capture(const std::string& name) {
  const std::filesystem::path path = std::filesystem::current_path() / "screenshots" / name;
  std::filesystem::create_directories(path.parent_path());
  bool written = false;
  // The callback writes to a local by reference, so the capture has to finish within the single
  // step below.
  participant_->RequestCapture(path.string(), [&](bool ok) { written = ok; });
  Step();
  EXPECT_TRUE(written) << path;
  engine::CapturedFrame frame;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return frame;
  // Whatever format the PNG loads as, each pixel becomes one 0xAARRGGBB value that tests can
  // compare with their constants.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  frame.width = argb->w;
  frame.height = argb->h;
  frame.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    // Rows are copied one at a time because pitch counts bytes and may include padding beyond the
    // row's pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return frame;
}

bool IsShown(engine::Scene& scene, const std::string& name) { return FindShown(scene, name) != nullptr; }

std::string TextOf(engine::Scene& scene, const std::string& name) {
  engine::GameObject* object = FindShown(scene, name);
  // An object that is not shown and one without a UiText both give "", so an empty result does not
  // tell them apart.
  if (object == nullptr) return "";
  const engine::UiText* text = object->GetComponent<engine::UiText>();
  return text != nullptr ? text->text() : "";
}

}  // namespace ui_test
