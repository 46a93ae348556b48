#pragma once
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

// The game's type faces. Noto Sans CJK ships as .ttc collections holding the
// Japanese, Korean and Chinese variants; the Japanese face is picked by its
// family name (Japanese glyph shapes for the shared kanji).
struct FontFiles {
  std::string regular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  std::string bold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

// The open fonts, one face per style set to the pixel size asked for last.
// A face opened per size held some 250 KB of FreeType's own each, and the
// windows ask for dozens of sizes; changing a face's size costs microseconds,
// and the glyphs drawn at each size are kept by the glyph caches anyway.
// Initialises SDL_ttf for as long as it lives.
class FontSet {
 public:
  explicit FontSet(FontFiles files = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The style's face at `pixelSize`, valid until the next call; null when the
  // file cannot be opened (reported once per style).
  TTF_Font* Get(FontStyle style, int pixelSize);
  // The collection index of the Japanese face, or -1 when the file is unusable.
  int FaceIndex(FontStyle style);

 private:
  const std::string& PathOf(FontStyle style) const;

  FontFiles files_;
  bool started_;
  std::map<FontStyle, int> faceIndex_;
  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };
  // The face opened to find the Japanese one is the one kept.
  std::map<FontStyle, Face> faces_;
};

}  // namespace engine
