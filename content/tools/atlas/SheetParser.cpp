/*
 * Reads a sheet line by line as a small state machine that holds at most one open frame.
 * Directives open a frame, change the default pivot or mirror a stored frame; other single words
 * are pixel rows, checked against the palette as they arrive. FinishFrame closes the open frame,
 * turns its rows into pixels and stores it unless it had errors. Errors go to the diagnostics and
 * reading carries on, so one run reports as many as it can.
 */
#include "SheetParser.h"

#include <cctype>
#include <optional>
#include <sstream>
#include <vector>

#include "TextLines.h"

namespace tinkerlight::atlas {
namespace {

struct Pivot {
  double x = 0.5;
  double y = 0.5;
};

// A frame whose rows are still being collected. The rows are views into the text given to Run, so
// that text has to stay alive until the frame is finished.
struct PendingFrame {
  Frame frame;
  std::vector<std::string_view> rows;
  bool failed = false;
};

bool IsValidName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::optional<Pivot> ReadPivot(std::istringstream& words) {
  Pivot pivot;
  if (!(words >> pivot.x >> pivot.y)) return std::nullopt;
  if (pivot.x < 0.0 || pivot.x > 1.0 || pivot.y < 0.0 || pivot.y > 1.0) return std::nullopt;
  return pivot;
}

// Uses up the word it finds, so call it only when nothing more is to be read from the line.
bool HasMoreWords(std::istringstream& words) {
  std::string rest;
  return static_cast<bool>(words >> rest);
}

class Parser {
 public:
  Parser(const std::string& file, const Palette& palette, FrameSet& frames, Diagnostics& diagnostics)
      : file_(file), palette_(palette), frames_(frames), diagnostics_(diagnostics) {}

  void Run(std::string_view text) {
    for (const TextLine& line : SplitLines(text)) ReadLine(line);
    // The last frame may end with the text instead of a blank line.
    FinishFrame();
  }

 private:
  void Error(int line, std::string message) { diagnostics_.push_back({file_, line, std::move(message)}); }

  void ReadLine(const TextLine& line) {
    std::string_view content = Trim(line.text);
    if (content.empty()) {
      FinishFrame();
      return;
    }
    // Unlike a blank line, a comment leaves the open frame open, so it may stand between pixel
    // rows.
    if (content.front() == '#') return;
    std::istringstream words{std::string(content)};
    std::string keyword;
    words >> keyword;
    if (keyword == "frame") {
      // Has to run before StartFrame: it stores the previous frame, so a flipx on this line can
      // find it, and it clears skipRows_, which StartFrame may set again.
      FinishFrame();
      StartFrame(line.number, words);
    } else if (keyword == "pivot") {
      FinishFrame();
      ReadDefaultPivot(line.number, words);
    } else if (content.find_first_of(" \t") != std::string_view::npos) {
      // A pixel row is a single word, so a blank inside the line means it was meant as a
      // directive.
      Error(line.number, "unknown directive '" + keyword + "' (expected 'frame' or 'pivot')");
    } else {
      AddRow(line.number, content);
    }
  }

  void ReadDefaultPivot(int line, std::istringstream& words) {
    std::optional<Pivot> pivot = ReadPivot(words);
    if (!pivot || HasMoreWords(words)) {
      Error(line, "pivot needs two numbers between 0 and 1");
      return;
    }
    defaultPivot_ = *pivot;
  }

  void StartFrame(int line, std::istringstream& words) {
    std::string name;
    words >> name;
    if (!IsValidName(name)) {
      Error(line, "frame name '" + name + "' may use only letters, digits and '_'");
      skipRows_ = true;
      return;
    }
    Frame frame;
    frame.name = name;
    frame.file = file_;
    frame.line = line;
    frame.pivotX = defaultPivot_.x;
    frame.pivotY = defaultPivot_.y;
    // Acted on only after the loop, so an error later on the line keeps the copy from being made.
    std::optional<std::string> flipSource;
    std::string word;
    while (words >> word) {
      if (word == "pivot") {
        std::optional<Pivot> pivot = ReadPivot(words);
        if (!pivot) {
          Error(line, "pivot of frame '" + name + "' needs two numbers between 0 and 1");
          skipRows_ = true;
          return;
        }
        frame.pivotX = pivot->x;
        frame.pivotY = pivot->y;
      } else if (word == "flipx" && (words >> word)) {
        // A flipx with no name after it falls through to the error branch.
        flipSource = word;
      } else {
        Error(line, "unexpected '" + word + "' after frame '" + name + "'");
        skipRows_ = true;
        return;
      }
    }
    if (flipSource) {
      AddFlippedCopy(line, frame, *flipSource);
      skipRows_ = true;
      return;
    }
    pending_ = PendingFrame{std::move(frame), {}, false};
  }

  void AddFlippedCopy(int line, const Frame& frame, const std::string& sourceName) {
    const Frame* source = frames_.Find(sourceName);
    if (source == nullptr) {
      Error(line, "frame '" + frame.name + "' mirrors '" + sourceName + "', which is not defined before it");
      return;
    }
    // Only name, file and line come from the new directive. The copy is complete before Store
    // changes frames_, so the source pointer is not used after that.
    Frame flipped = FlippedHorizontally(*source);
    flipped.name = frame.name;
    flipped.file = frame.file;
    flipped.line = frame.line;
    Store(line, std::move(flipped));
  }

  void AddRow(int line, std::string_view row) {
    if (skipRows_) {
      Error(line, "pixel row outside a frame (or under a frame that has no rows of its own)");
      return;
    }
    if (!pending_) {
      Error(line, "pixel row outside a frame");
      return;
    }
    PendingFrame& frame = *pending_;
    if (!frame.rows.empty() && row.size() != frame.rows.front().size()) {
      Error(line, "ragged row in frame '" + frame.frame.name + "': " + std::to_string(row.size()) +
                      " pixels, the first row has " + std::to_string(frame.rows.front().size()));
      // The frame stays open after an error so that its remaining rows are checked too;
      // FinishFrame drops it.
      frame.failed = true;
    }
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (!palette_.Has(row[column])) {
        Error(line, "unknown palette character '" + std::string(1, row[column]) + "' in column " +
                        std::to_string(column + 1) + " of frame '" + frame.frame.name + "'");
        frame.failed = true;
      }
    }
    // Bad rows are kept as well, otherwise a frame with nothing but bad rows would also be
    // reported as having none.
    frame.rows.push_back(row);
  }

  // Harmless to call with no frame open: it then only clears skipRows_.
  void FinishFrame() {
    skipRows_ = false;
    if (!pending_) return;
    PendingFrame pending = std::move(*pending_);
    pending_.reset();
    if (pending.rows.empty()) {
      Error(pending.frame.line, "frame '" + pending.frame.name + "' has no pixel rows");
      return;
    }
    if (pending.failed) return;
    Frame& frame = pending.frame;
    frame.width = static_cast<int>(pending.rows.front().size());
    frame.height = static_cast<int>(pending.rows.size());
    frame.pixels.reserve(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    // Pixels are stored row after row: in a frame 4 wide, column 1 of row 2 is pixel 2 * 4 + 1 =
    // 9.
    for (std::string_view row : pending.rows)
      for (char code : row) frame.pixels.push_back(palette_.ColourOf(code));
    const int line = frame.line;
    Store(line, std::move(frame));
  }

  void Store(int line, Frame frame) {
    // Copied first because the frame is moved away before the message may need its name.
    std::string name = frame.name;
    if (!frames_.Add(std::move(frame))) Error(line, "frame name '" + name + "' is used twice in this atlas");
  }

  const std::string& file_;
  const Palette& palette_;
  FrameSet& frames_;
  Diagnostics& diagnostics_;
  // Copied into a frame when it starts, so a later pivot line does not touch earlier frames.
  Pivot defaultPivot_;
  std::optional<PendingFrame> pending_;
  // Set after a frame line that failed or made a mirrored copy; rows that follow are then reported
  // instead of collected.
  bool skipRows_ = false;
};

}  // namespace

void ParseSheet(std::string_view text, const std::string& file, const Palette& palette, FrameSet& frames,
                Diagnostics& diagnostics) {
  Parser(file, palette, frames, diagnostics).Run(text);
}

}  // namespace tinkerlight::atlas
