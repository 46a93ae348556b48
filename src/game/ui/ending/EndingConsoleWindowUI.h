#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class ConsoleUI;
class UiSkin;

// The staff roll of the ending scenes: one section of credits at a time in a
// console, fading in over a second and out over a second. A section asked
// for while another shows waits until that one has faded out; only the last
// one asked for is kept. Opening `None` fades the text out and leaves the
// console up, empty: how the scenes clear it between sections.
class EndingConsoleWindowUI : public engine::Component {
 public:
#define ENDING_CONSOLE_STATE_MEMBERS(X) \
  X(None, 0)                            \
  X(ToName, 1)                          \
  X(Name, 2)                            \
  X(ToNone, 3)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, ENDING_CONSOLE_STATE_MEMBERS)
#undef ENDING_CONSOLE_STATE_MEMBERS

#define ENDING_STAFF_ROLL_MEMBERS(X) \
  X(None, 0)                         \
  X(DirectorAndStory, 1)             \
  X(GraphicAndDesign, 2)             \
  X(ProgramAndSoundAndDialog, 3)     \
  X(MysteryDesign, 4)                \
  X(Debug, 5)                        \
  X(JamEdition, 6)                   \
  X(Thankyou, 7)
  BRINDLE_NESTED_NAMED_ENUM(StaffRoll, std::int32_t, ENDING_STAFF_ROLL_MEMBERS)
#undef ENDING_STAFF_ROLL_MEMBERS

  static constexpr float kFadeTime = 1.0f;
  // The longest section: the console needs at least this many lines.
  static constexpr std::size_t kMostLines = 7;

  // The lines of a section: headings as they are, each name after two blanks.
  static std::vector<std::string> ToStringList(StaffRoll roll);

  // Sets up the machine and hides the window; the builder calls it, since a
  // hidden window wakes only when it is first shown.
  void Setup(ConsoleUI& console);
  void Update() override;

  void Open(StaffRoll roll);
  // Fades out and hides, unless a section waits.
  void Close();
  // Hides at once.
  void ForceClose();

  State CurrentState() const { return StateMachine_.CurrentState(); }
  StaffRoll Roll() const { return Roll_; }
  ConsoleUI* Console() const { return Console_.get(); }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateToName();
  void SetupStateName();
  void SetupStateToNone();
  void EnterNone();
  void EnterToName();
  void UpdateToName();
  void EnterToNone();
  void UpdateToNone();
  void SetAlpha(float alpha) const;
  void ShowLogo(bool shown) const;
  void Write(const std::vector<std::string>& lines) const;

  engine::WeakRef<ConsoleUI> Console_;
  Machine StateMachine_;
  StaffRoll Roll_ = StaffRoll::None;
  std::vector<std::string> List_;
  bool IsHoge_ = false;
  Brindle::Utility::GameTimer FadeTimer_{kFadeTime};
};

// The staff roll, hidden, on a canvas of its own in the upper right of the
// screen: seven lines and the maker's logo in a dark console frame. It waits
// for no one and takes no input.
EndingConsoleWindowUI& BuildEndingConsole(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
