/*
 * Keeps each memo page as a list of strokes and clear markers, and paints the page on display from
 * it into one shared canvas. A press opens a stroke, Update samples points into it, and the
 * release appends it to the page. Index_ counts the entries that are applied; those after it wait
 * for redo, so undo lowers it and repaints, and a new stroke or clear drops them. Start has to run
 * before anything touches a page or the canvas, which is why Open calls it.
 */
#include "game/ui/memo/MemoManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "engine/render/PointerArea.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiSystem.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/memo/MemoPageJson.h"

namespace {

using App::scripts::System::SaveDataManager;
using App::scripts::UI::ButtonUI;
using App::scripts::UI::UiKit::RefTo;

// A point as a page keeps it: whole units, halves to even, within 16 bits.
std::int16_t ToUnit(float value) {
  // Clamping comes before the cast because converting a float outside the 16-bit range is
  // undefined. 40000 becomes 32767, and 2.5 rounds to 2.
  constexpr float kLow = std::numeric_limits<std::int16_t>::min();
  constexpr float kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::nearbyint(std::clamp(value, kLow, kHigh)));
}

void SetInteract(const engine::WeakRef<ButtonUI>& button, bool interact) {
  if (button) button->SetInteract(interact);
}

}  // namespace

void MemoManager::Setup(const Parts& parts) {
  BG_ = parts.bg.weakRef();
  DrawingArea_ = RefTo(parts.drawingArea);
  Image_ = RefTo(parts.image);
  BackButton_ = RefTo(parts.backButton);
  ClearButton_ = RefTo(parts.clearButton);
  UndoButton_ = RefTo(parts.undoButton);
  RedoButton_ = RefTo(parts.redoButton);
  parts.backButton.Setup([this] { Close(); });
  parts.clearButton.Setup([this] { OnClearColor(); });
  parts.undoButton.Setup([this] { Undo(); });
  parts.redoButton.Setup([this] { Redo(); });
  ChangeCanvasButtonList_.clear();
  for (std::size_t i = 0; i < parts.changeCanvasButtons.size(); ++i) {
    ButtonUI& button = *parts.changeCanvasButtons[i];
    const int index = static_cast<int>(i);
    button.Setup([this, index] {
      if (index != CurrentCanvasIndex_) ChangeCanvas(index);
    });
    ChangeCanvasButtonList_.push_back(RefTo(button));
  }
  parts.touchTrigger.onPointerDown().AddListener([this, area = &parts.touchTrigger](const engine::PointerEvent& event) {
    if (engine::InputOwner::PointerBelongsTo(&area->gameObject())) TouchDownAt(event.pointerId);
  });
  parts.touchTrigger.onPointerUp().AddListener([this](const engine::PointerEvent& event) {
    // Only the pointer that began the stroke ends it: a second finger lifting is ignored, and so
    // is any pointer while the pen cursor draws, since PointerId_ is then empty.
    if (IsTouch_ && PointerId_ == event.pointerId) TouchUp();
  });
}

void MemoManager::Start() {
  // Open may have run this already; a second run would replace the pages with blank ones.
  if (IsStarted_) return;
  IsStarted_ = true;
  MakeCanvas();
  // At least one page exists even without page buttons, so Current() has something to refer to.
  TaskListList_.assign(std::max<std::size_t>(ChangeCanvasButtonList_.size(), 1), TaskList{});
  for (int i = 0; i < PageCount(); ++i) {
    CurrentCanvasIndex_ = i;
    OnClearColor();
  }
  // Loading comes after the blank pages are made, so a page with no saved text, or with text that
  // can't be read, keeps its blank start.
  Load();
  ChangeCanvas(0);
}

engine::Vec2 MemoManager::DrawingAreaSize() const { return DrawingArea_ ? DrawingArea_->sizeDelta() : engine::Vec2{}; }

// The picture has a quarter of the window's pixels over the drawing area, so
// it is as sharp at every window size; points are kept in drawing-area units
// and scaled by the same factor, so the pen stays under the pointer.
void MemoManager::MakeCanvas() {
  const float pixelsPerUnit = Scale * App::scripts::UI::UIManager::ScaleFactor();
  const engine::Vec2 area = DrawingAreaSize();
  // With a scale factor of 1, an area 1600 units wide gets 400 pixels. The lower bound of one
  // keeps the picture from having no size.
  const int width = std::max(1, static_cast<int>(std::nearbyint(area.x * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::nearbyint(area.y * pixelsPerUnit)));
  Canvas_ = std::make_unique<App::scripts::UI::MemoCanvas>(width, height, pixelsPerUnit);
  ShowPicture();
}

void MemoManager::ShowPicture() {
  if (Image_) Image_->setPicture(Canvas_->picture());
}

void MemoManager::FitPictureToWindow() {
  const float pixelsPerUnit = Scale * App::scripts::UI::UIManager::ScaleFactor();
  if (pixelsPerUnit == Canvas_->pixelsPerUnit()) return;
  MakeCanvas();
  // The new canvas is empty, so the page is painted again from its history.
  Replay(Current());
}

void MemoManager::Update() {
  if (!IsStarted_ || !IsOpen()) return;
  FitPictureToWindow();
  Sample();
  UpdateButtons();
}

void MemoManager::Open() {
  Start();
  if (BG_) BG_->SetActive(true);
  UpdateButtons();
}

void MemoManager::Close() {
  // An unfinished stroke is not in the list yet; ending it first lets Save write it.
  if (IsTouch_) TouchUp();
  Save();
  if (BG_) BG_->SetActive(false);
}

bool MemoManager::IsOpen() const { return BG_ && BG_->activeInHierarchy(); }

void MemoManager::Save() {
  SaveDataManager* save = SaveDataManager::I();
  if (save == nullptr) return;
  for (int i = 0; i < PageCount(); ++i) save->SetMemo(App::scripts::UI::MemoPageJson::Write(TaskListList_[i]), i);
  save->Save();
}

void MemoManager::Load() {
  const SaveDataManager* save = SaveDataManager::I();
  if (save == nullptr) return;
  for (int i = 0; i < PageCount(); ++i) {
    const std::string text = save->GetMemo(i);
    if (text.empty()) continue;
    std::string error;
    if (auto page = App::scripts::UI::MemoPageJson::Read(text, &error)) {
      TaskListList_[i] = std::move(*page);
    } else {
      engine::Log::Warnf("[Memo] saved page {} is ignored: {}; it starts empty", i, error);
    }
  }
}

void MemoManager::ChangeCanvas(int index) {
  if (index < 0 || index >= PageCount()) return;
  // TouchUp stores into the current page, so it has to run before the index changes, or the stroke
  // would land on the other page.
  if (IsTouch_) TouchUp();
  CurrentCanvasIndex_ = index;
  Replay(Current());
}

void MemoManager::Replay(const TaskList& page) {
  OnlyClearColor();
  // With five entries and Index_ at 3, entries 0 to 2 are painted and the last two stay for redo.
  const auto applied = static_cast<std::size_t>(page.Index_);
  for (std::size_t i = 0; i < applied && i < page.TaskList_.size(); ++i) ApplyEntry(page.TaskList_[i]);
}

void MemoManager::ApplyEntry(const Task& task) {
  Canvas_->Apply(task, LineColor_);
  // After a replay this flag tells whether the last entry painted was a clear. It is written to
  // the current page, so only that page may be replayed.
  Current().IsPrevClear_ = task.IsClear;
}

void MemoManager::TouchDownAt(int pointerId) {
  PointerId_ = pointerId;
  TouchDown();
}

void MemoManager::TouchDownAtCursor() {
  // Without a pointer id, GetPosition reads the pen cursor.
  PointerId_.reset();
  TouchDown();
}

void MemoManager::TouchDown() {
  TaskList& page = Current();
  // On a full page the undone entries are given up first to make room. If it is still full, the
  // stroke is refused before IsTouch_ is set, which MemoKeyPen checks.
  if (page.TaskList_.size() >= TaskList::kMaxTasks) DropRedo();
  if (page.TaskList_.size() >= TaskList::kMaxTasks) return;
  IsTouch_ = true;
  beforeMousePos = GetPosition();
  Count_ = 0;
  DropRedo();
  page.CurrentTask_ = Task(ToUnit(beforeMousePos.x), ToUnit(beforeMousePos.y));
}

void MemoManager::Sample() {
  if (!IsTouch_) return;
  // With an interval of 5, a point is taken on the fifth update after the press, then on every
  // fifth one.
  Count_ = (Count_ + 1) % IntervalCount_;
  if (Count_ != 0) return;
  Task& stroke = *Current().CurrentTask_;
  if (stroke.Count() >= TaskList::kMaxPoints) return;
  const engine::Vec2 p = GetPosition();
  // When the move is too short to draw, beforeMousePos stays put, so slow movement adds up until
  // it makes a segment. A stroke with one point is on its first segment, which draws even without
  // movement.
  if (!LineTo(beforeMousePos, p, LineColor_, stroke.Count() == 1)) return;
  beforeMousePos = p;
  stroke.VectorXList_.push_back(ToUnit(p.x));
  stroke.VectorYList_.push_back(ToUnit(p.y));
}

void MemoManager::TouchUp() {
  TaskList& page = Current();
  if (page.CurrentTask_ && !page.CurrentTask_->IsZero()) {
    page.TaskList_.push_back(std::move(*page.CurrentTask_));
    page.Index_ = static_cast<int>(page.TaskList_.size());
    page.IsPrevClear_ = false;
  }
  // Moving the stroke out leaves the optional filled, so it is emptied explicitly.
  page.CurrentTask_.reset();
  IsTouch_ = false;
  PointerId_.reset();
}

void MemoManager::DropRedo() {
  TaskList& page = Current();
  // The minimum makes sure resize only shortens the list and never adds blank entries.
  page.TaskList_.resize(std::min(page.TaskList_.size(), static_cast<std::size_t>(page.Index_)));
}

// Only the last two cleared pages stay undoable: everything before the
// second-to-last clear marker goes.
void MemoManager::Prune() {
  TaskList& page = Current();
  std::vector<std::size_t> clears;
  for (std::size_t i = 0; i < page.TaskList_.size(); ++i) {
    if (page.TaskList_[i].IsClear) clears.push_back(i);
  }
  if (clears.size() >= 3) {
    // With clear markers at 0, 4 and 9, entries 0 to 3 go and the marker at 4 becomes the first
    // entry. Painting still starts from an empty page.
    const auto keepFrom = static_cast<std::ptrdiff_t>(clears[clears.size() - 2]);
    page.TaskList_.erase(page.TaskList_.begin(), page.TaskList_.begin() + keepFrom);
  }
  // A full page cleared has no room for its clear marker: what came before
  // it is no longer undoable, so a saved page never holds more than a page may.
  if (page.TaskList_.size() >= TaskList::kMaxTasks) page.TaskList_.clear();
  page.Index_ = static_cast<int>(page.TaskList_.size());
}

void MemoManager::OnClearColor() {
  TaskList& page = Current();
  if (page.IsPrevClear_) return;
  OnlyClearColor();
  // Undone entries go first, so Prune counts only clears that are still applied. The new marker is
  // added last, once there is room for it.
  DropRedo();
  Prune();
  page.TaskList_.emplace_back(true);
  page.Index_ = static_cast<int>(page.TaskList_.size());
  page.IsPrevClear_ = true;
}

void MemoManager::OnlyClearColor() { Canvas_->Clear(); }

void MemoManager::Undo() {
  TaskList& page = Current();
  if (page.Index_ <= 0) return;
  --page.Index_;
  // Pixels can't be taken back off the canvas, so the remaining entries are painted again from the
  // start.
  Replay(page);
}

void MemoManager::Redo() {
  TaskList& page = Current();
  if (page.Index_ >= static_cast<int>(page.TaskList_.size())) return;
  // Index_ is also the position of the next undone entry. Its paint goes over what is there, so no
  // full replay is needed.
  ApplyEntry(page.TaskList_[static_cast<std::size_t>(page.Index_)]);
  ++page.Index_;
}

bool MemoManager::LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst) {
  return Canvas_->LineTo(start, end, color, isFirst);
}

// The pointer (or the pen cursor) in drawing-area units, origin at the area's
// lower-left corner.
engine::Vec2 MemoManager::GetPosition() const {
  if (!PointerId_) return PenCursor_.value_or(beforeMousePos);
  const engine::Input* input = engine::Service<engine::Input>::Find();
  const engine::PointerState* pointer = input != nullptr ? input->FindPointer(*PointerId_) : nullptr;
  // A pointer that is gone counts as not having moved.
  if (pointer == nullptr || !DrawingArea_) return beforeMousePos;
  const engine::UiSystem* ui = engine::UiSystem::Current();
  const engine::Vec2 canvas = ui != nullptr ? ui->layout().WindowToCanvas(pointer->position) : pointer->position;
  const engine::Vec2 local = DrawingArea_->CanvasToLocal(canvas);
  const engine::Vec2 size = DrawingAreaSize();
  // Local points are measured from the area's middle, so half the size is added: in an area 1600
  // wide, -300.7 is cut to -300 and becomes 500.
  return {std::trunc(local.x) + static_cast<float>(static_cast<int>(size.x) / 2),
          std::trunc(local.y) + static_cast<float>(static_cast<int>(size.y) / 2)};
}

void MemoManager::UpdateButtons() {
  const TaskList& page = CurrentTaskList();
  for (std::size_t i = 0; i < ChangeCanvasButtonList_.size(); ++i) {
    SetInteract(ChangeCanvasButtonList_[i], static_cast<int>(i) != CurrentCanvasIndex_);
  }
  SetInteract(RedoButton_, page.Index_ != static_cast<int>(page.TaskList_.size()));
  // The first entry, normally the page's opening clear, is not offered for undo.
  SetInteract(UndoButton_, page.Index_ > 1);
  SetInteract(ClearButton_, !page.IsPrevClear_);
}
