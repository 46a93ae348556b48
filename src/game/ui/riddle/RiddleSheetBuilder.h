#pragma once
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace App::scripts::UI {

class NazoUIManager;
class UiSkin;
struct RiddleSheetEntry;

// The riddle sheets as the player sees them: a sheet of paper pinned over
// the game with the title, the lines with their command words in colour and
// a small drawing, read from the authored sheets.json. All eleven are built
// with the scene, hidden, on a canvas of their own ("RiddleSheets"), and
// handed to the NazoUIManager on it, which shows one at a time.
NazoUIManager& BuildRiddleSheets(engine::Scene& scene, const UiSkin& skin);

// One sheet (hidden) under `canvas`, named `name`; its parts are named
// name + "Paper", "Title", "Line0".., "Drawing0".., and, for an entry that
// could not be read, "Error", which shows why.
engine::GameObject& BuildRiddleSheet(engine::GameObject& canvas, const std::string& name, const RiddleSheetEntry& entry,
                                     const UiSkin& skin);

// The object name of a riddle's sheet: "RiddleSheet" + the Nazo member name.
std::string RiddleSheetName(int nazo);

}  // namespace App::scripts::UI
