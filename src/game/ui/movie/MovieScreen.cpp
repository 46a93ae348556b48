#include "game/ui/movie/MovieScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "engine/video/VideoPlayer.h"
#include "game/effects/MovieManager.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonPromptFollower.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Just under the dialogs: the promotion question that follows the movie opens over it.
constexpr int kOrderMovie = UiStyle::kOrderDialog - 10;
// The picture fills the canvas's height less the caption's band below it: 900 of 1080, five
// screen pixels to a movie pixel in a 1920x1080 window.
constexpr float kCaptionBand = 180.0f;
constexpr float kCaptionSize = 44.0f;
constexpr float kHoldSize = 32.0f;

}  // namespace

std::filesystem::path MovieFileOf(const UiSkin& skin) {
  return (skin.ContentFile("..") / "movie" / "tinkerlight.webm").lexically_normal();
}

System::MovieManager& BuildMovieScreen(engine::Scene& scene, const std::filesystem::path& movieFile) {
  // A prefab: the manager wakes once its parts are all made and handed to it.
  engine::GameObject& root = scene.Instantiate(
      [&movieFile](engine::GameObject& object) {
        object.AddComponent<engine::UiCanvas>().setSortingOrder(kOrderMovie);
        engine::GameObject& screen = UiKit::MakeStretched(object, "MovieScreen");
        // Modal: the hold's keys and touches reach nothing beneath the movie.
        screen.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::Nothing);
        engine::UiImage& backdrop = UiKit::MakeFill(screen, "MovieBackdrop", {}, engine::Color::Black());
        backdrop.gameObject().GetComponent<engine::RectTransform>()->Stretch();
        backdrop.setRaycastTarget(true);
        const float pictureHeight = 1080.0f - kCaptionBand;
        const engine::Vec2 pictureSize{pictureHeight * 16.0f / 9.0f, pictureHeight};
        engine::UiImage& picture = UiKit::MakeFill(
            screen, "MovieVideo", {{0.5f, 1.0f}, {}, pictureSize, {{0.5f, 1.0f}}}, engine::Color::White());
        const float line = kCaptionBand / 2.0f;
        engine::UiText& caption =
            UiKit::MakeText(screen, "MovieCaption", {{0.5f, 0.0f}, {0.0f, line}, {1800.0f, line}, {{0.5f, 0.0f}}},
                            Define::UiText(Define::UiTextID::Movie_Caption), kCaptionSize, UiStyle::kPaper,
                            engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
        engine::UiText& hold =
            UiKit::MakeText(screen, "MovieHoldText", {{0.5f, 0.0f}, {}, {1800.0f, line}, {{0.5f, 0.0f}}}, "", kHoldSize,
                            UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Top);
        screen.AddComponent<ButtonPromptFollower>().AddText(
            hold, {Define::UiText(Define::UiTextID::Prompt_MovieHold_Keys),
                   Define::UiText(Define::UiTextID::Prompt_MovieHold_Pad),
                   Define::UiText(Define::UiTextID::Prompt_MovieHold_Pointer)});
        auto& movie = object.AddComponent<System::MovieManager>();
        movie.SetVideoPlayer(std::make_unique<engine::VideoPlayer>(movieFile.string()));
        movie.SetScreen(&screen, &backdrop, &picture, &caption);
      },
      "MovieManager");
  return *root.GetComponent<System::MovieManager>();
}

}  // namespace App::scripts::UI
