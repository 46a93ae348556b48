#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace App::scripts::Ending {

// Shares a clear: lays the result overlay with the play time over the end
// screen, captures the screen to "image.png" in the data folder, takes the
// overlay away again and hands the congratulation text and the picture to
// the share sheet. One step a frame, so the overlay is in the captured frame
// and gone before the sheet opens. The sheet opens only once this very
// capture is on disk: never with a missing picture or the one of an earlier
// share; a capture that could not be written opens it without a picture.
class SNSScreenShotManager : public Assets::Brindle::Utility::SingletonComponent<SNSScreenShotManager> {
 public:
#define SNS_STATE_MEMBERS(X) \
  X(None, 0)                 \
  X(Open, 1)                 \
  X(ScreenShot, 2)           \
  X(Close, 3)                \
  X(ToShare, 4)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, SNS_STATE_MEMBERS)
#undef SNS_STATE_MEMBERS

  static constexpr std::string_view kImageName = "image.png";

  // What the share sheet gets: the text, the link (always empty) and the
  // picture's path (empty when the capture could not be written).
  using ShareSheet =
      std::function<void(const std::string& text, const std::string& link, const std::filesystem::path& image)>;

  // The overlay and its play-time text.
  void SetParts(engine::GameObject& sns, engine::UiText& clearTime);
  void SetShareSheet(ShareSheet sheet) { ShareSheet_ = std::move(sheet); }

  void Awake() override;
  void Update() override;

  // Starts the sequence (again, when it is running).
  void Open();
  State CurrentState() const { return StateMachine_.CurrentState(); }

  // The share text (Share_Text) with the player's name.
  static std::string ShareText(std::string_view name);
  // Share_PlayTime: the words over the play time (StopwatchPlayTime::GetTime).
  static std::string PlayTimeLine(std::string_view time);
  // The data folder's "image.png"; empty when the run has no data folder.
  static std::filesystem::path ImagePath();

 private:
  void SetupStateNone();
  void SetupStateOpen();
  void SetupStateScreenShot();
  void SetupStateClose();
  void SetupStateToShare();
  void RequestCapture();
  void UpdateToShare();
  void ShowSns(bool shown);

  Brindle::Utility::StateMachine<State> StateMachine_;
  engine::WeakRef<engine::GameObject> SNS_;
  engine::WeakRef<engine::UiText> ClearTime_;
  ShareSheet ShareSheet_;
  // Which capture the running sequence waits for; a result of an earlier
  // one (a share pressed again before it was written) is not taken for it.
  std::uint64_t captureNumber_ = 0;
  std::optional<bool> captureWritten_;
};

}  // namespace App::scripts::Ending
