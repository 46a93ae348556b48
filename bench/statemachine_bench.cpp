// What a state change and a per-frame step of StateMachine cost beside the
// hand-written alternative: a switch on the state calling std::function
// actions. Every Change also formats and writes its debug log line.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/FrameClock.h"
#include "engine/core/Service.h"
#include "game/utility/StateMachine.h"

namespace {

enum class Mode { None, Walk, Talk, Console };

constexpr Brindle::Utility::EnumName<Mode> kModeNames[] = {
    {Mode::None, "None"}, {Mode::Walk, "Walk"}, {Mode::Talk, "Talk"}, {Mode::Console, "Console"}};
[[maybe_unused]] std::span<const Brindle::Utility::EnumName<Mode>> EnumNames(Mode) { return kModeNames; }

struct Owner {
  using Machine = Brindle::Utility::StateMachine<Mode>;

  // Setup receives one function per Mode in the enum's order, and each function registers the
  // actions of its own state through machine.Add.
  Owner() {
    machine.Setup(this, Mode::None,
                  {&Owner::SetupStateNone, &Owner::SetupStateWalk, &Owner::SetupStateTalk, &Owner::SetupStateConsole});
  }
  void SetupStateNone() { machine.Add(Mode::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty); }
  void SetupStateWalk() { Add(Mode::Walk); }
  void SetupStateTalk() { Add(Mode::Talk); }
  void SetupStateConsole() { Add(Mode::Console); }
  // The actions capture this, so an Owner has to stay where it was built: a copied or moved one
  // would go on counting in the old object.
  void Add(Mode mode) {
    machine.Add(
        mode, [this](Mode) { ++entered; }, [this] { ++frames; }, [this](Mode) { ++left; });
  }

  Machine machine;
  long entered = 0, frames = 0, left = 0;
};

// The same owner written by hand.
struct BareOwner {
  BareOwner() {
    // One slot per Mode, so the bound and the array sizes follow the enum. None counts here as
    // well, whereas Owner gives it empty actions.
    for (int i = 0; i < 4; ++i) {
      enter[i] = [this](Mode) { ++entered; };
      update[i] = [this] { ++frames; };
      exit[i] = [this](Mode) { ++left; };
    }
  }
  // Maps a Mode to its index in the action arrays. The switch covers every enumerator, so the last
  // return serves only a value outside the enum.
  static int Slot(Mode mode) {
    switch (mode) {
      case Mode::None:
        return 0;
      case Mode::Walk:
        return 1;
      case Mode::Talk:
        return 2;
      case Mode::Console:
        return 3;
    }
    return 0;
  }
  // The exit action runs while current still holds the old state and is told the next one; the
  // enter action runs once current is new and is told the previous one. From None, Change(Walk)
  // calls exit[0](Walk), then enter[1](None).
  void Change(Mode next) {
    exit[Slot(current)](next);
    const Mode prev = current;
    current = next;
    enter[Slot(next)](prev);
  }
  void Update() { update[Slot(current)](); }

  Mode current = Mode::None;
  std::function<void(Mode)> enter[4], exit[4];
  std::function<void()> update[4];
  long entered = 0, frames = 0, left = 0;
};

// The clock comes before the scope that refers to it. Members are destroyed in reverse order, so
// the scope ends while its clock still exists.
class FrameClockScope {
 public:
  engine::FrameClock clock;
  engine::ServiceScope<engine::FrameClock> scope{clock};
};

void BM_StateMachineChange(benchmark::State& state) {
  FrameClockScope frame;
  Owner owner;
  for (auto _ : state) {
    // Alternating two states makes each call a real transition: None to Walk the first time, Talk
    // to Walk afterwards. An iteration holds two changes, hence the factor 2 in the item count.
    owner.machine.Change(Mode::Walk);
    owner.machine.Change(Mode::Talk);
  }
  benchmark::DoNotOptimize(owner.entered);
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_StateMachineChange);

void BM_BareSwitchChange(benchmark::State& state) {
  BareOwner owner;
  for (auto _ : state) {
    owner.Change(Mode::Walk);
    owner.Change(Mode::Talk);
    // Acts as a compiler barrier, so the counter writes of separate iterations cannot be folded
    // into one.
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(owner.entered);
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_BareSwitchChange);

void BM_StateMachineUpdateState(benchmark::State& state) {
  FrameClockScope frame;
  Owner owner;
  // None has an empty update, so the machine has to leave it before the loop for each step to run
  // the action that counts frames.
  owner.machine.Change(Mode::Walk);
  for (auto _ : state) {
    owner.machine.UpdateState();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(owner.frames);
}
BENCHMARK(BM_StateMachineUpdateState);

void BM_BareSwitchUpdate(benchmark::State& state) {
  BareOwner owner;
  owner.Change(Mode::Walk);
  for (auto _ : state) {
    owner.Update();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(owner.frames);
}
BENCHMARK(BM_BareSwitchUpdate);

}  // namespace

BENCHMARK_MAIN();
