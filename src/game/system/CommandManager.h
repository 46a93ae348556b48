#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/system/Flag.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::System {

// The console commands of the game: how each is written on screen, which the
// player has learned, and the flag that records it in the save data. The
// console's judge asks it whether a typed line is a command at all and
// teaches the command on success; the command lists show what is learned.
// Built with the game scene, so it starts with nothing learned until Load.
class CommandManager : public Assets::Brindle::Utility::SingletonComponent<CommandManager> {
 public:
  // A command's on-screen text is its member name with blanks for "_" and
  // the player's name for "Player"; its learned flag is "COMMAND_" + name.
#define COMMAND_MEMBERS(X) \
  X(NONE, 0)               \
  X(DEL_ROCK, 1)           \
  X(ADD_TALK, 2)           \
  X(CHG_SIGN, 3)           \
  X(CHG_ROAD, 4)           \
  X(ADD_DOOR, 5)           \
  X(MOV_TREE, 6)           \
  X(STP_TREE, 7)           \
  X(ADD_ROAD, 8)           \
  X(CHG_TALK, 9)           \
  X(STP_DOOR, 10)          \
  X(MOV_SIGN, 11)          \
  X(ADD_STEP, 12)          \
  X(DEL_BUGY, 13)          \
  X(ADD_Player, 14)        \
  X(DEL_Player, 15)
  BRINDLE_NESTED_NAMED_ENUM(Command, std::int32_t, COMMAND_MEMBERS)
#undef COMMAND_MEMBERS

  // What the command list shows for a command not learned yet.
  static constexpr std::string_view kUnknown = "??? ????";

  struct Pair {
    Command Command_ = Command::NONE;
    std::int32_t Count_ = 0;  // sort key of the command list
    bool IsCommand_ = false;  // learned
    std::string Str_;         // the on-screen text
    // The on-screen text once learned, else kUnknown.
    std::string Str() const { return IsCommand_ ? Str_ : std::string(kUnknown); }
  };

  // Takes the player's name now: renaming the player later does not change
  // the texts of this registry.
  CommandManager();

  static std::string DisplayText(Command command, std::string_view playerName);
  static Define::Flag LearnedFlag(Command command);

  // Whether `c` is exactly (case included) the text of a command, learned or not.
  bool IsExistCommand(std::string_view c) const;
  // The learned flag of the command written `command`; None for no command.
  Define::Flag ToEnum(std::string_view command) const;
  // Teaches the command written `command`: reports it, stores its flag in
  // the save data and marks it learned. Texts that are no command and
  // commands already learned are ignored.
  void Set(std::string_view command);
  // Marks ADD followed by the name learned, in memory only.
  void SetAddPlayer();
  // Marks learned every command whose flag the save data holds, except the
  // two player commands. Never unlearns.
  void Load();
  // The command list's 14 lines: the commands in list order, then ADD and the
  // name once that is learned, else DEL and the name.
  std::vector<std::string> GetList() const;

  const std::vector<Pair>& List() const { return List_; }

 private:
  Pair* Find(std::string_view command);
  const Pair* Find(std::string_view command) const;

  std::vector<Pair> List_;
  std::size_t AddPlayer_ = 0;  // index into List_
  std::size_t DelPlayer_ = 0;
};

}  // namespace App::scripts::System
