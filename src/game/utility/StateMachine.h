#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SetupStateAttribute.h"

namespace Brindle::Utility {

namespace state_machine_detail {
void LogSetup(const std::string& owner, const std::string& first);
void LogChange(const std::string& owner, const std::string& prev, const std::string& next);
// Misuse of a machine is a programming error: logged, then thrown as
// std::logic_error (the game never catches it; tests do).
[[noreturn]] void Fail(const std::string& owner, std::string_view operation, const std::string& problem);
}  // namespace state_machine_detail

// An enumeration-keyed state machine with enter, per-frame and exit actions.
// T needs a names table (EnumNames.h): the log lines print member names.
//
// Registration: an owner writes one private routine per state, named
// SetupState + the member name, each calling Add with all three actions
// side by side, and lists the routines once in its Setup call:
//
//   void Awake() override {
//     StateMachine_.Setup(this, State::None,
//                         {&GameModeManager::SetupStateNone, &GameModeManager::SetupStateWalk});
//   }
//   void SetupStateWalk() {
//     StateMachine_.Add(State::Walk, [this](State) { ... }, [this] { ... }, Machine::Empty);
//   }
//
// C++ cannot scan an owner for marked routines, so the list stands in for the
// marker (see SetupStateAttribute). Taking the addresses inside the owner keeps
// the routines private; one left out of the list shows at the first Change to
// its state, which fails as "never added".
//
// Errors: registering a state twice, an empty action, a change to a state
// never added and any use before Setup are programming errors; they throw
// std::logic_error. A failed Change has already run the old state's exit
// action and leaves the current state as it was.
template <class T>
requires NamedEnum<T>
class StateMachine {
 public:
  using Action = std::function<void(T)>;
  using UpdateAction = std::function<void()>;

  // For phases a state does nothing in.
  static void Empty(T) {}
  static void EmptyUpdate() {}

  class State {
   public:
    State(T state, Action enter, UpdateAction update, Action exit)
        : _state(state), _enter(std::move(enter)), _update(std::move(update)), _exit(std::move(exit)) {}

    T StateValue() const { return _state; }
    void Enter(T prev) const { _enter(prev); }
    void Update() const { _update(); }
    void Exit(T next) const { _exit(next); }

   private:
    T _state;
    Action _enter;
    UpdateAction _update;
    Action _exit;
  };

  StateMachine() = default;
  // The current state points into the machine's own map: a copy would point
  // into the original's. Moving keeps the map's nodes and so stays sound.
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  StateMachine(StateMachine&&) noexcept = default;
  StateMachine& operator=(StateMachine&&) noexcept = default;

  void Add(T t, Action enter, UpdateAction update, Action exit) {
    if (!enter || !update || !exit) Fail("Add", "state " + ToString(t) + " was given an empty action");
    if (_stateDict.contains(t)) Fail("Add", "state " + ToString(t) + " is already registered");
    _stateDict.emplace(t, State(t, std::move(enter), std::move(update), std::move(exit)));
  }

  template <class Owner>
  void Setup(
      Owner* owner, T first,
      std::initializer_list<std::type_identity_t<Assets::Brindle::Utility::SetupStateAttribute<Owner>>> setupStates) {
    // Named first, so that a Change made by first's enter action logs its owner.
    _instanceName = engine::DottedTypeName(typeid(*owner));
    for (auto routine : setupStates) (owner->*routine)();
    _currentState = &Find(first, "Setup");
    _currentState->Enter(first);
    state_machine_detail::LogSetup(_instanceName, ToString(first));
  }

  void UpdateState() { Current("UpdateState").Update(); }

  void Change(T next) {
    Current("Change").Exit(next);
    const T prev = _currentState->StateValue();  // after exit: it may have changed state itself
    _currentState = &Find(next, "Change");
    state_machine_detail::LogChange(_instanceName, ToString(prev), ToString(next));
    _currentState->Enter(prev);
  }

  T CurrentState() const { return Current("CurrentState").StateValue(); }

 private:
  const State& Current(std::string_view operation) const {
    if (_currentState == nullptr) Fail(operation, "the machine has not been set up");
    return *_currentState;
  }

  const State& Find(T t, std::string_view operation) const {
    const auto it = _stateDict.find(t);
    if (it == _stateDict.end()) Fail(operation, "state " + ToString(t) + " was never added");
    return it->second;
  }

  [[noreturn]] void Fail(std::string_view operation, const std::string& problem) const {
    state_machine_detail::Fail(_instanceName, operation, problem);
  }

  std::map<T, State> _stateDict;
  const State* _currentState = nullptr;
  std::string _instanceName;
};

}  // namespace Brindle::Utility
