/*
 * Opens the maker's page with the installed MakerPage, or with a default one when none is found.
 * An empty opener means the desktop's browser, and a failed open is only logged.
 */
#include "game/ui/title/CorvaneButton.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Desktop.h"

namespace App::scripts::UI {

void CorvaneButton::OpenCorvane() const {
  static const MakerPage kDefault;
  const MakerPage* page = engine::Service<MakerPage>::Find();
  if (page == nullptr) page = &kDefault;
  engine::Log::Infof("[Corvane] opening {}", page->address);
  const bool opened = page->open ? page->open(page->address) : engine::Desktop::OpenUrl(page->address);
  if (!opened) engine::Log::Warnf("[Corvane] could not open {} in a browser", page->address);
}

}  // namespace App::scripts::UI
