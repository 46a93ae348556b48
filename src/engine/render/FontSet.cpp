/*
 * Opens one font face per style and keeps it, resizing it on request. Get first goes through
 * FaceIndex, which on a style's first use checks the file, searches its collection for the
 * Japanese face and stores both index and open face. Later calls reuse that result, failures
 * included, and only change the size. Because a style's sizes share one face, a pointer from an
 * earlier call changes size too.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>

#include <string_view>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kOpenSize = 12;

// Accepts "Noto Sans CJK JP" but not "Noto Sans Mono CJK JP".
bool IsJapanese(TTF_Font* face) {
  const char* family = TTF_FontFaceFamilyName(face);  // owned by the face
  const std::string_view name = family != nullptr ? family : "";
  return name.ends_with(" JP") && name.find("Mono") == std::string_view::npos;
}

// Noto's collection order is JP, KR, SC, TC, HK, then the Mono faces; read
// the names rather than trusting the order. The face found is handed back
// open, to be set to each size asked for.
struct FoundFace {
  int index = -1;
  TTF_Font* font = nullptr;
};

// Index -1 means the file did not open; index 0 with a null font means it opened but held no
// Japanese face.
FoundFace FindJapaneseFace(const std::string& path) {
  TTF_Font* first = TTF_OpenFontIndex(path.c_str(), kOpenSize, 0);
  if (first == nullptr) return {};
  if (IsJapanese(first)) return {0, first};
  const long faces = TTF_FontFaces(first);
  TTF_CloseFont(first);
  for (long index = 1; index < faces; ++index) {
    TTF_Font* face = TTF_OpenFontIndex(path.c_str(), kOpenSize, index);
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
  // Faces must be closed before TTF_Quit shuts the library down.
  for (const auto& [style, face] : faces_) {
    if (face.font != nullptr) TTF_CloseFont(face.font);
  }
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
    // Remembering -1 keeps later calls from checking the file and logging again.
    faceIndex_.emplace(style, -1);
    return -1;
  }
  FoundFace found = started_ ? FindJapaneseFace(PathOf(style)) : FoundFace{};
  const int index = found.index;
  // No Japanese face in the file: its first face draws what it can.
  if (found.font == nullptr && index >= 0) found.font = TTF_OpenFontIndex(PathOf(style).c_str(), kOpenSize, index);
  // Recorded at the size it was opened with, so Get can tell whether a resize is needed.
  faces_.emplace(style, Face{found.font, kOpenSize});
  if (index < 0) {
    Log::Errorf("[Render] font '{}' cannot be opened: {}; its texts are not drawn", PathOf(style), TTF_GetError());
  }
  faceIndex_.emplace(style, index);
  return index;
}

TTF_Font* FontSet::Get(FontStyle style, int pixelSize) {
  if (FaceIndex(style) < 0) return nullptr;
  const auto it = faces_.find(style);
  if (it == faces_.end() || it->second.font == nullptr) return nullptr;
  Face& face = it->second;
  if (face.pixelSize != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) {
      Log::Errorf("[Render] font '{}' cannot be set to {} px: {}", PathOf(style), pixelSize, TTF_GetError());
      return nullptr;
    }
    // Updated only after success, so a failed resize is tried again next time.
    face.pixelSize = pixelSize;
  }
  return face.font;
}

}  // namespace engine
