#include <exception>
#include <iostream>

#include "App.h"

// An error nobody caught ends the run with one line and exit code 1, never an
// abort; the run's objects unwind first, so the progress reaches the disk.
int main(int argc, char** argv) {
  try {
    return tinkerlight::RunApp(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tinkerlight: stopped by an unexpected error: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "tinkerlight: stopped by an unexpected error\n";
  }
  return 1;
}
