#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include <string_view>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsJapanese(TTF_Font* face) {
  const char* family = TTF_FontFaceFamilyName(face);  // owned by the face
  const std::string_view name = family != nullptr ? family : "";
  return name.ends_with(" JP") && name.find("Mono") == std::string_view::npos;
}

// Noto's collection order is JP, KR, SC, TC, HK, then the Mono faces; read
// the names rather than trusting the order. Opening a face of the collection
// costs about a millisecond, so the face found is handed back open (at a
// size the caller changes) rather than opened again.
struct FoundFace {
  int index = -1;
  TTF_Font* font = nullptr;
};

FoundFace FindJapaneseFace(const std::string& path) {
  TTF_Font* first = TTF_OpenFontIndex(path.c_str(), 12, 0);
  if (first == nullptr) return {};
  if (IsJapanese(first)) return {0, first};
  const long faces = TTF_FontFaces(first);
  TTF_CloseFont(first);
  for (long index = 1; index < faces; ++index) {
    TTF_Font* face = TTF_OpenFontIndex(path.c_str(), 12, index);
    if (face == nullptr) continue;
    if (IsJapanese(face)) return {static_cast<int>(index), face};
    TTF_CloseFont(face);
  }
  return {0, nullptr};
}

}  // namespace

FontSet::FontSet(FontFiles files) : files_(std::move(files)), started_(TTF_Init() == 0) {
  if (!started_) Log::Errorf("[Render] SDL_ttf cannot start: {}", TTF_GetError());
}

FontSet::~FontSet() {
  for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (const auto& [style, font] : spare_) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

const std::string& FontSet::PathOf(FontStyle style) const {
  return style == FontStyle::Bold ? files_.bold : files_.regular;
}

int FontSet::FaceIndex(FontStyle style) {
  if (const auto it = faceIndex_.find(style); it != faceIndex_.end()) return it->second;
  std::string problem;
  if (!CheckDataFile(PathOf(style), kMediaFileLimit, &problem)) {
    Log::Errorf("[Render] font '{}' {}; its texts are not drawn", PathOf(style), problem);
    faceIndex_.emplace(style, -1);
    return -1;
  }
  const FoundFace found = started_ ? FindJapaneseFace(PathOf(style)) : FoundFace{};
  const int index = found.index;
  if (found.font != nullptr) spare_.emplace(style, found.font);
  if (index < 0) {
    Log::Errorf("[Render] font '{}' cannot be opened: {}; its texts are not drawn", PathOf(style), TTF_GetError());
  }
  faceIndex_.emplace(style, index);
  return index;
}

TTF_Font* FontSet::Get(FontStyle style, int pixelSize) {
  const auto key = std::make_pair(style, pixelSize);
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const int face = FaceIndex(style);
  TTF_Font* font = nullptr;
  if (const auto spare = spare_.find(style); spare != spare_.end() && TTF_SetFontSize(spare->second, pixelSize) == 0) {
    font = spare->second;
    spare_.erase(spare);
  } else if (face >= 0) {
    font = TTF_OpenFontIndex(PathOf(style).c_str(), pixelSize, face);
  }
  if (font != nullptr) fonts_.emplace(key, font);
  return font;
}

}  // namespace engine
