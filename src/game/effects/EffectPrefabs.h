#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Scene.h"

namespace App::scripts::Effect {

class EffectSheet;

// The letterbox bars frame the world but not what is said in a scene: above
// the world's own touch spots, under the bug counter (the bugs an event makes
// show on it) and every window (a talk in a scene reads whole). The screen
// fade is above everything, so a flash or a fade to black covers the bars too.
inline constexpr int kMovieBarsSortingOrder = 150;
inline constexpr int kFadeSortingOrder = 1000;
// 24 view pixels: the bars end on the world's pixel grid.
inline constexpr float kMovieBarHeight = 144.0f;
// The effects are drawn over the world's sprites.
inline constexpr std::string_view kEffectSortingLayer = "Default";
inline constexpr int kEffectSortingOrder = 1000;

// Scene objects as the editor would author them; use with Scene::Instantiate.
//
// A screen canvas with the full-screen overlay and a FadeManager. The overlay
// takes pointers while it shows, so nothing is pressed through a fade.
void BuildFadeManager(engine::GameObject& object);
// A screen canvas with the two letterbox bars and a MovieFadeManager. The bars
// let pointers through.
void BuildMovieFadeManager(engine::GameObject& object);
// The effects below draw their frames from `sheet` (EffectSheet::FromAtlas of
// the "effects" atlas); with none they draw nothing and play all the same.
//
// An EffectManager with its repair effect on a child object named
// "EffectRepair" (animator with the "EffectRepair" state, sprite batch),
// drawn in `sortingLayer` (a world whose sprites sort in a layer of their own
// puts the effect there, over them).
engine::Prefab EffectManagerPrefab(std::shared_ptr<const EffectSheet> sheet,
                                   std::string_view sortingLayer = kEffectSortingLayer);
// A glitch tile: the mosaic sprite (its lower-left corner on the object) and
// a MozaicBehavior.
engine::Prefab MozaicTilePrefab(std::shared_ptr<const EffectSheet> sheet);

}  // namespace App::scripts::Effect
