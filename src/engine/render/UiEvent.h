#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers run in the order they were added. Handlers are removed
// by the id AddListener gave; running handlers may add or remove handlers
// (the change applies from the next Invoke).
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  bool RemoveListener(ListenerId id) {
    return std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }) > 0;
  }
  void RemoveAllListeners() { handlers_.clear(); }
  // Replaces every handler by this one.
  ListenerId SetListener(Handler handler) {
    RemoveAllListeners();
    return AddListener(std::move(handler));
  }
  std::size_t listenerCount() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) entry.handler(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
