/*
 * Adds three script commands to the game's command table, each as a parser that returns an action
 * to run later. The parser checks the words while the script is read; the action looks up the
 * running scene's objects or the data folder each time it runs. An action that lacks what it needs
 * reports through ctx.Fail and still returns Next.
 */
#include "game/scene/EndingScriptCommands.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Service.h"
#include "engine/input/script/ScriptCommands.h"
#include "engine/platform/AppPaths.h"
#include "game/ending/EndingSprite.h"
#include "game/ui/ending/EndingUI.h"

namespace App::scripts::System {
namespace {

using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;

engine::ScriptAction ParseEndScreen(const ScriptArgs& args) {
  args.ExpectWords(0);
  return [](ScriptContext& ctx) {
    if (EndingUI* ending = EndingUI::I()) {
      ending->Play();
    } else {
      ctx.Fail("end-screen: the scene has no end screen");
    }
    return ScriptStatus::Next;
  };
}

engine::ScriptAction ParseEndingPicture(const ScriptArgs& args) {
  args.ExpectWords(1);
  const std::string& name = args.word(0);
  // Names are refused here, so the action's last branch can take whatever is left as repair2. A
  // name added to this test needs its own branch there, or it would call Repair2.
  if (name != "solo" && name != "repair" && name != "repair2") {
    args.Fail(fmt::format("ending-picture: \"{}\" is none of solo, repair, repair2", name));
  }
  // Captures a copy of the string, so the action does not depend on args still existing when it
  // runs.
  return [name](ScriptContext& ctx) {
    EndingSprite* sprite = EndingSprite::I();
    if (sprite == nullptr) {
      ctx.Fail("ending-picture: the scene has no ending illustration");
    } else if (name == "solo") {
      sprite->Solo();
    } else if (name == "repair") {
      sprite->Repair();
    } else {
      sprite->Repair2();
    }
    return ScriptStatus::Next;
  };
}

engine::ScriptAction ParseExpectDataFile(const ScriptArgs& args) {
  args.ExpectWords(1);
  const std::string& name = args.word(0);
  // Keeps the path built below directly inside the data folder: "a/b" and ".." are refused while
  // the script is read.
  if (name.find('/') != std::string::npos || name == "..") {
    args.Fail(fmt::format("expect-data-file: \"{}\" is no file name", name));
  }
  return [name](ScriptContext& ctx) {
    const engine::AppPaths* paths = engine::Service<engine::AppPaths>::Find();
    // With an error code passed in, a file that is absent gives false instead of an exception. The
    // size is asked for only once the path is known to be a regular file, and an empty file counts
    // as absent.
    std::error_code error;
    if (paths == nullptr) {
      ctx.Fail("expect-data-file: the run has no data folder");
    } else if (const auto file = paths->data / name;
               !std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) {
      ctx.Fail(fmt::format("expect-data-file: {} holds no {}", paths->data.string(), name));
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

void RegisterEndingScriptCommands(engine::ScriptCommands& commands) {
  commands.Register("end-screen", "end-screen", ParseEndScreen);
  commands.Register("ending-picture", "ending-picture solo|repair|repair2", ParseEndingPicture);
  commands.Register("expect-data-file", "expect-data-file NAME", ParseExpectDataFile);
}

}  // namespace App::scripts::System
