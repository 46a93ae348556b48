#pragma once
#include <sys/types.h>

#include <chrono>

namespace testing_support {

// Asks the window of the process `pid` on the X display to close, as a
// player's click on its close button does (the window manager's
// WM_DELETE_WINDOW message). False when no display is open or no such window
// appeared in time.
bool CloseWindowOf(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace testing_support
