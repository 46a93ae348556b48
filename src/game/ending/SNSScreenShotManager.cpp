/*
 * Runs the share sequence as a state machine that Update steps and Open starts. The states go
 * Open, ScreenShot, Close, ToShare and back to None; entering Open fills and shows the overlay,
 * and the later steps act in their update. RequestCapture and UpdateToShare meet in
 * captureWritten_, which is empty while the result is pending, then true or false. ToShare waits
 * for it before it calls the share sheet.
 */
#include "game/ending/SNSScreenShotManager.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiText.h"
#include "game/system/PlayerName.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/system/TextTable.h"

namespace App::scripts::Ending {
namespace {

using Machine = Brindle::Utility::StateMachine<SNSScreenShotManager::State>;

std::string PlayTime() {
  const System::StopwatchPlayTime* stopwatch = System::StopwatchPlayTime::I();
  return stopwatch != nullptr ? stopwatch->GetTime() : std::string("00:00:00");
}

}  // namespace

// The format string comes from the text table at run time, so fmt cannot check it while compiling;
// a malformed one throws when the text is built.
std::string SNSScreenShotManager::ShareText(std::string_view name) {
  return fmt::format(fmt::runtime(Define::ToText(Define::UiTextID::Share_Text)), name);
}

std::string SNSScreenShotManager::PlayTimeLine(std::string_view time) {
  return fmt::format(fmt::runtime(Define::ToText(Define::UiTextID::Share_PlayTime)), time);
}

std::filesystem::path SNSScreenShotManager::ImagePath() {
  const engine::AppPaths* paths = engine::Service<engine::AppPaths>::Find();
  return paths != nullptr ? paths->data / kImageName : std::filesystem::path();
}

void SNSScreenShotManager::SetParts(engine::GameObject& sns, engine::UiText& clearTime) {
  SNS_ = engine::WeakRef<engine::GameObject>(&sns, sns.lifeWatch());
  ClearTime_ = engine::WeakRef<engine::UiText>(&clearTime, clearTime.lifeWatch());
}

void SNSScreenShotManager::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&SNSScreenShotManager::SetupStateNone, &SNSScreenShotManager::SetupStateOpen,
                       &SNSScreenShotManager::SetupStateScreenShot, &SNSScreenShotManager::SetupStateClose,
                       &SNSScreenShotManager::SetupStateToShare});
}

void SNSScreenShotManager::Update() { StateMachine_.UpdateState(); }

void SNSScreenShotManager::Open() { StateMachine_.Change(State::Open); }

void SNSScreenShotManager::SetupStateNone() {
  StateMachine_.Add(
      State::None, [this](State) { ShowSns(false); }, Machine::EmptyUpdate, Machine::Empty);
}

void SNSScreenShotManager::SetupStateOpen() {
  StateMachine_.Add(
      State::Open,
      [this](State) {
        // Read on entry, so a sequence started again shows the play time of that moment.
        if (ClearTime_) ClearTime_->setText(PlayTimeLine(PlayTime()));
        ShowSns(true);
      },
      [this] { StateMachine_.Change(State::ScreenShot); }, Machine::Empty);
}

void SNSScreenShotManager::SetupStateScreenShot() {
  StateMachine_.Add(
      State::ScreenShot, Machine::Empty,
      [this] {
        RequestCapture();
        StateMachine_.Change(State::Close);
      },
      Machine::Empty);
}

void SNSScreenShotManager::SetupStateClose() {
  StateMachine_.Add(
      State::Close, Machine::Empty,
      [this] {
        ShowSns(false);
        StateMachine_.Change(State::ToShare);
      },
      Machine::Empty);
}

void SNSScreenShotManager::SetupStateToShare() {
  StateMachine_.Add(
      State::ToShare, Machine::Empty, [this] { UpdateToShare(); }, Machine::Empty);
}

// The picture of the previous share goes first, so that nothing but this
// capture can be shared.
void SNSScreenShotManager::RequestCapture() {
  // Counted up before either way out, so a callback still pending from an earlier request no
  // longer matches: after a second request the number is 2 and the result for 1 is dropped.
  const std::uint64_t number = ++captureNumber_;
  captureWritten_.reset();
  const std::filesystem::path image = ImagePath();
  engine::RenderParticipant* drawing = engine::Service<engine::RenderParticipant>::Find();
  if (image.empty() || drawing == nullptr) {
    engine::Log::Errorf("[SNS] no {} to capture the result into", image.empty() ? "data folder" : "screen");
    // Counts as a finished, failed capture; left empty, it would keep ToShare waiting for good.
    captureWritten_ = false;
    return;
  }
  std::error_code error;
  // The error code form does not throw, and a file that is not there, as on a first share, is no
  // error.
  std::filesystem::remove(image, error);
  drawing->RequestCapture(image.string(), [this, number, life = lifeWatch()](bool written) {
    // The life is tested first: once it has expired, this object may not be touched, not even to
    // read captureNumber_.
    if (life.expired() || number != captureNumber_) return;
    captureWritten_ = written;
  });
}

void SNSScreenShotManager::UpdateToShare() {
  if (!captureWritten_) return;
  const std::filesystem::path image = *captureWritten_ ? ImagePath() : std::filesystem::path();
  if (!*captureWritten_) engine::Log::Errorf("[SNS] the result's picture could not be written; sharing the text");
  // Back to None before the sheet is called, so a sheet that calls Open again is not undone by
  // this change.
  StateMachine_.Change(State::None);
  if (ShareSheet_) ShareSheet_(ShareText(System::PlayerName::Get()), std::string(), image);
}

void SNSScreenShotManager::ShowSns(bool shown) {
  if (SNS_ && SNS_->activeSelf() != shown) SNS_->SetActive(shown);
}

}  // namespace App::scripts::Ending
