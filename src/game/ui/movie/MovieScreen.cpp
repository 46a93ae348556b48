#include "game/ui/movie/MovieScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "engine/video/VideoPlayer.h"
#include "game/effects/MovieManager.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Just under the dialogs: the promotion question that follows the movie opens over it.
constexpr int kOrderMovie = UiStyle::kOrderDialog - 10;
// The picture fills the canvas's height less the caption's band below it.
constexpr float kCaptionBand = 120.0f;
constexpr float kCaptionSize = 40.0f;

}  // namespace

std::filesystem::path MovieFileOf(const UiSkin& skin) {
  return (skin.ContentFile("..") / "movie" / "tinkerlight.webm").lexically_normal();
}

System::MovieManager& BuildMovieScreen(engine::Scene& scene, const std::filesystem::path& movieFile) {
  engine::GameObject& root = UiKit::MakeCanvas(scene, "MovieManager", kOrderMovie);
  engine::GameObject& screen = UiKit::MakeStretched(root, "MovieScreen");
  // Modal: the movie's hold keys and touches reach nothing beneath it.
  screen.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::Nothing);
  engine::UiImage& backdrop =
      UiKit::MakeFill(screen, "MovieBackdrop", {{0.5f, 0.5f}, {}, {1920.0f, 1080.0f}}, engine::Color::Black());
  backdrop.gameObject().GetComponent<engine::RectTransform>()->Stretch();
  // Takes the touches, so a hold on the movie presses nothing beneath it.
  backdrop.setRaycastTarget(true);
  const float pictureHeight = 1080.0f - kCaptionBand;
  const engine::Vec2 pictureSize{pictureHeight * 16.0f / 9.0f, pictureHeight};
  engine::UiImage& picture =
      UiKit::MakeFill(screen, "MovieVideo", {{0.5f, 1.0f}, {}, pictureSize, {{0.5f, 1.0f}}}, engine::Color::White());
  engine::UiText& caption =
      UiKit::MakeText(screen, "MovieCaption", {{0.5f, 0.0f}, {}, {1800.0f, kCaptionBand}, {{0.5f, 0.0f}}},
                      Define::UiText(Define::UiTextID::Movie_Caption), kCaptionSize, UiStyle::kPaper,
                      engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  auto& movie = root.AddComponent<System::MovieManager>();
  movie.SetVideoPlayer(std::make_unique<engine::VideoPlayer>(movieFile.string()));
  movie.SetScreen(&screen, &backdrop, &picture, &caption);
  return movie;
}

}  // namespace App::scripts::UI
