/*
 * Tests pad handling against SDL itself, and the loading of controller mappings. In the fixture
 * tests a virtual pad's state is set through SDL, Pump turns it into events and passes them to
 * Input, and the results are read back as buttons, actions and axes. The mapping tests stay
 * outside the fixture because they load the mapping file while SDL is not yet initialised.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/input/DefaultBindings.h"
#include "engine/input/Input.h"

using engine::GamepadButton;
using engine::Input;

namespace {

// SDL itself, with a virtual pad plugged in and out, feeding Input the way the
// runtime's event loop does.
class GamepadDeviceTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without the
  // controller subsystem.
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  // Returns SDL's device index, or a negative value on failure. The index is not the instance id
  // that later events and lookups use.
  int PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Sizing the pad by SDL's own enums lets tests use the controller constants directly as
    // virtual axis and button indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }

  // Values set on a virtual pad produce events only once SDL updates its devices, so the update
  // comes before the queue is drained. Without a call to this, Input sees no change.
  void Pump(Input& input) {
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) input.HandleEvent(event);
  }
};

// Leaves out blank lines and # comments, so the number of lines can be compared with the number of
// mappings added. A file that cannot be opened gives an empty list.
std::vector<std::string> MappingLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST_F(GamepadDeviceTest, PadsComeAndGoWhileRunningAndTheirButtonsReachActions) {
  engine::LogCapture log;
  Input input;
  engine::BindDefaultActions(input);
  const int device = PlugIn();
  ASSERT_GE(device, 0) << SDL_GetError();
  Pump(input);
  EXPECT_EQ(input.connectedGamepads(), 1);
  EXPECT_TRUE(log.Contains("[Input] gamepad connected: Test Pad"));

  // SDL finds a controller by instance id only if it has been opened, so a non-null result shows
  // that Input opened the pad when it handled the added event.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(pad, nullptr);
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(pad);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Pump(input);
  EXPECT_TRUE(input.GetButtonDown(GamepadButton::A));
  EXPECT_TRUE(input.GetActionDown("A"));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  // Ends the frame of the press, so the up edge checked next comes from the unplugging alone.
  input.EndOfFrame();

  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
  Pump(input);
  EXPECT_EQ(input.connectedGamepads(), 0);
  EXPECT_TRUE(input.GetActionUp("A")) << "a button held on an unplugged pad is let go";
  EXPECT_FALSE(input.GetAction("A"));
  // The stick was at full right when the pad vanished; its position must go too, or the axis would
  // stay at 1 with no pad to reset it.
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  input.EndOfFrame();
  EXPECT_FALSE(input.GetButtonUp(GamepadButton::A));

  ASSERT_GE(PlugIn(), 0);
  Pump(input);
  EXPECT_EQ(input.connectedGamepads(), 1) << "plugged in again";
}

TEST_F(GamepadDeviceTest, AnnouncementsOfPadsThatAreNotThereAreHarmless) {
  engine::LogCapture log;
  Input input;
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  // In an added event this field is a device index, while in a removed event it is an instance id.
  // Neither number matches a pad here.
  added.cdevice.which = 42;
  input.HandleEvent(added);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 77;
  input.HandleEvent(removed);
  EXPECT_EQ(input.connectedGamepads(), 0);
  EXPECT_TRUE(log.Contains("gamepad 42 was announced but is not there"));
}

TEST(ControllerMappingsTest, TheShippedFileIsReadBeforeStartAndEveryLineIsAMapping) {
  const auto file = testing_support::SourceDir() / "content/input/gamecontrollerdb.txt";
  const std::vector<std::string> lines = MappingLines(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Input::PrepareControllerMappings(file), static_cast<int>(lines.size()))
      << "a line SDL rejects, or one SDL already knows, would not be added";
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  for (const std::string& line : lines) {
    // A mapping line starts with the controller's GUID, up to the first comma.
    const std::string guid = line.substr(0, line.find(','));
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    EXPECT_NE(mapping, nullptr) << guid;
    // SDL allocates the returned string and the caller must free it.
    SDL_free(mapping);
  }
  SDL_Quit();
}

TEST(ControllerMappingsTest, AMissingFileLeavesSdlsOwnList) {
  engine::LogCapture log;
  testing_support::TempDir dir;
  EXPECT_EQ(Input::PrepareControllerMappings(dir.path() / "none.txt"), 0);
  EXPECT_TRUE(log.Contains("no controller mappings at"));
}
