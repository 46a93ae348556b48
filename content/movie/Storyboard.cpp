/*
 * Turns storyboard text into a Storyboard, one line at a time. ParseStoryboard hands each line to
 * ReadLine, which handles the settings and new shots itself and passes other lines to ReadElement,
 * so an element joins the shot opened last. LineReader holds the line's words and converts the
 * numeric ones. They share one problem string per line: a helper that fails fills it and returns
 * false, and ParseStoryboard puts the file name and line number in front. The first bad line ends
 * the reading.
 */
#include "Storyboard.h"

#include <charconv>
#include <sstream>

namespace tinkerlight::movie {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The whole word must be a number: for "12px" the conversion stops at "p", short of the end, and
// the word is refused. The decimal sign is a point whatever the locale.
bool Number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// Gives at least one part, since the text after the last comma is added even when there is no
// comma. "A,,B" gives three parts, the middle one empty.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1) {
    parts.push_back(list.substr(start, comma - start));
  }
  parts.push_back(list.substr(start));
  return parts;
}

// The words after the first `skip`, as written (spaces kept).
std::string RestOf(const std::string& line, std::size_t skip) {
  // Each round steps over one word and stops at the space behind it. For "title 160 40 Hello
  // World" with skip 3, `at` goes 5, 9, 12 and the text starts at 13, both inner spaces kept. A
  // line that ends within the skipped words gives an empty text.
  std::size_t at = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    at = line.find_first_not_of(' ', at);
    at = line.find(' ', at);
    if (at == std::string::npos) return {};
  }
  const std::size_t start = line.find_first_not_of(' ', at);
  return start == std::string::npos ? std::string() : line.substr(start);
}

// Keeps its own copy of the words but writes to the caller's problem string, which must outlive
// it. Numbers quotes the first word in its message, so it needs a line with at least one word;
// ReadLine returns on blank lines before calling it.
class LineReader {
 public:
  LineReader(std::vector<std::string> words, std::string& problem) : words_(std::move(words)), problem_(problem) {}

  // Fills the targets in order from consecutive words. Targets before a failing word have already
  // been written, so callers drop the result on false.
  bool Numbers(std::size_t first, std::initializer_list<double*> values) {
    std::size_t i = first;
    for (double* value : values) {
      if (i >= words_.size() || !Number(words_[i], *value)) {
        // Words are counted from 1 in the message: a bare "shot" fails at index 1 and is told it
        // wants a number as word 2.
        problem_ = "'" + words_[0] + "' wants a number as word " + std::to_string(i + 1);
        return false;
      }
      ++i;
    }
    return true;
  }

  // The optional "key value..." pairs of a sprite, from word `first` on.
  bool SpriteOptions(std::size_t first, Element& element) {
    // The step is the key plus its numbers. In "sprite a 10 20 to 50 20 every 0.5" the index goes
    // from 4 to 7 to 9, the end. An option given twice keeps its last value.
    for (std::size_t i = first; i < words_.size();) {
      const std::string& key = words_[i];
      double a = 0, b = 0;
      if (key == "to" || key == "move") {
        if (!Numbers(i + 1, {&a, &b})) return false;
        if (key == "to") {
          element.toX = a;
          element.toY = b;
        } else {
          element.moveFrom = a;
          element.moveUntil = b;
        }
        i += 3;
      } else if (key == "every" || key == "from" || key == "until") {
        if (!Numbers(i + 1, {&a})) return false;
        (key == "every" ? element.every : key == "from" ? element.from : element.until) = a;
        i += 2;
      } else {
        problem_ = "unknown sprite option '" + key + "'";
        return false;
      }
    }
    // Checked after the loop, so it covers whichever value `every` ended with.
    if (element.every <= 0) {
      problem_ = "'every' must be above 0";
      return false;
    }
    return true;
  }

  const std::vector<std::string>& words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::string& problem_;
};

// Builds the element apart from the shot and appends it once no problem is left. The caller must
// pass an empty problem string, because any text in it counts as failure.
bool ReadElement(const std::string& line, LineReader& reader, Shot& shot, std::string& problem) {
  const std::vector<std::string>& words = reader.words();
  const std::string& what = words[0];
  Element element;
  if (what == "ground") {
    element.kind = Element::Kind::Ground;
    element.frames.assign(words.begin() + 1, words.end());
    if (element.frames.empty()) problem = "'ground' wants at least one tile";
  } else if (what == "tiles") {
    element.kind = Element::Kind::Tiles;
    double cols = 0, rows = 0;
    if (words.size() != 6 || !reader.Numbers(2, {&element.x, &element.y, &cols, &rows})) {
      // A wrong word count leaves the problem empty and gets the usage text; a failed number has
      // already written a more exact message, which is kept.
      if (problem.empty()) problem = "'tiles' wants TILE COL ROW COLS ROWS";
      return false;
    }
    element.frames = {words[1]};
    // Fractions are cut off: 2.9 columns become 2.
    element.columns = static_cast<int>(cols);
    element.rows = static_cast<int>(rows);
  } else if (what == "sprite") {
    if (words.size() < 4 || !reader.Numbers(2, {&element.x, &element.y})) {
      if (problem.empty()) problem = "'sprite' wants FRAMES X Y";
      return false;
    }
    element.frames = Split(words[1]);
    if (!reader.SpriteOptions(4, element)) return false;
  } else if (what == "console" || what == "title") {
    const bool console = what == "console";
    element.kind = console ? Element::Kind::Console : Element::Kind::Title;
    // The keyword and its numbers are skipped to reach the text: four words for a console line,
    // three for a title.
    const std::size_t numbers = console ? 3 : 2;
    const bool read = console ? reader.Numbers(1, {&element.from, &element.x, &element.y})
                              : reader.Numbers(1, {&element.x, &element.y});
    if (!read) return false;
    element.text = RestOf(line, numbers + 1);
    if (element.text.empty()) problem = "'" + what + "' wants a text";
  } else if (what == "flash") {
    element.kind = Element::Kind::Flash;
    // A flash has no pictures to cycle, so `every` carries its length in seconds here.
    if (!reader.Numbers(1, {&element.from, &element.every})) return false;
  } else {
    problem = "unknown line '" + what + "'";
  }
  if (!problem.empty()) return false;
  shot.elements.push_back(std::move(element));
  return true;
}

bool ReadLine(const std::string& line, Storyboard& board, std::string& problem) {
  LineReader reader(Words(line), problem);
  const std::vector<std::string>& words = reader.words();
  // Must come before words[0] is used below, as a blank line has no words.
  if (words.empty() || words[0].starts_with('#')) return true;
  const std::string& what = words[0];
  if (what == "size" || what == "fps") {
    double a = 0, b = 0;
    if (what == "size" ? !reader.Numbers(1, {&a, &b}) : !reader.Numbers(1, {&a})) return false;
    if (what == "size") {
      board.width = static_cast<int>(a);
      board.height = static_cast<int>(b);
    } else {
      board.fps = static_cast<int>(a);
    }
    return true;
  }
  if (what == "shot") {
    Shot shot;
    if (!reader.Numbers(1, {&shot.seconds})) return false;
    if (words.size() > 2 && (words[2] != "fade" || !reader.Numbers(3, {&shot.fadeIn, &shot.fadeOut}))) {
      if (problem.empty()) problem = "'shot' wants SECONDS [fade IN OUT]";
      return false;
    }
    board.shots.push_back(std::move(shot));
    return true;
  }
  // Settings and "shot" are dealt with above, so they may come first; an element needs a shot to
  // go into.
  if (board.shots.empty()) {
    problem = "'" + what + "' before the first shot";
    return false;
  }
  return ReadElement(line, reader, board.shots.back(), problem);
}

}  // namespace

double Storyboard::Seconds() const {
  double total = 0;
  for (const Shot& shot : shots) total += shot.seconds;
  return total;
}

std::optional<Storyboard> ParseStoryboard(std::string_view text, const std::string& file, std::string& error) {
  Storyboard board;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::string problem;
    if (!ReadLine(line, board, problem)) {
      error = file + ":" + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    // Line numbers start at 1, so 0 marks a shot not yet stamped. This catches the shot on the
    // very line that opened it, and later lines leave it alone.
    if (!board.shots.empty() && board.shots.back().line == 0) board.shots.back().line = number;
  }
  // Size and rate have defaults, so leaving them out passes. What fails is a storyboard without
  // shots or a value not above 0 once cut to a whole number, such as "fps 0.5", which becomes 0.
  if (board.shots.empty() || board.width <= 0 || board.height <= 0 || board.fps <= 0) {
    error = file + ": a storyboard needs a size, a rate and at least one shot";
    return std::nullopt;
  }
  return board;
}

}  // namespace tinkerlight::movie
