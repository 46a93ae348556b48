/*
 * Polls the preferences store on update and, when it reports trouble, opens the dialog with a text
 * built from the reason and the folder. The trouble told last is kept in told_, a static, so it
 * outlives this component and its scene. Telling is put off rather than dropped: while the dialog
 * is in use or the flow is not quiet, told_ stays as it was and the next update tries again.
 */
#include "game/system/flow/SaveTroubleNotice.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"

namespace App::scripts::System {
namespace {

using Kind = engine::StoreTrouble::Kind;

using Define::UiTextID;

UiTextID Reason(Kind kind) {
  switch (kind) {
    case Kind::ReadOnly:
      return UiTextID::SaveTrouble_ReadOnly;
    case Kind::DiskFull:
      return UiTextID::SaveTrouble_DiskFull;
    case Kind::InUse:
      return UiTextID::SaveTrouble_InUse;
    case Kind::NotAFile:
      return UiTextID::SaveTrouble_NotAFile;
    case Kind::Other:
      break;
  }
  return UiTextID::SaveTrouble_Other;
}

// The same obstacle in the same place is told once, whatever the system's words.
bool SameObstacle(const engine::StoreTrouble& a, const engine::StoreTrouble& b) {
  return a.kind == b.kind && a.folder == b.folder;
}

std::string NoticeText(const engine::StoreTrouble& trouble) {
  const std::array<std::string, 2> values{Define::UiText(Reason(trouble.kind)), trouble.folder.string()};
  return UI::MessageWindowUI::Format(Define::ToText(UiTextID::SaveTrouble_Notice), values);
}

}  // namespace

void SaveTroubleNotice::Update() {
  const auto* store = engine::Service<engine::PreferencesStore>::Find();
  const engine::StoreTrouble* trouble = store != nullptr ? store->trouble() : nullptr;
  if (trouble == nullptr || (told_ && SameObstacle(*told_, *trouble))) return;
  auto* windows = UI::UIManager::I();
  UI::DialogWindowUI* dialog = windows != nullptr ? windows->Dialog() : nullptr;
  // With no isQuiet_ set, the moment counts as quiet.
  if (dialog == nullptr || dialog->IsOpen() || (isQuiet_ && !isQuiet_())) return;
  // Stored as a copy and before the dialog opens, so the next update finds the same kind and
  // folder and returns early.
  told_ = *trouble;
  engine::Log::Infof("[Save] telling the player their progress cannot be saved in {}: {}", trouble->folder.string(),
                     trouble->detail);
  dialog->Open(NoticeText(*trouble), Define::UiText(UiTextID::Answer_Yes), [dialog] { dialog->Close(); });
}

}  // namespace App::scripts::System
