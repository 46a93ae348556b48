#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/ui/kit/UiSkin.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

// Who lives in the world: nine villagers and, last, the player, whose card
// stays hidden until the player has added themselves back (a puzzle solved
// from this very page with the console).
class PauseCharaListUI : public engine::Component {
 public:
  static constexpr int kNameCount = 10;

  struct Portrait {
    engine::UiImage* image;
    std::string frame;  // in the characters atlas
  };

  // The ten name texts in list order and the player's card; writes the names.
  void SetParts(const std::vector<engine::UiText*>& names, engine::GameObject& player);
  // The portraits are drawn from the characters atlas when the list first
  // opens: only a scene that shows the list needs the villagers' pictures.
  void SetPortraits(const UiSkin& skin, std::vector<Portrait> portraits);
  void AddPlayer();
  bool IsPlayerShown() const;
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  void DrawPortraits();

  std::vector<engine::WeakRef<engine::UiText>> NameList_;
  engine::WeakRef<engine::GameObject> Player_;
  std::optional<UiSkin> skin_;
  std::vector<std::pair<engine::WeakRef<engine::UiImage>, std::string>> portraits_;
};

// The character list ("PauseCharaList"), hidden: cards "PauseCharaCard0".."9"
// with a portrait and the name "PauseCharaName0".."9"; card 9 is the player's.
PauseCharaListUI& BuildPauseCharaList(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
