/*
 * Shows a captured result with its text and passes copy and open requests to the desktop.
 * BuildShareWindow lays out the parts, hands them over through SetParts and leaves the window
 * hidden; Open fills and shows it, and Close only hides it, so the same window can be opened
 * again. Start ties the buttons to the private actions, and Update leads the keys to copying and
 * closing. The desktop is reached through the functions in Desktop_, whose bool results decide
 * what the status line says.
 */
#include "game/ui/ending/ShareWindowUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/PictureFile.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Leaves the object alone when it is already in the wanted state, so SetActive runs only on a real
// change.
void Show(engine::GameObject& object, bool shown) {
  if (object.activeSelf() != shown) object.SetActive(shown);
}

// Control counts while held, but C only on the frame it goes down, so holding both copies once.
bool CopyKeysDown(const engine::Input& input) {
  const bool control = input.GetKey(engine::Key::LeftControl) || input.GetKey(engine::Key::RightControl);
  return control && input.GetKeyDown(engine::Key::C);
}

}  // namespace

ShareWindowUI::Desktop ShareWindowUI::SystemDesktop() {
  return {[](std::string_view text) { return engine::Desktop::SetClipboardText(text); },
          [](const std::filesystem::path& file) { return engine::Desktop::OpenFile(file); },
          [](const std::filesystem::path& folder) { return engine::Desktop::OpenFolder(folder); }};
}

// Has to run before Start and Open, which use these references without checking them.
void ShareWindowUI::SetParts(const Parts& parts) {
  Image_ = UiKit::RefTo(parts.image);
  MissingImage_ = UiKit::RefTo(parts.missingImage);
  Text_ = UiKit::RefTo(parts.text);
  Selection_ = UiKit::RefTo(parts.selection);
  TextButton_ = UiKit::RefTo(parts.textButton);
  CopyButton_ = UiKit::RefTo(parts.copyButton);
  OpenImageButton_ = UiKit::RefTo(parts.openImageButton);
  OpenFolderButton_ = UiKit::RefTo(parts.openFolderButton);
  CloseButton_ = UiKit::RefTo(parts.closeButton);
  Status_ = UiKit::RefTo(parts.status);
  Navigation_ = UiKit::RefTo(parts.navigation);
}

// The callbacks capture this component, so the buttons must not be pressed after it is gone; both
// live under the same window.
void ShareWindowUI::Start() {
  TextButton_->Setup([this] { SelectText(); });
  CopyButton_->Setup([this] { Copy(); });
  OpenImageButton_->Setup([this] { OpenImage(); });
  OpenFolderButton_->Setup([this] { OpenFolder(); });
  CloseButton_->Setup([this] { Close(); });
}

void ShareWindowUI::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // Keys are ignored while something else owns them, so a press meant for another window neither
  // copies nor closes here.
  if (input == nullptr || !engine::InputOwner::KeysBelongTo(&gameObject())) return;
  // Ctrl+C works only once the text is selected, and it wins over a cancel key pressed on the same
  // frame.
  if (selected_ && CopyKeysDown(*input)) {
    Copy();
  } else if (IsCancelDown(*input)) {
    // Goes through the button rather than calling Close, so the key takes the same path as a press
    // on it.
    CloseButton_->button().Click();
  }
}

void ShareWindowUI::Open(const std::string& text, const std::string& link, const std::filesystem::path& image) {
  // The link goes on its own line: "text" and "link" become "text\nlink". Without a link no
  // trailing newline is added.
  shareText_ = link.empty() ? text : text + "\n" + link;
  image_ = image;
  Text_->setText(shareText_);
  // The selection and the status line may be left over from the last opening, so both are reset.
  selected_ = false;
  Show(*Selection_, false);
  SayNothing();
  // Null both for an empty path and for a file that cannot be read as a picture; 640x360 is the
  // size of the picture's place in the window and has to follow kPictureSize.
  const auto picture = image.empty() ? nullptr : engine::ReadPictureFitting(image, 640, 360);
  if (picture) Image_->setPicture(picture);
  // Exactly one of the picture and its missing note is shown. A picture from an earlier opening
  // may still be set on Image_, but it stays hidden.
  Show(Image_->gameObject(), picture != nullptr);
  Show(MissingImage_->gameObject(), picture == nullptr);
  // Opening the picture needs one that could be read, while the folder needs only a path, so a
  // file that failed to load can still be looked up in its folder.
  OpenImageButton_->SetInteract(picture != nullptr);
  OpenFolderButton_->SetInteract(!image.empty());
  Navigation_->setFirst(CopyButton_->button());
  // Shown last, once the new contents are in place.
  gameObject().SetActive(true);
}

void ShareWindowUI::Close() { gameObject().SetActive(false); }
bool ShareWindowUI::IsOpen() const { return gameObject().activeInHierarchy(); }

void ShareWindowUI::SelectText() {
  // Stays set until the next Open, so Ctrl+C can be repeated.
  selected_ = true;
  Show(*Selection_, true);
}

void ShareWindowUI::Copy() {
  // Selecting first shows what the copy button takes, and after a failed copy Ctrl+C can try
  // again. The copy uses the whole shareText_, link included.
  SelectText();
  Say(Desktop_.copy(shareText_) ? Define::UiTextID::Share_Copied : Define::UiTextID::Share_NotCopied);
}

void ShareWindowUI::OpenImage() {
  // Only a failure is reported; on success the status line keeps what it said before.
  if (!Desktop_.openFile(image_)) Say(Define::UiTextID::Share_NotOpened);
}

void ShareWindowUI::OpenFolder() {
  // The folder is derived from the picture's path: "shots/result.png" opens "shots".
  if (!Desktop_.openFolder(image_.parent_path())) Say(Define::UiTextID::Share_NotOpened);
}

void ShareWindowUI::Say(Define::UiTextID status) { Status_->setText(Define::UiText(status)); }
void ShareWindowUI::SayNothing() { Status_->setText(""); }

namespace {

constexpr engine::Vec2 kBoxSize{1680.0f, 800.0f};
constexpr float kInset = 60.0f;
constexpr float kTitleRoom = 110.0f;
constexpr engine::Vec2 kPictureSize{640.0f, 360.0f};
constexpr float kPictureBorder = 24.0f;
// Four buttons and three gaps fill the box between its insets: 4 * 375 + 3 * 20 = 1560 = 1680 - 2
// * 60. Another button or a wider one needs a new split.
constexpr engine::Vec2 kButtonSize{375.0f, 120.0f};
constexpr float kButtonGap = 20.0f;

ButtonUI& MakeRowButton(engine::GameObject& box, std::string name, int index, const UiSkin& skin, std::string label) {
  // Left edges for index 0 to 3 are 60, 455, 850 and 1245; the last button ends at 1620, one inset
  // from the box's right edge.
  const float x = kInset + static_cast<float>(index) * (kButtonSize.x + kButtonGap);
  return UiKit::MakeButton(box, std::move(name), {{0.0f, 0.0f}, {x, kInset}, kButtonSize, {{0.0f, 0.0f}}}, skin,
                           std::move(label), UiStyle::kTextBody);
}

}  // namespace

ShareWindowUI& BuildShareWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "ShareCanvas", UiStyle::kOrderShare);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "ShareWindow");
  UiKit::MakeStretched(window, "ShareBackdrop").AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  engine::GameObject& box =
      UiKit::MakeFrame(window, "ShareBox", {{0.5f, 0.5f}, {}, kBoxSize}, skin, "frame_window").gameObject();
  UiKit::MakeText(box, "ShareTitle",
                  {{0.5f, 1.0f}, {0.0f, -kInset}, {kBoxSize.x - 2.0f * kInset, 72.0f}, {{0.5f, 1.0f}}},
                  Define::UiText(Define::UiTextID::Ending_Share), UiStyle::kTextLarge, UiStyle::kYellow,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  // Upper edge of the picture and text row: -60 - 110 = -170, measured down from the box's top,
  // which leaves 38 under the 72 high title.
  const float top = -kInset - kTitleRoom;
  const engine::Vec2 framed = kPictureSize + engine::Vec2{2.0f * kPictureBorder, 2.0f * kPictureBorder};
  engine::GameObject& pictureFrame =
      UiKit::MakeFrame(box, "ShareImageFrame", {{0.0f, 1.0f}, {kInset, top}, framed, {{0.0f, 1.0f}}}, skin,
                       "frame_plate")
          .gameObject();
  // The picture and the missing note share one rectangle, since Open shows one or the other.
  engine::UiImage& image =
      UiKit::MakeFill(pictureFrame, "ShareImage", {{0.5f, 0.5f}, {}, kPictureSize}, {1.0f, 1.0f, 1.0f, 1.0f});
  engine::UiText& missing =
      UiKit::MakeText(pictureFrame, "ShareImageMissing", {{0.5f, 0.5f}, {}, kPictureSize},
                      Define::UiText(Define::UiTextID::Share_NoImage), UiStyle::kTextBody, UiStyle::kPaper,
                      engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  // The frame is 640 + 48 = 688 wide, so the text starts at 60 + 688 + 36 = 784 and is 1680 - 784
  // - 60 = 836 wide, as high as the frame beside it.
  const float textLeft = kInset + framed.x + 36.0f;
  const engine::Vec2 textSize{kBoxSize.x - textLeft - kInset, framed.y};
  ButtonUI& textButton = UiKit::MakeButton(
      box, "ShareTextButton", {{0.0f, 1.0f}, {textLeft, top}, textSize, {{0.0f, 1.0f}}}, skin, "", UiStyle::kTextBody);
  // Made before the text, and see-through at 0.55, so that the words stay readable over it.
  engine::GameObject& selection = UiKit::MakeFill(textButton.gameObject(), "ShareTextSelection",
                                                  {{0.5f, 0.5f}, {}, textSize - engine::Vec2{48.0f, 48.0f}},
                                                  {UiStyle::kBlue.r, UiStyle::kBlue.g, UiStyle::kBlue.b, 0.55f})
                                      .gameObject();
  // The highlight covers most of the text button; as a raycast target it would take the clicks
  // meant for the button.
  selection.GetComponent<engine::UiImage>()->setRaycastTarget(false);
  engine::UiText& text =
      UiKit::MakeText(textButton.gameObject(), "ShareText",
                      {{0.0f, 1.0f}, {36.0f, -36.0f}, textSize - engine::Vec2{72.0f, 72.0f}, {{0.0f, 1.0f}}}, "",
                      UiStyle::kTextBody, UiStyle::kInk);
  text.setWrap(true);

  engine::UiText& status = UiKit::MakeText(
      box, "ShareStatusText",
      {{0.5f, 0.0f}, {0.0f, kInset + kButtonSize.y + 24.0f}, {kBoxSize.x - 2.0f * kInset, 60.0f}, {{0.5f, 0.0f}}}, "",
      UiStyle::kTextBody, UiStyle::kYellow, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The status text is built empty and these lines first appear after a press, so they are warmed
  // here. A new status given to Say belongs in this list too.
  for (const Define::UiTextID line :
       {Define::UiTextID::Share_Copied, Define::UiTextID::Share_NotCopied, Define::UiTextID::Share_NotOpened}) {
    UiKit::WarmText(Define::ToText(line));
  }

  ButtonUI& copy = MakeRowButton(box, "ShareCopyButton", 0, skin, Define::UiText(Define::UiTextID::Share_Copy));
  ButtonUI& openImage =
      MakeRowButton(box, "ShareOpenImageButton", 1, skin, Define::UiText(Define::UiTextID::Share_OpenImage));
  ButtonUI& openFolder =
      MakeRowButton(box, "ShareOpenFolderButton", 2, skin, Define::UiText(Define::UiTextID::Share_OpenFolder));
  ButtonUI& close = MakeRowButton(box, "ShareCloseButton", 3, skin, Define::UiText(Define::UiTextID::Share_Close));

  auto& navigation = window.AddComponent<engine::UiNavigationGroup>();
  window.AddComponent<engine::UiOverlay>();
  auto& share = window.AddComponent<ShareWindowUI>();
  // The braces fill Parts by position. Several members share a type, the five buttons above all,
  // so a swapped pair would still compile and wire the wrong action.
  share.SetParts({image, missing, text, selection, textButton, copy, openImage, openFolder, close, status, navigation});
  window.SetActive(false);
  return share;
}

}  // namespace App::scripts::UI
