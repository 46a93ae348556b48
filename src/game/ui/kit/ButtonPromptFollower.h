#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Sprite.h"
#include "game/ui/kit/ButtonPrompt.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// Keeps the prompts of a window in the words and drawings of the device the
// player uses: rewritten when the window is shown and whenever the device
// changes while it is. Every variant is made (and its glyphs warmed) when the
// prompt is added, so switching costs only setting texts and sprites.
class ButtonPromptFollower : public engine::Component {
 public:
  // A text authored with "{Action}" placeholders.
  void AddText(engine::UiText& text, std::string authored);
  // A text written out for each device, in ButtonPrompt::kDevices order
  // (keyboard, gamepad, pointer).
  void AddText(engine::UiText& text, std::array<std::string, 3> byDevice);
  // A control's drawing centred `centre` canvas units from its parent's middle
  // (kept on the art-pixel grid), drawn `scale` art pixels per sprite pixel;
  // it gets a label child named `name` + "Label".
  engine::UiImage& AddCap(engine::GameObject& parent, const std::string& name, engine::Vec2 centre, int scale,
                          PromptAction action, const UiSkin& skin);

  void OnEnable() override;
  void Update() override;

 private:
  struct Text {
    engine::WeakRef<engine::UiText> text;
    std::string authored;
    std::optional<std::array<std::string, 3>> byDevice;
  };
  struct Cap {
    engine::WeakRef<engine::UiImage> image;
    engine::WeakRef<engine::UiText> label;
    engine::Vec2 centre;
    int scale = 1;
    std::array<PromptCap, 3> caps;
    std::array<engine::Sprite, 3> sprites;
  };

  void Follow();
  void Apply(engine::InputDevice device);
  static void Apply(const Cap& cap, engine::InputDevice device);

  std::vector<Text> texts_;
  std::vector<Cap> caps_;
  std::optional<engine::InputDevice> device_;
};

}  // namespace App::scripts::UI
