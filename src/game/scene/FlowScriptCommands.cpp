/*
 * Adds a script command that compares the current state of the running flow with a named one. The
 * name is checked twice: while the script is read it must belong to at least one of the two flows,
 * and when the action runs it must belong to the flow found in the scene. The comparison is made
 * once, without waiting for the state to come.
 */
#include "game/scene/FlowScriptCommands.h"

#include <fmt/format.h>

#include "engine/core/SceneManager.h"
#include "engine/input/script/ScriptCommands.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/TitleModeManager.h"

namespace App::scripts::System {
namespace {

using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;
using TitleMode = TitleModeManager::State;
using GameMode = GameModeManager::State;

// Lists the names in table order for error messages; the comma goes in only once something
// precedes it.
template <class Mode>
std::string ModeNames() {
  std::string names;
  for (const auto& entry : Brindle::Utility::EnumTable<Mode>()) {
    names += (names.empty() ? "" : ", ") + std::string(entry.name);
  }
  return names;
}

// Checks the flow of the running scene against the state named `name`.
template <class Flow>
void ExpectMode(ScriptContext& ctx, const Flow& flow, const std::string& name, std::string_view flowName) {
  using Mode = typename Flow::State;
  const auto expected = Brindle::Utility::FromString<Mode>(name);
  // Reached when the name belongs to the other flow only: the parser lets it through, as it cannot
  // know which flow will be running.
  if (!expected) {
    ctx.Fail(fmt::format("expect-mode: the {} has no state \"{}\" (it has {})", flowName, name, ModeNames<Mode>()));
  } else if (flow.CurrentState() != *expected) {
    ctx.Fail(fmt::format("expect-mode: the {} is in {}, not {}", flowName,
                         Brindle::Utility::ToString(flow.CurrentState()), name));
  }
}

engine::ScriptAction ParseExpectMode(const ScriptArgs& args) {
  args.ExpectWords(1);
  const std::string& name = args.word(0);
  // Refuses a name only if both enums lack it, so a misspelling stops at reading and not in the
  // middle of a run.
  if (!Brindle::Utility::FromString<TitleMode>(name) && !Brindle::Utility::FromString<GameMode>(name)) {
    args.Fail(fmt::format("expect-mode: neither flow has a state \"{}\" (the title flow has {}; the game flow has {})",
                          name, ModeNames<TitleMode>(), ModeNames<GameMode>()));
  }
  return [name](ScriptContext& ctx) {
    // The title flow is asked first; the game flow is looked for only when there is none.
    if (const auto* title = engine::FindObjectOfType<TitleModeManager>()) {
      ExpectMode(ctx, *title, name, "title flow");
    } else if (const auto* game = engine::FindObjectOfType<GameModeManager>()) {
      ExpectMode(ctx, *game, name, "game flow");
    } else {
      ctx.Fail("expect-mode: the scene has neither the title flow nor the game flow");
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

void RegisterFlowScriptCommands(engine::ScriptCommands& commands) {
  commands.Register("expect-mode", "expect-mode NAME", ParseExpectMode);
}

}  // namespace App::scripts::System
