/*
 * Draws any single picture of a storyboard movie from its index alone, keeping nothing between
 * calls, so pictures can be rendered in any order. Render turns the index into a time, finds the
 * shot playing then, draws that shot's elements in list order, later ones over earlier, and lays
 * the fades on top. All drawing goes through Canvas, which writes into the caller's RGB buffer.
 * MissingPicture has to come back empty before Render is used, because tiles and sprites
 * dereference their art without a check.
 */
#include "MovieFrame.h"

#include <algorithm>
#include <cmath>

namespace tinkerlight::movie {
namespace {

constexpr int kCell = 16;
// Letters typed into a console a second, as a player types.
constexpr double kLettersPerSecond = 9.0;
// Step from one letter to the next in unscaled pixels, the gap between letters included.
constexpr int kGlyphAdvance = 4;
constexpr int kGlyphHeight = 5;

// A fixed mix of the cell's place, so a ground of several tiles looks scattered but never flickers.
std::size_t CellHash(int column, int row) {
  auto h = static_cast<std::uint32_t>(column * 73856093) ^ static_cast<std::uint32_t>(row * 19349663);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

std::string GlyphName(char letter) {
  switch (letter) {
    case '>':
      return "glyph_gt";
    case '!':
      return "glyph_bang";
    case '.':
      return "glyph_dot";
    case '_':
      return "glyph_under";
    default:
      return std::string("glyph_") + letter;
  }
}

}  // namespace

// A clipped view of the caller's buffer: rows from the top, three bytes a pixel. Alpha only
// decides whether a pixel is written; any value above 0 overwrites fully.
struct MovieFrame::Canvas {
  int width;
  int height;
  std::vector<std::uint8_t>& rgb;

  void Put(int x, int y, atlas::Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height || c.a == 0) return;
    std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
  void Fill(int x, int y, int w, int h, atlas::Rgba c) {
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) Put(col, row, c);
  }
  void Blit(const atlas::Frame& frame, int left, int top, int scale = 1) {
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const atlas::Rgba c = frame.At(x, y);
        if (c.a != 0) Fill(left + x * scale, top + y * scale, scale, scale, c);
      }
  }
  // Uses the frame as a stencil: its own colours are ignored, so one set of glyphs serves text of
  // every colour.
  void Tint(const atlas::Frame& frame, int left, int top, int scale, atlas::Rgba colour) {
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.At(x, y).a != 0) Fill(left + x * scale, top + y * scale, scale, scale, colour);
  }
  // Mixes the whole picture towards `c`. Zero or less leaves it alone and more than 1 counts as 1,
  // so callers can pass a plain ramp without limiting it to the shot's fade or flash time.
  void Blend(atlas::Rgba c, double amount) {
    if (amount <= 0) return;
    const double a = Clamp01(amount);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      rgb[i] = static_cast<std::uint8_t>(std::lround(rgb[i] * (1 - a) + c.r * a));
      rgb[i + 1] = static_cast<std::uint8_t>(std::lround(rgb[i + 1] * (1 - a) + c.g * a));
      rgb[i + 2] = static_cast<std::uint8_t>(std::lround(rgb[i + 2] * (1 - a) + c.b * a));
    }
  }
};

MovieFrame::MovieFrame(const Storyboard& board, const atlas::FrameSet& art, const atlas::Palette& palette)
    : board_(board), art_(art), palette_(palette) {}

std::optional<std::string> MovieFrame::MissingPicture() const {
  for (const Shot& shot : board_.shots) {
    for (const Element& element : shot.elements) {
      for (const std::string& name : element.frames) {
        if (art_.Find(name) == nullptr)
          return name + " (storyboard line of the shot at " + std::to_string(shot.line) + ")";
      }
      for (const char letter : element.text) {
        // Spaces have no glyph and are only stepped over when drawn, so they are not reported as
        // missing.
        if (letter != ' ' && Glyph(letter) == nullptr) return GlyphName(letter);
      }
    }
  }
  return std::nullopt;
}

// Rounded, so that a product such as 299.9999 still gives 300 pictures, with indexes 0 to 299.
int MovieFrame::Count() const { return static_cast<int>(std::lround(board_.Seconds() * board_.fps)); }

const atlas::Frame* MovieFrame::Glyph(char letter) const { return art_.Find(GlyphName(letter)); }

void MovieFrame::Render(int index, std::vector<std::uint8_t>& rgb) const {
  rgb.assign(static_cast<std::size_t>(board_.width) * board_.height * 3, 0);
  Canvas canvas{board_.width, board_.height, rgb};
  double t = static_cast<double>(index) / board_.fps;
  for (const Shot& shot : board_.shots) {
    // `t` becomes the time within the shot: with shots of 2 and 3 seconds, 2.5 seconds falls 0.5
    // into the second. The last shot also takes any time past its end, so rounding in Count cannot
    // leave a black picture.
    if (t >= shot.seconds && &shot != &board_.shots.back()) {
      t -= shot.seconds;
      continue;
    }
    for (const Element& element : shot.elements) DrawElement(canvas, shot, element, t);
    if (shot.fadeIn > 0) canvas.Blend(palette_.ColourOf('k'), 1.0 - t / shot.fadeIn);
    // Negative until the fade begins, which Blend ignores. In a 4 second shot with a 1 second
    // fade, t = 3.5 gives 0.5.
    if (shot.fadeOut > 0) canvas.Blend(palette_.ColourOf('k'), (t - (shot.seconds - shot.fadeOut)) / shot.fadeOut);
    return;
  }
}

void MovieFrame::DrawElement(Canvas& canvas, const Shot& shot, const Element& element, double t) const {
  switch (element.kind) {
    case Element::Kind::Ground:
    case Element::Kind::Tiles:
      DrawTiles(canvas, element);
      break;
    case Element::Kind::Sprite:
      DrawSprite(canvas, shot, element, t);
      break;
    case Element::Kind::Console:
      DrawConsole(canvas, element, t);
      break;
    case Element::Kind::Title:
      DrawTitle(canvas, element);
      break;
    case Element::Kind::Flash:
      // `from` is the brightest moment, not the start, and `every` is the full width. With from 2
      // and every 0.4 the flash runs from 1.8 to 2.2 and is half strength at 2.1.
      canvas.Blend(palette_.ColourOf('w'), 1.0 - std::abs(t - element.from) / (element.every / 2.0));
      break;
  }
}

void MovieFrame::DrawTiles(Canvas& canvas, const Element& element) const {
  const bool ground = element.kind == Element::Kind::Ground;
  // Rounded up so that a part cell at the right or bottom edge is covered too; Canvas clips the
  // excess. A width of 250 needs 16 columns.
  const int columns = ground ? (canvas.width + kCell - 1) / kCell : element.columns;
  const int rows = ground ? (canvas.height + kCell - 1) / kCell : element.rows;
  // For tiles, x and y count cells, whereas sprites, consoles and titles are placed in pixels.
  const int left = ground ? 0 : static_cast<int>(element.x);
  const int top = ground ? 0 : static_cast<int>(element.y);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Hashing the cell's place on the screen, not within the element, picks the same tile for a
      // cell in every picture.
      const std::string& name = element.frames[CellHash(left + column, top + row) % element.frames.size()];
      canvas.Blit(*art_.Find(name), (left + column) * kCell, (top + row) * kCell);
    }
  }
}

void MovieFrame::DrawSprite(Canvas& canvas, const Shot& shot, const Element& element, double t) const {
  // A negative end means the end of the shot. The end itself is excluded, so a sprite that starts
  // just then takes over without both being drawn.
  const double until = element.until < 0 ? shot.seconds : element.until;
  if (t < element.from || t >= until) return;
  // `every` is how long each frame is held: from 1, every 0.25 and t = 1.6 give turn 2, the third
  // frame. The list then repeats.
  const auto turn = static_cast<std::size_t>(std::floor((t - element.from) / element.every));
  const atlas::Frame& frame = *art_.Find(element.frames[turn % element.frames.size()]);
  double x = element.x;
  double y = element.y;
  // A set `toX` marks a moving sprite, and `toY` must be set with it. Going from x 10 to 50
  // between seconds 1 and 3, the sprite is at 20 when t = 1.5. A move with no duration puts it at
  // its goal at once.
  if (element.toX) {
    const double moveUntil = element.moveUntil < 0 ? shot.seconds : element.moveUntil;
    const double along =
        moveUntil > element.moveFrom ? Clamp01((t - element.moveFrom) / (moveUntil - element.moveFrom)) : 1.0;
    x += (*element.toX - x) * along;
    y += (*element.toY - y) * along;
  }
  const auto left = static_cast<int>(std::lround(x - frame.pivotX * frame.width));
  // The pivot's height is measured from the bottom of the frame while the picture's y grows
  // downwards. A pivotY of 0 therefore stands the sprite's bottom edge on y.
  const auto top = static_cast<int>(std::lround(y - (1.0 - frame.pivotY) * frame.height));
  canvas.Blit(frame, left, top);
}

// A console line as the game shows it at a buggy object: a dark box, the
// prompt and the command typed in letter by letter, the cursor blinking.
void MovieFrame::DrawConsole(Canvas& canvas, const Element& element, double t) const {
  if (t < element.from) return;
  const auto typed = std::min(element.text.size(), static_cast<std::size_t>((t - element.from) * kLettersPerSecond));
  const int x = static_cast<int>(element.x);
  const int y = static_cast<int>(element.y);
  // Sized for the whole command from the start, so the box does not grow during typing. The three
  // extra places hold the prompt, the gap after it and the cursor; five letters give 38 pixels.
  const int width = static_cast<int>(element.text.size() + 3) * kGlyphAdvance + 6;
  const int height = kGlyphHeight + 8;
  canvas.Fill(x - 1, y - 1, width + 2, height + 2, palette_.ColourOf('E'));
  canvas.Fill(x, y, width, height, palette_.ColourOf('k'));
  int pen = x + 4;
  pen += DrawText(canvas, ">", pen, y + 4, 1, palette_.ColourOf('y')) + kGlyphAdvance;
  pen += DrawText(canvas, element.text.substr(0, typed), pen, y + 4, 1, palette_.ColourOf('c'));
  // Lit without a break while letters are still coming, then on and off for a third of a second
  // each.
  const bool cursorShown = static_cast<int>(std::floor(t * 3.0)) % 2 == 0 || typed < element.text.size();
  if (cursorShown) canvas.Fill(pen, y + 4 + kGlyphHeight - 1, 3, 1, palette_.ColourOf('w'));
}

void MovieFrame::DrawTitle(Canvas& canvas, const Element& element) const {
  constexpr int kScale = 3;
  // The last letter's gap is taken off so that the title centres on its visible part: five letters
  // are 5 * 4 * 3 - 3 = 57 pixels wide.
  const int width = static_cast<int>(element.text.size()) * kGlyphAdvance * kScale - kScale;
  const int left = static_cast<int>(element.x) - width / 2;
  const int top = static_cast<int>(element.y);
  // A one-pixel outline all round, thicker below, as the game's own titles have.
  constexpr int kOutline[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
  for (const auto& [dx, dy] : kOutline) {
    DrawText(canvas, element.text, left + dx, top + dy, kScale, palette_.ColourOf('k'));
  }
  DrawText(canvas, element.text, left, top, kScale, palette_.ColourOf('y'));
}

// Returns the width advanced, which DrawConsole uses to place what follows. A space or a letter
// without a glyph draws nothing but still takes its place.
int MovieFrame::DrawText(Canvas& canvas, const std::string& text, int x, int y, int scale, atlas::Rgba colour) const {
  int pen = x;
  for (const char letter : text) {
    if (const atlas::Frame* glyph = letter == ' ' ? nullptr : Glyph(letter)) canvas.Tint(*glyph, pen, y, scale, colour);
    pen += kGlyphAdvance * scale;
  }
  return pen - x;
}

}  // namespace tinkerlight::movie
