#pragma once
#include <filesystem>

namespace engine {

// An exclusive lock (flock) on a file beside the store, held for as long as
// this lives, so that two copies of the game never write one store: the
// second learns it is held elsewhere instead of silently losing its saves.
class StoreLock {
 public:
  enum class State {
    Held,
    HeldElsewhere,
    Unavailable,  // the lock file can be neither created nor opened (a read-only folder)
  };

  StoreLock() = default;
  explicit StoreLock(const std::filesystem::path& lockFile);
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  State state() const { return state_; }

 private:
  void Release();

  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine
