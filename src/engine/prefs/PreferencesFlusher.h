#pragma once
#include "engine/core/CoreRuntime.h"

namespace engine {

// Writes the running preferences store once at the end of every step in
// which something asked for it (PreferencesStore::RequestFlush), so all the
// changes of one step go to disk in one transaction before the next begins.
class PreferencesFlusher final : public FrameParticipant {
 public:
  void AfterStep() override;
};

}  // namespace engine
