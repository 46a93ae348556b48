// Member names as the logs print them and the sound files are named.
#include <array>

#include "game/sound/SoundManager.h"

namespace Brindle::SoundManager::Scripts {

namespace {

template <class E>
using Entry = Brindle::Utility::EnumName<E>;
using BGM = SoundManager::BGM;
using SE = SoundManager::SE;

// EntryOf uses a member's value as its position in a list built in table order, so the rows must
// follow the values without gaps: Game is 1 and stands second.
constexpr std::array<Entry<BGM>, 4> kBgm{{
    {BGM::Opening, "Opening"},
    {BGM::Game, "Game"},
    {BGM::SoloEnd, "SoloEnd"},
    {BGM::RepairEnd, "RepairEnd"},
}};

// The same order rule holds here, from Button at 0 to NoCommand at 10; a new member needs its row
// at the position of its value.
constexpr std::array<Entry<SE>, 11> kSe{{
    {SE::Button, "Button"},
    {SE::Click, "Click"},
    {SE::Solve, "Solve"},
    {SE::CommandDel, "CommandDel"},
    {SE::CommandAdd, "CommandAdd"},
    {SE::CommandStp, "CommandStp"},
    {SE::CommandChg, "CommandChg"},
    {SE::CommandMov, "CommandMov"},
    {SE::Door, "Door"},
    {SE::MakeBug, "MakeBug"},
    {SE::NoCommand, "NoCommand"},
}};

}  // namespace

// The unnamed argument only selects the overload by its type. The span stays valid because the
// table has static storage.
std::span<const Entry<BGM>> EnumNames(BGM) { return kBgm; }
std::span<const Entry<SE>> EnumNames(SE) { return kSe; }

}  // namespace Brindle::SoundManager::Scripts
