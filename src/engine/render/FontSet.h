#pragma once
#include <map>
#include <string>
#include <utility>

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

// Open fonts by style and pixel size. Initialises SDL_ttf for as long as it lives.
class FontSet {
 public:
  explicit FontSet(FontFiles files = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Null when the file cannot be opened (reported once per style).
  TTF_Font* Get(FontStyle style, int pixelSize);
  // The collection index of the Japanese face, or -1 when the file is unusable.
  int FaceIndex(FontStyle style);

 private:
  const std::string& PathOf(FontStyle style) const;

  FontFiles files_;
  bool started_;
  std::map<FontStyle, int> faceIndex_;
  std::map<std::pair<FontStyle, int>, TTF_Font*> fonts_;
  // The face opened to find the Japanese one, kept for the first size asked for.
  std::map<FontStyle, TTF_Font*> spare_;
};

}  // namespace engine
