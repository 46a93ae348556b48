#pragma once

namespace tinkerlight {

// The whole program: reads the command line and settings, starts the engine,
// registers the scenes, runs frames until the player quits (or the frame
// budget or script of a batch run ends), then writes settings and the report.
int RunApp(int argc, const char* const* argv);

}  // namespace tinkerlight
