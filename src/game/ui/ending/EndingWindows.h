#pragma once

namespace engine {
class Scene;
}

class EndingSprite;

namespace App::scripts::Ending {
class SNSScreenShotManager;
}

namespace App::scripts::UI {

class ShareWindowUI;
class UiSkin;

// The illustration of the closing scenes, framed in the middle of the screen
// under the talk that goes with it: "EndingPictureBG" behind "EndingPicture",
// looping the ui atlas's ending_solo_*, ending_repair_* and ending_repair2_*.
EndingSprite& BuildEndingSprite(engine::Scene& scene, const UiSkin& skin);

// The result overlay captured for sharing ("ResultOverlay" with
// "ResultNameText" and "ResultClearTimeText", over the end screen) and the
// sharing that hands the capture to `shareWindow`.
App::scripts::Ending::SNSScreenShotManager& BuildResultSharing(engine::Scene& scene, const UiSkin& skin,
                                                               ShareWindowUI& shareWindow);

}  // namespace App::scripts::UI
