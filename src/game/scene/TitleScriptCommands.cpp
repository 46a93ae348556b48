/*
 * Adds a script command that compares the title flow's current state with a named one. The name is
 * turned into an enum value while the script is parsed, and the comparison waits until the action
 * runs, when the flow is looked up in the scene.
 */
#include "game/scene/TitleScriptCommands.h"

#include <fmt/format.h>

#include "engine/core/SceneManager.h"
#include "engine/input/script/ScriptCommands.h"
#include "game/system/TitleModeManager.h"

namespace App::scripts::System {
namespace {

using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;
using Mode = TitleModeManager::State;

std::string ModeNames() {
  std::string names;
  for (const auto& entry : Brindle::Utility::EnumTable<Mode>()) {
    names += (names.empty() ? "" : ", ") + std::string(entry.name);
  }
  return names;
}

engine::ScriptAction ParseExpectMode(const ScriptArgs& args) {
  args.ExpectWords(1);
  const auto expected = Brindle::Utility::FromString<Mode>(args.word(0));
  if (!expected) {
    // Listing the known states lets a misspelt name be corrected from the message alone. The
    // capture below dereferences expected, so the parse must end here.
    args.Fail(fmt::format("expect-mode: the title flow has no state \"{}\" (it has {})", args.word(0), ModeNames()));
  }
  return [expected = *expected](ScriptContext& ctx) {
    const auto* flow = engine::FindObjectOfType<TitleModeManager>();
    if (flow == nullptr) {
      ctx.Fail("expect-mode: the scene has no title flow (is the title scene loaded?)");
      // Failures are reported through the context; the status only says that this command has
      // finished.
      return ScriptStatus::Next;
    }
    if (flow->CurrentState() != expected) {
      ctx.Fail(fmt::format("expect-mode: the title flow is in {}, not {}",
                           Brindle::Utility::ToString(flow->CurrentState()), Brindle::Utility::ToString(expected)));
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

void RegisterTitleScriptCommands(engine::ScriptCommands& commands) {
  commands.Register("expect-mode", "expect-mode NAME", ParseExpectMode);
}

}  // namespace App::scripts::System
