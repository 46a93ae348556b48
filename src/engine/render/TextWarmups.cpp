/*
 * Queues distinct texts and rasterises their glyphs in time-limited steps, with next_ marking the
 * first entry not yet warmed.
 */
#include "engine/render/TextWarmups.h"

#include "engine/render/TextCache.h"

namespace engine {

void TextWarmups::Add(std::string_view text, float size, FontStyle style) {
  Entry entry{std::string(text), size, style};
  if (entry.text.empty() || !known_.insert(entry).second) return;
  entries_.push_back(std::move(entry));
}

int TextWarmups::Run(TextCache& texts, float scale, std::chrono::steady_clock::duration budget) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  int warmed = 0;
  while (next_ < entries_.size() && (warmed == 0 || std::chrono::steady_clock::now() < deadline)) {
    // Only the index moves on; the entry stays in the list so that RequeueAll can rewind and warm
    // it again.
    const Entry& entry = entries_[next_++];
    texts.Prewarm(entry.text, entry.style, entry.size, scale);
    ++warmed;
  }
  return warmed;
}

}  // namespace engine
