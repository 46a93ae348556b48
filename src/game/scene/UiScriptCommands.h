#pragma once
#include <string>
#include <string_view>

namespace engine {
class ScriptCommands;
}

namespace App::scripts::System {

// The script commands that work the screen UI by object name
// (docs/scripting.md, "UI commands"): press-ui, expect-text, expect-window
// and list-ui. They work in whichever scene is loaded.
void RegisterUiScriptCommands(engine::ScriptCommands& commands);

// What expect-text compares with: "\n" in a script stands for a line break
// and "\\" for a backslash.
std::string UnescapeScriptText(std::string_view written);

}  // namespace App::scripts::System
