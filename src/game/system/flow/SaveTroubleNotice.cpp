#include "game/system/flow/SaveTroubleNotice.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"

namespace App::scripts::System {
namespace {

using Kind = engine::StoreTrouble::Kind;

// The folder on a line of its own, so a long path still fits the dialog.
constexpr const char* kNotice = "セーブできません。\n{}ため\nこのままでは進行が保存されません。\n場所：\n{}";
constexpr const char* kYes = "はい";

const char* Reason(Kind kind) {
  switch (kind) {
    case Kind::ReadOnly:
      return "書き込みが許可されていない";
    case Kind::DiskFull:
      return "ディスクの空きがない";
    case Kind::InUse:
      return "同じフォルダでゲームがすでに起動している";
    case Kind::NotAFile:
      return "ファイルの場所にフォルダがある";
    case Kind::Other:
      break;
  }
  return "書き込みに失敗した";
}

// The same obstacle in the same place is told once, whatever the system's words.
bool SameObstacle(const engine::StoreTrouble& a, const engine::StoreTrouble& b) {
  return a.kind == b.kind && a.folder == b.folder;
}

std::string NoticeText(const engine::StoreTrouble& trouble) {
  return fmt::format(kNotice, Reason(trouble.kind), trouble.folder.string());
}

}  // namespace

void SaveTroubleNotice::Update() {
  const auto* store = engine::Service<engine::PreferencesStore>::Find();
  const engine::StoreTrouble* trouble = store != nullptr ? store->trouble() : nullptr;
  if (trouble == nullptr || (told_ && SameObstacle(*told_, *trouble))) return;
  auto* windows = UI::UIManager::I();
  UI::DialogWindowUI* dialog = windows != nullptr ? windows->Dialog() : nullptr;
  if (dialog == nullptr || dialog->IsOpen() || (isQuiet_ && !isQuiet_())) return;
  told_ = *trouble;
  engine::Log::Infof("[Save] telling the player their progress cannot be saved in {}: {}", trouble->folder.string(),
                     trouble->detail);
  dialog->Open(NoticeText(*trouble), kYes, [dialog] { dialog->Close(); });
}

}  // namespace App::scripts::System
