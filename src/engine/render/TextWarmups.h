#pragma once
#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/FontSet.h"

namespace engine {

class TextCache;

// Texts whose glyphs should be rasterised before they first appear (every
// line a window may show), worked off a little at a time after frames are
// presented, so that neither the scene's build nor the first frame pays for
// them and a window opening later does not stall. Every text is remembered:
// when the window's scale changes, the cache is emptied and all of them are
// warmed again at the new size.
class TextWarmups {
 public:
  void Add(std::string_view text, float size, FontStyle style);
  // Warms queued texts until `budget` has passed (at least one, so the queue
  // always moves). Returns how many were warmed.
  int Run(TextCache& texts, float scale, std::chrono::steady_clock::duration budget);
  // After the cache was emptied: everything is queued again.
  void RequeueAll() { next_ = 0; }
  std::size_t pending() const { return entries_.size() - next_; }

 private:
  struct Entry {
    std::string text;
    float size;
    FontStyle style;
    auto key() const { return std::tie(text, size, style); }
    bool operator<(const Entry& other) const { return key() < other.key(); }
  };

  std::set<Entry> known_;
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
};

}  // namespace engine
