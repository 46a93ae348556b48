#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/system/UiTextID.h"

namespace engine {
class GameObject;
class Scene;
class UiImage;
class UiNavigationGroup;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The desktop's stand-in for a phone's share sheet: the captured result
// small, the text to post (selected by a click on it, copied with Ctrl+C or
// the copy button), and buttons that copy the text, open the picture with the
// desktop's viewer and open the folder it is in. Only the path the sharing
// handed in is ever given to the desktop. Modal; the cancel keys close it.
class ShareWindowUI : public engine::Component {
 public:
  // The desktop's side, replaced by tests.
  struct Desktop {
    std::function<bool(std::string_view text)> copy;
    std::function<bool(const std::filesystem::path& file)> openFile;
    std::function<bool(const std::filesystem::path& folder)> openFolder;
  };
  static Desktop SystemDesktop();

  struct Parts {
    engine::UiImage& image;
    engine::UiText& missingImage;
    engine::UiText& text;
    engine::GameObject& selection;
    ButtonUI& textButton;
    ButtonUI& copyButton;
    ButtonUI& openImageButton;
    ButtonUI& openFolderButton;
    ButtonUI& closeButton;
    engine::UiText& status;
    engine::UiNavigationGroup& navigation;
  };
  void SetParts(const Parts& parts);
  void SetDesktop(Desktop desktop) { Desktop_ = std::move(desktop); }

  void Start() override;
  void Update() override;

  // What the sharing hands over; an empty image means the capture failed.
  void Open(const std::string& text, const std::string& link, const std::filesystem::path& image);
  void Close();
  bool IsOpen() const;
  bool IsTextSelected() const { return selected_; }

 private:
  void SelectText();
  void Copy();
  void OpenImage();
  void OpenFolder();
  void Say(Define::UiTextID status);
  void SayNothing();

  Desktop Desktop_ = SystemDesktop();
  engine::WeakRef<engine::UiImage> Image_;
  engine::WeakRef<engine::UiText> MissingImage_;
  engine::WeakRef<engine::UiText> Text_;
  engine::WeakRef<engine::GameObject> Selection_;
  engine::WeakRef<ButtonUI> TextButton_;
  engine::WeakRef<ButtonUI> CopyButton_;
  engine::WeakRef<ButtonUI> OpenImageButton_;
  engine::WeakRef<ButtonUI> OpenFolderButton_;
  engine::WeakRef<ButtonUI> CloseButton_;
  engine::WeakRef<engine::UiText> Status_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
  std::string shareText_;
  std::filesystem::path image_;
  bool selected_ = false;
};

// Builds the share window, hidden, on a canvas over the end screen:
// "ShareWindow" with "ShareImage" (or "ShareImageMissing"), "ShareText" (its
// button "ShareTextButton" selects it), "ShareStatusText", and the buttons
// "ShareCopyButton", "ShareOpenImageButton", "ShareOpenFolderButton" and
// "ShareCloseButton".
ShareWindowUI& BuildShareWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
