/*
 * Steps through a tutorial's pages by switching child objects on and off. Awake lists the
 * children, Play hides them and shows the first, and Update turns a page on each press until End
 * hides the whole object and runs the callback. index_ goes from 0 (nothing shown yet) through the
 * page count (last page showing) to one more (over).
 */
#include "game/ui/tutorial/TutorialController.h"

#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "game/sound/SoundManager.h"
#include "game/utility/InputManager.h"

namespace App::scripts::Tutorial {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;

// A touch anywhere, as on the phone, or the confirm keys and button, while the tutorial owns them.
bool IsTurnPressed(const engine::GameObject& tutorial) {
  const engine::Input& input = engine::Input::Current();
  const bool touched =
      engine::InputOwner::PointerBelongsTo(&tutorial) && Assets::Brindle::Input::InputManager::IsTouch();
  const bool keyed = engine::InputOwner::KeysBelongTo(&tutorial) &&
                     (input.GetActionDown("A") || input.GetKeyDown(engine::Key::Return));
  return touched || keyed;
}

}  // namespace

void TutorialController::Awake() {
  list_.clear();
  for (engine::GameObject* page : gameObject().children()) list_.emplace_back(page, page->lifeWatch());
}

void TutorialController::Play(std::function<void()> onEnd) {
  gameObject().SetActive(true);
  onEnd_ = std::move(onEnd);
  for (int page = 0; page < pageCount(); ++page) ShowPage(page, false);
  index_ = 0;
  playedFrame_ = engine::Time::frameCount();
  // Without pages ShowNext would read past the end of list_, so the tutorial ends at once and the
  // caller still gets its callback.
  if (list_.empty()) {
    engine::Log::Errorf("[Tutorial] \"{}\" has no pages", gameObject().name());
    End();
    return;
  }
  ShowNext();
}

bool TutorialController::IsPlaying() const { return gameObject().activeSelf() && index_ <= pageCount(); }

void TutorialController::Update() {
  if (engine::Time::frameCount() == playedFrame_ || !IsTurnPressed(gameObject())) return;
  if (SoundManager* sound = SoundManager::I()) sound->PlaySE(SoundManager::SE::Button);
  ShowNext();
  if (index_ == pageCount() + 1) End();
}

void TutorialController::ShowNext() {
  if (index_ == 0) {
    ShowPage(0, true);
    index_ = 1;
    return;
  }
  // With three pages, index_ 1 means page 0 is showing; at index_ 3 a press hides page 2 and sets
  // 4, which Update takes as the end.
  ShowPage(index_ - 1, false);
  if (index_ == pageCount()) {
    index_ = pageCount() + 1;
    return;
  }
  ShowPage(index_, true);
  ++index_;
}

void TutorialController::End() {
  index_ = pageCount() + 1;
  gameObject().SetActive(false);
  // onEnd_ is emptied before the call, since the callback may call Play again and store a new one.
  if (std::function<void()> onEnd = std::exchange(onEnd_, nullptr)) onEnd();
}

void TutorialController::ShowPage(int page, bool shown) {
  if (engine::GameObject* object = list_[static_cast<std::size_t>(page)].get()) object->SetActive(shown);
}

}  // namespace App::scripts::Tutorial
