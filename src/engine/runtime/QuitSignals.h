#pragma once
#include <csignal>

namespace engine {

// SIGTERM (a session ending, a service manager), SIGINT (Ctrl+C) and SIGHUP
// (the terminal that started the game closing) while this object lives only
// raise a flag; the frame loop sees it and quits as if the window had been
// closed, so progress is saved. The handlers reset themselves, so a second
// signal ends a game that no longer runs its loop.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool received() const;

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
  struct sigaction previousHup_ {};
};

}  // namespace engine
