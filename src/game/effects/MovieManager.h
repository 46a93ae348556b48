#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class Picture;
class UiImage;
class UiText;
class VideoPlayer;
}  // namespace engine

namespace App::scripts::System {

// Plays the game's own short movie full screen and reports when it has played
// through: what the player watches when no ad can be had. Holding the screen
// (the primary pointer), Left Shift or a gamepad's A fast-forwards: 3 of the
// movie's frames a game frame, 8 past its midpoint; letting go plays on at
// normal speed from there. While it plays its screen takes the keys and the
// pointer from every window beneath it.
class MovieManager : public Assets::Brindle::Utility::SingletonComponent<MovieManager> {
 public:
  enum class State { None = 0, Playing = 1 };
  friend std::span<const Brindle::Utility::EnumName<State>> EnumNames(State) { return kStateNames; }

  // Frames stepped each game frame while fast-forwarding, and the more past the midpoint.
  static constexpr int kFastFrames = 3;
  static constexpr int kFasterFrames = 5;

  // The authored parts. `screen` holds the other three and carries the
  // overlay that takes the input while the movie shows.
  void SetVideoPlayer(std::unique_ptr<engine::VideoPlayer> player);
  void SetScreen(engine::GameObject* screen, engine::UiImage* image, engine::UiImage* videoImage, engine::UiText* text);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Plays the movie from its start (also while it plays, which restarts it)
  // and calls `onEnd` once it has played through, the one given last.
  void Play(std::function<void()> onEnd);
  State CurrentState() const { return StateMachine_.CurrentState(); }

  engine::VideoPlayer* VideoPlayer() const { return VideoPlayer_.get(); }
  engine::GameObject* Screen() const { return Screen_; }
  engine::UiImage* VideoImage() const { return VideoImage_; }
  engine::UiText* Text() const { return Text_; }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  static constexpr Brindle::Utility::EnumName<State> kStateNames[] = {{State::None, "None"},
                                                                      {State::Playing, "Playing"}};

  void SetupStateNone();
  void SetupStatePlaying();
  void ShowScreen(bool shown);
  void FastForward();
  bool IsHeld() const;
  void OnLoopPointReached();
  void ShowPicture();
  static bool IsCaptured();

  std::unique_ptr<engine::VideoPlayer> VideoPlayer_;
  engine::GameObject* Screen_ = nullptr;
  engine::UiImage* Image_ = nullptr;
  engine::UiImage* VideoImage_ = nullptr;
  engine::UiText* Text_ = nullptr;
  std::shared_ptr<engine::Picture> Picture_;
  std::uint64_t ShownRevision_ = 0;
  // Counts the calls of Play, so an end callback that plays again is not undone.
  std::uint64_t Plays_ = 0;
  Machine StateMachine_;
  std::function<void()> OnEnd_ = [] {};
};

}  // namespace App::scripts::System
