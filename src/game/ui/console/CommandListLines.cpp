/*
 * Copies the command registry's texts by index into text elements the caller holds weakly,
 * colouring each by whether it is the unknown placeholder, and separately warms the texts of the
 * command enum at a given size.
 */
#include "game/ui/console/CommandListLines.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/UiText.h"
#include "game/system/CommandManager.h"
#include "game/system/PlayerName.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/utility/EnumNames.h"

namespace App::scripts::UI::CommandListLines {
namespace {

using App::scripts::System::CommandManager;

engine::Color ColourOf(const std::string& text) {
  return text == CommandManager::kUnknown ? UiStyle::kSand : UiStyle::kPaper;
}

}  // namespace

void Fill(const std::vector<engine::WeakRef<engine::UiText>>& lines, std::string_view owner) {
  const CommandManager* commands = CommandManager::I();
  if (commands == nullptr) {
    engine::Log::Errorf("[{}] no command registry in the scene: the list keeps its last lines", owner);
    return;
  }
  const std::vector<std::string> texts = commands->GetList();
  if (texts.size() < lines.size()) {
    engine::Log::Errorf("[{}] {} commands for {} lines", owner, texts.size(), lines.size());
  }
  for (std::size_t index = 0; index < lines.size() && index < texts.size(); ++index) {
    if (engine::UiText* line = lines[index].get()) {
      line->setText(texts[index]);
      line->setColor(ColourOf(texts[index]));
    }
  }
}

void Warm(float size) {
  for (const auto& entry : Brindle::Utility::EnumTable<CommandManager::Command>()) {
    if (entry.value == CommandManager::Command::NONE) continue;
    UiKit::WarmText(CommandManager::DisplayText(entry.value, System::PlayerName::Get()), size);
  }
}

}  // namespace App::scripts::UI::CommandListLines
