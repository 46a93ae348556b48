/*
 * Installs handlers that set one process-wide flag for three quit signals, and puts the previous
 * handlers back on destruction.
 */
#include "engine/runtime/QuitSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void RaiseQuitFlag(int /*signal*/) { quitSignalled = 1; }

}  // namespace

QuitSignals::QuitSignals() {
  // Cleared before the handlers go in, so a signal arriving during set-up is not lost.
  quitSignalled = 0;
  struct sigaction action {};
  action.sa_handler = RaiseQuitFlag;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
  sigaction(SIGHUP, &action, &previousHup_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGHUP, &previousHup_, nullptr);
}

bool QuitSignals::received() const { return quitSignalled != 0; }

}  // namespace engine
