/*
 * Drives a StateMachine through a component that registers enter, update and exit actions for each
 * state and writes down what they receive. Setup runs the registration routines and enters the
 * first state; after that Change runs exit, writes a log line, then runs enter, while the
 * component's Update forwards to the current state's action. The tests compare the journal with
 * the captured log to pin that order, including changes made from inside an action. The remaining
 * tests check that misuse throws.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "game/utility/StateMachine.h"

using Brindle::Utility::StateMachine;
using Brindle::Utility::ToString;

namespace Tests::Flow {

// One list supplies the names and values of the enum and the text ToString prints. Unused is
// deliberately left out of Walker's registration, so tests can ask for a state that exists in the
// enum but not in the machine.
#define STEP_MEMBERS(X) X(None, 0) X(Walk, 1) X(Talk, 2) X(Console, 3) X(Unused, 4)
BRINDLE_NAMED_ENUM(Step, int, STEP_MEMBERS)
#undef STEP_MEMBERS

// The current state points into the machine's own map: a copy would run the
// original's states and dangle once the original is gone.
static_assert(!std::is_copy_constructible_v<StateMachine<Step>>);
static_assert(!std::is_copy_assignable_v<StateMachine<Step>>);

// An owner written the way the game's components are: one private routine per
// state, listed once in Setup; every action writes what it saw to a journal.
class Walker : public engine::Component {
 public:
  using Machine = StateMachine<Step>;

  // Naming the private routines here is allowed because access is checked where the member pointer
  // is formed, not where Setup calls it. Awake runs while the component is being added, so a
  // spawned walker is already in None before any frame is stepped.
  void Awake() override {
    StateMachine_.Setup(
        this, Step::None,
        {&Walker::SetupStateNone, &Walker::SetupStateWalk, &Walker::SetupStateTalk, &Walker::SetupStateConsole});
  }
  void Update() override { StateMachine_.UpdateState(); }

  Machine StateMachine_;
  std::vector<std::string> journal;
  // Belongs to the Walk state: its enter action zeroes it and its update action counts it up, once
  // per frame.
  int walkFrames = 0;
  // Hooks a test sets to change state from inside an action.
  std::function<void()> onTalkEnter = [] {};
  // The default does nothing, so the exit action can call it unchecked; calling an empty
  // std::function would throw std::bad_function_call.
  std::function<void()> onWalkExit = [] {};

 private:
  void Note(const char* what, Step a) { journal.push_back(std::string(what) + " " + ToString(a)); }

  void SetupStateNone() {
    StateMachine_.Add(
        Step::None, [this](Step p) { Note("enter None from", p); }, Machine::EmptyUpdate,
        [this](Step n) { Note("exit None to", n); });
  }
  void SetupStateWalk() {
    StateMachine_.Add(
        Step::Walk,
        [this](Step p) {
          walkFrames = 0;
          Note("enter Walk from", p);
        },
        [this] { ++walkFrames; },
        [this](Step n) {
          // Noted before the hook runs, so anything a nested change writes comes after this entry
          // in the journal.
          Note("exit Walk to", n);
          onWalkExit();
        });
  }
  void SetupStateTalk() {
    StateMachine_.Add(
        Step::Talk,
        [this](Step p) {
          Note("enter Talk from", p);
          onTalkEnter();
        },
        [this] { journal.push_back("update Talk"); }, [this](Step n) { Note("exit Talk to", n); });
  }
  void SetupStateConsole() {
    StateMachine_.Add(
        Step::Console, [this](Step p) { Note("enter Console from", p); }, Machine::EmptyUpdate,
        [this](Step n) { Note("exit Console to", n); });
  }
};

}  // namespace Tests::Flow

namespace {

using Tests::Flow::Step;
using Tests::Flow::Walker;
using Strings = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
 protected:
  Walker& Spawn() { return runtime_.scene().CreateObject("Walker").AddComponent<Walker>(); }
  // Keeps only the machine's own lines, since the capture also holds text from other sources, such
  // as the marker a test appends itself.
  Strings MachineLines() const {
    Strings out;
    for (const auto& line : log_.Lines()) {
      if (line.find("[StateMachine]") != std::string::npos) out.push_back(line);
    }
    return out;
  }

  engine::CoreRuntime runtime_;
  engine::LogCapture log_;
};

TEST_F(StateMachineTest, SetupRegistersEveryStateAndEntersFirstFromItself) {
  // The two frames make the frame prefix of the setup line read F2, which shows that it follows
  // the frame count.
  runtime_.StepFrame();
  runtime_.StepFrame();
  Walker& walker = Spawn();
  EXPECT_EQ(walker.StateMachine_.CurrentState(), Step::None);
  EXPECT_EQ(walker.journal, Strings{"enter None from None"});
  // The log writes an underscore where there is no previous state, although the enter action was
  // given None itself.
  EXPECT_EQ(MachineLines(), Strings{"[F2][StateMachine][Setup][Tests.Flow.Walker][_ -> None]"});
  // Changing to an unregistered state throws, so reaching Console proves that all three were
  // added.
  for (Step s : {Step::Walk, Step::Talk, Step::Console}) walker.StateMachine_.Change(s);
  EXPECT_EQ(walker.StateMachine_.CurrentState(), Step::Console) << "every listed routine registered its state";
}

TEST_F(StateMachineTest, ChangeExitsThenLogsThenEnters) {
  Walker& walker = Spawn();
  runtime_.StepFrame();
  walker.journal.clear();
  // The marker goes into the same log as the machine's lines, which makes the order of the exit
  // action and the change line visible.
  walker.onWalkExit = [this] { log_.Append("exit ran"); };
  walker.StateMachine_.Change(Step::Walk);
  walker.StateMachine_.Change(Step::Talk);
  EXPECT_EQ(walker.journal,
            (Strings{"exit None to Walk", "enter Walk from None", "exit Walk to Talk", "enter Talk from Walk"}));
  EXPECT_EQ(MachineLines().back(), "[F1][StateMachine][Change][Tests.Flow.Walker][Walk -> Talk]");
  const Strings lines = log_.Lines();
  EXPECT_EQ(lines[lines.size() - 2], "exit ran") << "the change is logged after the exit action";
}

TEST_F(StateMachineTest, UpdateStateRunsOnlyTheCurrentStatesAction) {
  Walker& walker = Spawn();
  walker.StateMachine_.Change(Step::Walk);
  runtime_.StepFrame();
  runtime_.StepFrame();
  EXPECT_EQ(walker.walkFrames, 2);
  walker.StateMachine_.Change(Step::Console);
  runtime_.StepFrame();
  EXPECT_EQ(walker.walkFrames, 2);
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateLeavesAndEntersItAgain) {
  Walker& walker = Spawn();
  // Entering Walk and stepping one frame brings the counter to 1, so the later 0 can only come
  // from the enter action running again.
  walker.StateMachine_.Change(Step::Walk);
  runtime_.StepFrame();
  ASSERT_EQ(walker.walkFrames, 1);
  walker.journal.clear();
  walker.StateMachine_.Change(Step::Walk);
  EXPECT_EQ(walker.journal, (Strings{"exit Walk to Walk", "enter Walk from Walk"}));
  EXPECT_EQ(walker.walkFrames, 0) << "state-local data reset by the enter action is reset again";
  EXPECT_EQ(MachineLines().back(), "[F1][StateMachine][Change][Tests.Flow.Walker][Walk -> Walk]");
}

TEST_F(StateMachineTest, ChangeFromInsideAnEnterActionCompletesBothChanges) {
  Walker& walker = Spawn();
  walker.StateMachine_.Change(Step::Walk);
  walker.journal.clear();
  // By the time Talk's enter action runs, Talk is already current and its change is logged. The
  // inner change therefore exits Talk properly, and both log lines appear in the order the changes
  // happened.
  walker.onTalkEnter = [&] { walker.StateMachine_.Change(Step::Console); };
  walker.StateMachine_.Change(Step::Talk);
  EXPECT_EQ(walker.StateMachine_.CurrentState(), Step::Console);
  EXPECT_EQ(walker.journal,
            (Strings{"exit Walk to Talk", "enter Talk from Walk", "exit Talk to Console", "enter Console from Talk"}));
  const Strings lines = MachineLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[lines.size() - 2].find("[Walk -> Talk]"), std::string::npos);
  EXPECT_NE(lines.back().find("[Talk -> Console]"), std::string::npos);
}

TEST_F(StateMachineTest, ThePreviousStateIsReadAfterTheExitActionReturns) {
  Walker& walker = Spawn();
  walker.StateMachine_.Change(Step::Walk);
  walker.journal.clear();
  bool once = true;
  walker.onWalkExit = [&] {
    // The inner change exits Walk a second time and so calls this hook again; the flag stops it
    // from recursing without end. The inner change completes with Talk current, and the outer one
    // then resumes and reports Talk, not Walk, as the state it came from.
    if (std::exchange(once, false)) walker.StateMachine_.Change(Step::Talk);
  };
  walker.StateMachine_.Change(Step::Console);
  EXPECT_EQ(walker.StateMachine_.CurrentState(), Step::Console);
  EXPECT_EQ(walker.journal.back(), "enter Console from Talk");
  EXPECT_NE(MachineLines().back().find("[Talk -> Console]"), std::string::npos);
}

TEST_F(StateMachineTest, AChangeMadeWhileEnteringTheFirstStateNamesItsOwner) {
  // Its first enter action leaves the state at once, while Setup is still running. The owner must
  // already be recorded by then, or the change line could not name it.
  struct Eager : engine::Component {
    using Machine = StateMachine<Step>;
    void Awake() override { machine.Setup(this, Step::None, {&Eager::SetupStateNone, &Eager::SetupStateWalk}); }
    void SetupStateNone() {
      machine.Add(
          Step::None, [this](Step) { machine.Change(Step::Walk); }, Machine::EmptyUpdate, Machine::Empty);
    }
    void SetupStateWalk() { machine.Add(Step::Walk, Machine::Empty, Machine::EmptyUpdate, Machine::Empty); }
    Machine machine;
  };
  runtime_.scene().CreateObject("Eager").AddComponent<Eager>();
  const Strings lines = MachineLines();
  ASSERT_EQ(lines.size(), 2u);
  // Only the end of the type name is compared, because the text before it for a class local to a
  // function is not as plain as a namespace path.
  EXPECT_TRUE(lines[0].find("[Change][") != std::string::npos && lines[0].ends_with("Eager][None -> Walk]"))
      << lines[0];
  EXPECT_TRUE(lines[1].find("[Setup]") != std::string::npos && lines[1].ends_with("Eager][_ -> None]"))
      << "the setup line follows the first enter action: " << lines[1];
}

TEST_F(StateMachineTest, ChangeToAStateNeverAddedFailsAfterTheExitAndKeepsTheState) {
  Walker& walker = Spawn();
  walker.StateMachine_.Change(Step::Walk);
  walker.journal.clear();
  // The target is looked up only after the exit action has run. A caller that catches the error is
  // still in Walk, but with Walk's exit work already done.
  EXPECT_THROW(walker.StateMachine_.Change(Step::Unused), std::logic_error);
  EXPECT_EQ(walker.journal, Strings{"exit Walk to Unused"}) << "exit ran, enter did not run again";
  EXPECT_EQ(walker.StateMachine_.CurrentState(), Step::Walk);
  EXPECT_TRUE(log_.Contains("[StateMachine][Change][Tests.Flow.Walker] state Unused was never added"));
}

TEST(StateMachineMisuseTest, ProgrammingErrorsThrow) {
  using Machine = StateMachine<Step>;
  // Returning the machine by value needs a move constructor, since the assertions above rule out
  // copying.
  const auto registered = [] {
    Machine m;
    m.Add(Step::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
    return m;
  };
  // Each case builds its own machine, so one failure cannot affect the next. Those that call a
  // machine before Setup use one with None registered, which leaves the absent Setup as the only
  // possible cause of the throw.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"duplicate Add", [&] { registered().Add(Step::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty); }},
      {"empty enter", [] { Machine().Add(Step::Walk, nullptr, Machine::EmptyUpdate, Machine::Empty); }},
      {"empty update", [] { Machine().Add(Step::Walk, Machine::Empty, nullptr, Machine::Empty); }},
      {"empty exit", [] { Machine().Add(Step::Walk, Machine::Empty, Machine::EmptyUpdate, nullptr); }},
      {"UpdateState before Setup", [&] { registered().UpdateState(); }},
      {"Change before Setup", [&] { registered().Change(Step::None); }},
      {"CurrentState before Setup", [&] { (void)registered().CurrentState(); }},
  };
  for (const auto& [name, misuse] : cases) EXPECT_THROW(misuse(), std::logic_error) << name;
}

TEST_F(StateMachineTest, SetupWithAFirstStateNeverAddedThrows) {
  // A plain struct serves as owner here, so Setup does not require a component. Its list registers
  // None alone, and asking to start in Walk must fail.
  struct Owner {
    void SetupStateNone() {
      machine.Add(Step::None, StateMachine<Step>::Empty, StateMachine<Step>::EmptyUpdate, StateMachine<Step>::Empty);
    }
    StateMachine<Step> machine;
  } owner;
  EXPECT_THROW(owner.machine.Setup(&owner, Step::Walk, {&Owner::SetupStateNone}), std::logic_error);
}

}  // namespace
