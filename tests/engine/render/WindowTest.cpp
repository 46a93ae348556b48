/*
 * Feeds hand-made SDL events straight to a window and checks its layout, fullscreen switching and
 * pause reports. The fixture starts SDL's video subsystem, opens the window and records each pause
 * callback in a list; a separate test covers the headless window, which needs none of that. Events
 * skip SDL's queue, so each one has been handled when the helper returns.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Window.h"

namespace {

// A real (dummy-driver) window, which has no GPU: the software fallback.
class WindowTest : public ::testing::Test {
 protected:
  // Set up here and not in a constructor because the ASSERT macros return from the function they
  // stand in, which a constructor does not allow.
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    std::string error;
    window_ = engine::Window::Create(options, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->SetPauseCallback([this](bool paused) { pauses_.push_back(paused); });
  }
  void TearDown() override {
    // The window has to be destroyed while the video subsystem is still running, so the reset
    // comes before the quit.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    window_->HandleEvent(event);
  }
  // The event carries the id of the window under test, since events with another id are ignored.
  void WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window_->sdlWindow());
    event.window.event = static_cast<Uint8>(id);
    window_->HandleEvent(event);
  }

  std::unique_ptr<engine::Window> window_;
  std::vector<bool> pauses_;
};

TEST_F(WindowTest, OpensWithTheSoftwareRendererAndLetterboxes) {
  EXPECT_FALSE(window_->headless());
  EXPECT_TRUE(window_->device().software);
  EXPECT_EQ(window_->layout().viewport(), (engine::IntRect{0, 0, 1280, 720}));
  // The picture becomes 960x540, three times 320x180, and is centred: (1000 - 960) / 2 = 20 and
  // (1000 - 540) / 2 = 230. The window's middle then maps to (500 - 20) * 2 = 960 and (500 - 230)
  // * 2 = 540 on the canvas.
  SDL_SetWindowSize(window_->sdlWindow(), 1000, 1000);
  SDL_PumpEvents();
  const auto layout = window_->layout();
  EXPECT_EQ(layout.outputWidth(), 1000);
  EXPECT_EQ(layout.viewport(), (engine::IntRect{20, 230, 960, 540}));
  EXPECT_EQ(window_->WindowToCanvas({500.0f, 500.0f}), engine::Vec2(960.0f, 540.0f));
}

// Either Alt key together with either Enter key works like F11. The state goes on, stays on
// through the repeat, then off, stays off for plain Enter, and on again.
TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
  EXPECT_FALSE(window_->fullscreen());
  Key(SDLK_F11);
  EXPECT_TRUE(window_->fullscreen());
  EXPECT_NE(SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  Key(SDLK_F11, KMOD_NONE, 1);
  EXPECT_TRUE(window_->fullscreen()) << "key repeat does not toggle";
  Key(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(window_->fullscreen());
  Key(SDLK_RETURN);
  EXPECT_FALSE(window_->fullscreen()) << "Enter alone is just Enter";
  Key(SDLK_KP_ENTER, KMOD_RALT);
  EXPECT_TRUE(window_->fullscreen());
}

// Lost focus and being minimised are separate reasons to pause, and the window resumes only when
// neither holds. The first three events therefore report a single pause, and the restore reports
// the resume.
TEST_F(WindowTest, ReportsPauseAndResumeOncePerChange) {
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);     // already paused
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
  EXPECT_TRUE(window_->paused());
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(window_->paused());
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(pauses_, (std::vector<bool>{true, false, true, false}));
  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  other.window.windowID = SDL_GetWindowID(window_->sdlWindow()) + 1;
  other.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window_->HandleEvent(other);
  EXPECT_EQ(pauses_.size(), 4u) << "another window's events are not ours";
}

TEST(HeadlessWindowTest, IsAnOffscreenFullHdPicture) {
  engine::WindowOptions options;
  options.headless = true;
  const auto window = engine::Window::Create(options);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->headless());
  EXPECT_EQ(window->layout().viewport(), (engine::IntRect{0, 0, 1920, 1080}));
  EXPECT_FLOAT_EQ(window->layout().uiScale(), 1.0f);
  // Without a real window to switch, the toggle leaves the state as it was.
  window->ToggleFullscreen();
  EXPECT_FALSE(window->fullscreen());
}

}  // namespace
