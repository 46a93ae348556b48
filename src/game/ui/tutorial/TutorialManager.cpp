/*
 * Looks a tutorial up by its enum value, shows the backdrop and leaves the page turning to that
 * tutorial's controller. Controllers and backdrop are held by weak references, so they are tested
 * before use.
 */
#include "game/ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/tutorial/TutorialController.h"

namespace App::scripts::Tutorial {

void TutorialManager::Setup(engine::GameObject& fade, std::span<TutorialController* const> tutorials) {
  fade_ = engine::WeakRef<engine::GameObject>(&fade, fade.lifeWatch());
  TutorialList_.clear();
  for (TutorialController* tutorial : tutorials) TutorialList_.emplace_back(tutorial, tutorial->lifeWatch());
}

void TutorialManager::Play(Tutorial tutorial, std::function<void()> onEnd) {
  const auto index = static_cast<std::int32_t>(tutorial);
  TutorialController* controller = index >= 0 && index < static_cast<std::int32_t>(TutorialList_.size())
                                       ? TutorialList_[static_cast<std::size_t>(index)].get()
                                       : nullptr;
  // A value outside the list or a controller that is gone still runs onEnd, so a flow waiting for
  // the tutorial can go on.
  if (controller == nullptr) {
    engine::Log::Errorf("[Tutorial] no tutorial {} to play", index);
    if (onEnd) onEnd();
    return;
  }
  if (fade_) fade_->SetActive(true);
  controller->Play([this, onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
    // This test has to follow onEnd: a tutorial started there is already active, so IsPlaying
    // keeps the backdrop up.
    if (fade_ && !IsPlaying()) fade_->SetActive(false);
  });
}

bool TutorialManager::IsPlaying() const {
  return std::any_of(TutorialList_.begin(), TutorialList_.end(),
                     [](const auto& tutorial) { return tutorial && tutorial->IsPlaying(); });
}

}  // namespace App::scripts::Tutorial
