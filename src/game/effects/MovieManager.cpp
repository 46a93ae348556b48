#include "game/effects/MovieManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/InputOwner.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "engine/video/VideoPlayer.h"

namespace App::scripts::System {

void MovieManager::SetVideoPlayer(std::unique_ptr<engine::VideoPlayer> player) { VideoPlayer_ = std::move(player); }

void MovieManager::SetScreen(engine::GameObject* screen, engine::UiImage* image, engine::UiImage* videoImage,
                             engine::UiText* text) {
  Screen_ = screen;
  Image_ = image;
  VideoImage_ = videoImage;
  Text_ = text;
}

void MovieManager::Awake() {
  if (VideoPlayer_ == nullptr || Screen_ == nullptr || Image_ == nullptr || VideoImage_ == nullptr ||
      Text_ == nullptr) {
    throw std::logic_error("MovieManager on '" + gameObject().name() + "' is missing its player or its screen");
  }
  StateMachine_.Setup(this, State::None, {&MovieManager::SetupStateNone, &MovieManager::SetupStatePlaying});
  VideoPlayer_->setLooping(true);
  VideoPlayer_->setLoopPointReached([this] { OnLoopPointReached(); });
}

void MovieManager::OnDestroy() {
  // The decoder's thread ends with the scene, not when the memory is freed.
  if (VideoPlayer_) VideoPlayer_->Stop();
}

void MovieManager::Update() {
  StateMachine_.UpdateState();
  if (CurrentState() != State::Playing) return;
  VideoPlayer_->Advance(engine::Time::deltaTime());
  if (IsCaptured()) VideoPlayer_->WaitForCurrentPicture();
  ShowPicture();
}

void MovieManager::Play(std::function<void()> onEnd) {
  OnEnd_ = std::move(onEnd);
  ++Plays_;
  StateMachine_.Change(State::Playing);
}

void MovieManager::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { ShowScreen(false); }, Machine::EmptyUpdate, Machine::Empty);
}

void MovieManager::SetupStatePlaying() {
  StateMachine_.Add(
      State::Playing,
      [this](State) {
        VideoPlayer_->Play();
        ShowScreen(true);
        engine::Time::setTimeScale(1.0f);
      },
      [this] { FastForward(); },
      [this](State) {
        engine::Time::setTimeScale(1.0f);
        VideoPlayer_->Stop();
      });
}

void MovieManager::ShowScreen(bool shown) {
  Image_->gameObject().SetActive(shown);
  VideoImage_->gameObject().SetActive(shown);
  Text_->gameObject().SetActive(shown);
  // The screen's overlay holds the input for exactly as long as the movie shows.
  Screen_->SetActive(shown);
  // The next play does not open on this one's last picture.
  if (!shown && Picture_ != nullptr) Picture_->Fill(engine::Color::Black());
  ShownRevision_ = 0;
}

void MovieManager::FastForward() {
  engine::VideoPlayer& player = *VideoPlayer_;
  if (!IsHeld()) {
    if (player.isPaused()) player.Play();
    return;
  }
  // An end met on the way ends the steps; so does a new play its callback starts.
  const std::uint64_t play = Plays_;
  const auto step = [&](int frames) {
    for (int i = 0; i < frames && Plays_ == play && CurrentState() == State::Playing; ++i) player.StepForward();
  };
  step(kFastFrames);
  if (static_cast<double>(player.frame()) > static_cast<double>(player.frameCount()) / 2.0) step(kFasterFrames);
}

bool MovieManager::IsHeld() const {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr) return false;
  if (engine::InputOwner::PointerBelongsTo(Screen_)) {
    const engine::PointerState* pointer = input->primaryPointer();
    if (pointer != nullptr && pointer->held) return true;
  }
  return engine::InputOwner::KeysBelongTo(Screen_) &&
         (input->GetKey(engine::Key::LeftShift) || input->GetButton(engine::GamepadButton::A));
}

// The player loops, so this comes at every pass of the clip's end; the first
// one ends the movie, since leaving Playing stops the player.
void MovieManager::OnLoopPointReached() {
  if (CurrentState() != State::Playing) return;
  const std::function<void()> onEnd = std::exchange(OnEnd_, [] {});
  const std::uint64_t play = Plays_;
  if (onEnd) onEnd();
  // Unless the callback has started the movie again.
  if (Plays_ == play) StateMachine_.Change(State::None);
}

// A frame someone keeps (a screenshot) shows the very picture of its frame
// number; the others show what the decoder has ready and never wait.
bool MovieManager::IsCaptured() {
  const engine::RenderParticipant* render = engine::Service<engine::RenderParticipant>::Find();
  return render != nullptr && render->captureRequested();
}

void MovieManager::ShowPicture() {
  const engine::VideoPlayer& player = *VideoPlayer_;
  if (player.picture().empty() || player.pictureRevision() == ShownRevision_) return;
  if (Picture_ == nullptr || Picture_->width() != player.width() || Picture_->height() != player.height()) {
    Picture_ = std::make_shared<engine::Picture>(player.width(), player.height());
    VideoImage_->setPicture(Picture_);
  }
  Picture_->ReplaceRows(player.picture());
  ShownRevision_ = player.pictureRevision();
}

}  // namespace App::scripts::System
