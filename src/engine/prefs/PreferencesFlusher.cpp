/*
 * Passes the end of each step to the running preferences store, and does nothing when there is
 * none.
 */
#include "engine/prefs/PreferencesFlusher.h"

#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

void PreferencesFlusher::AfterStep() {
  if (auto* store = Service<PreferencesStore>::Find()) store->FlushAtEndOfStep();
}

}  // namespace engine
