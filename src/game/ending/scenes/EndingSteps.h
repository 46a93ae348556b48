#pragma once
#include <utility>
#include <vector>

#include "game/ending/scenes/EndingStage.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

// The three kinds of step the ending scenes are made of, registered on a
// scene's own machine: a timed wait, a talk that moves on when its window
// closes, and a white fade that moves on when it ends. `enter` runs first.
namespace App::scripts::Ending::EndingSteps {

template <class State>
using Machine = Brindle::Utility::StateMachine<State>;

template <class State>
void AddNothing(Machine<State>& machine, State state) {
  machine.Add(state, Machine<State>::Empty, Machine<State>::EmptyUpdate, Machine<State>::Empty);
}

// The timer keeps the limit it was made with; entering the state restarts it.
template <class State>
void AddWait(Machine<State>& machine, State state, Brindle::Utility::GameTimer& timer, State next,
             typename Machine<State>::Action enter = Machine<State>::Empty,
             typename Machine<State>::Action exit = Machine<State>::Empty) {
  machine.Add(
      state,
      [&timer, enter = std::move(enter)](State prev) {
        timer.ResetTimer();
        enter(prev);
      },
      [&machine, &timer, next] {
        if (timer.UpdateTimer(1.0f)) machine.Change(next);
      },
      std::move(exit));
}

struct TalkLines {
  TalkLines(Define::TextID speaker, std::vector<Define::TextID> said, float secondsAPage = EndingStage::kPageTime,
            std::vector<std::string> nameArgs = {})
      : name(speaker), lines(std::move(said)), pageTime(secondsAPage), args(std::move(nameArgs)) {}

  Define::TextID name;
  std::vector<Define::TextID> lines;
  float pageTime;
  std::vector<std::string> args;
};

template <class State>
void AddTalk(Machine<State>& machine, State state, TalkLines talk, State next,
             typename Machine<State>::Action enter = Machine<State>::Empty,
             typename Machine<State>::Action afterOpen = Machine<State>::Empty) {
  machine.Add(
      state,
      [&machine, talk = std::move(talk), next, enter = std::move(enter), afterOpen = std::move(afterOpen)](State prev) {
        enter(prev);
        EndingStage::Talk(
            talk.name, talk.lines, [&machine, next] { machine.Change(next); }, talk.pageTime, talk.args);
        afterOpen(prev);
      },
      Machine<State>::EmptyUpdate, Machine<State>::Empty);
}

// Covering fades in to white; uncovering ones fade out from it.
enum class Fade { ToWhite, FromWhite };

template <class State>
void AddFade(Machine<State>& machine, State state, Fade fade, float time, State next,
             typename Machine<State>::Action enter = Machine<State>::Empty) {
  machine.Add(
      state,
      [&machine, fade, time, next, enter = std::move(enter)](State prev) {
        enter(prev);
        auto onEnd = [&machine, next] { machine.Change(next); };
        if (fade == Fade::ToWhite) {
          EndingStage::FadeIn(time, onEnd);
        } else {
          EndingStage::FadeOut(time, onEnd);
        }
      },
      Machine<State>::EmptyUpdate, Machine<State>::Empty);
}

}  // namespace App::scripts::Ending::EndingSteps
