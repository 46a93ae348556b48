#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinkerlight::movie {

// What one line of a shot puts on the screen, drawn in the order written.
struct Element {
  enum class Kind { Ground, Tiles, Sprite, Console, Title, Flash };
  Kind kind = Kind::Sprite;
  std::vector<std::string> frames;      // sprite pictures shown in turn; ground and tiles: the tiles
  double x = 0, y = 0;                  // view pixels from the top-left (a sprite's pivot; cells for tiles)
  std::optional<double> toX, toY;       // where a sprite moves to
  double moveFrom = 0, moveUntil = -1;  // the move's time in the shot; -1: the shot's end
  double every = 0.25;                  // seconds each sprite picture shows
  double from = 0, until = -1;          // when it shows in the shot; -1: the shot's end
  int columns = 0, rows = 0;            // tiles
  std::string text;                     // console and title
};

// One shot: its length, its fades from and to black, its elements.
struct Shot {
  double seconds = 0;
  double fadeIn = 0, fadeOut = 0;
  std::vector<Element> elements;
  int line = 0;
};

struct Storyboard {
  int width = 320;
  int height = 180;
  int fps = 30;
  std::vector<Shot> shots;

  double Seconds() const;
};

// Reads a storyboard:
//
//   size 320 180              the picture's size in pixels
//   fps 30                    pictures a second
//   shot 6 [fade IN OUT]      a new shot of 6 s, fading from and to black
//   ground TILE...            every 16-pixel cell, the tiles mixed by the cell's place
//   tiles TILE COL ROW COLS ROWS
//   sprite A,B,C X Y [to X Y] [move T0 T1] [every S] [from T] [until T]
//   console T X Y TEXT...     a console line typed in from T
//   title X Y TEXT...         large letters centred on X
//   flash T S                 a white flash of S seconds at its height at T
//
// Nullopt with `error` ("storyboard.txt:12: ...") on a line it cannot read.
std::optional<Storyboard> ParseStoryboard(std::string_view text, const std::string& file, std::string& error);

}  // namespace tinkerlight::movie
