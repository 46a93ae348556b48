#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "game/ui/memo/MemoCanvas.h"
#include "game/ui/memo/MemoTask.h"
#include "game/utility/SingletonComponent.h"

namespace engine {
class GameObject;
class PointerArea;
class RectTransform;
class UiImage;
}  // namespace engine

namespace App::scripts::UI {
class ButtonUI;
}

// The memo pad: pages the player draws red notes on with a finger, the
// mouse or a pen cursor, each kept as its history of strokes (replayed to
// repaint it, and saved as one JSON text per page when the pad is closed).
// Undo, redo and clear work on the page on display.
class MemoManager : public Assets::Brindle::Utility::SingletonComponent<MemoManager> {
 public:
  using Task = App::scripts::UI::MemoTask;
  using TaskList = App::scripts::UI::MemoTaskList;

  struct Parts {
    engine::GameObject& bg;  // the whole overlay: shown means open
    engine::RectTransform& drawingArea;
    engine::UiImage& image;
    engine::PointerArea& touchTrigger;
    App::scripts::UI::ButtonUI& backButton;
    App::scripts::UI::ButtonUI& clearButton;
    App::scripts::UI::ButtonUI& undoButton;
    App::scripts::UI::ButtonUI& redoButton;
    std::vector<App::scripts::UI::ButtonUI*> changeCanvasButtons;
  };
  void Setup(const Parts& parts);

  // Sizes the picture, makes every page with its first clear, loads the
  // saved pages and shows the first.
  void Start() override;
  void Update() override;

  void Open();
  // Saves every page, then hides the pad.
  void Close();
  bool IsOpen() const;

  void Save();
  void Load();
  void ChangeCanvas(int index);

  // A stroke starts under the pointer that went down, or at the pen cursor.
  void TouchDownAt(int pointerId);
  void TouchDownAtCursor();
  void TouchDown();
  void TouchUp();
  // Where the keys' and the pad's pen stands, in drawing-area units (none: no pen cursor).
  void SetPenCursor(std::optional<engine::Vec2> cursor) { PenCursor_ = cursor; }

  void Undo();
  void Redo();
  void OnClearColor();
  void OnlyClearColor();

  engine::Vec2 GetPosition() const;
  bool LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst);

  int PageCount() const { return static_cast<int>(TaskListList_.size()); }
  int CurrentCanvasIndex() const { return CurrentCanvasIndex_; }
  const TaskList& CurrentTaskList() const { return TaskListList_[CurrentCanvasIndex_]; }
  const TaskList& Page(int index) const { return TaskListList_[static_cast<std::size_t>(index)]; }
  // The pages are made and loaded on the pad's first frame.
  bool IsStarted() const { return IsStarted_; }
  const engine::Picture& Picture() const { return *Canvas_->picture(); }
  // The drawing area's size in its own units (the picture covers it).
  engine::Vec2 DrawingAreaSize() const;
  bool IsTouch() const { return IsTouch_; }

  static constexpr float Scale = 0.25f;
  static constexpr engine::Color kLineColor{1.0f, 0.0f, 0.0f, 1.0f};

 private:
  TaskList& Current() { return TaskListList_[CurrentCanvasIndex_]; }
  void MakeCanvas();
  void FitPictureToWindow();
  void Sample();
  void Replay(const TaskList& page);
  void ApplyEntry(const Task& task);
  void DropRedo();
  void Prune();
  void UpdateButtons();
  void ShowPicture();

  std::vector<TaskList> TaskListList_;
  std::unique_ptr<App::scripts::UI::MemoCanvas> Canvas_;
  engine::Color LineColor_ = kLineColor;
  int Count_ = 0;
  int IntervalCount_ = 5;
  bool IsTouch_ = false;
  engine::Vec2 beforeMousePos;
  int CurrentCanvasIndex_ = 0;
  std::optional<int> PointerId_;
  std::optional<engine::Vec2> PenCursor_;
  bool IsStarted_ = false;

  engine::WeakRef<engine::GameObject> BG_;
  engine::WeakRef<engine::RectTransform> DrawingArea_;
  engine::WeakRef<engine::UiImage> Image_;
  engine::WeakRef<App::scripts::UI::ButtonUI> BackButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> ClearButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> UndoButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> RedoButton_;
  std::vector<engine::WeakRef<App::scripts::UI::ButtonUI>> ChangeCanvasButtonList_;
};
