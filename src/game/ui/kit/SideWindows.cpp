#include "game/ui/kit/SideWindows.h"

#include <array>
#include <cstddef>

namespace App::scripts::UI {
namespace {

// In SideWindow order. Flip a window's row in the change that builds it: its
// tutorial pages then show, and the pause menu's caption of their tutorial
// (Pause_Tutorial03 in content/texts/ja.txt) names the window too.
constexpr std::array<bool, 2> kBuilt{
    false,  // MemoPad
    true,   // ItemWindow
};

}  // namespace

bool IsBuilt(SideWindow window) {
  const auto row = static_cast<std::size_t>(window);
  return row < kBuilt.size() && kBuilt[row];
}

}  // namespace App::scripts::UI
