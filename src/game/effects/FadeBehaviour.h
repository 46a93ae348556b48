#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace App::scripts::System {

// What the screen overlay and the letterbox bars share: a colour that fades in
// (the picture goes to it), is held, or fades away (the picture comes back),
// reporting the end of each fade after the state has changed, so that the
// callback may start the next fade at once. A fade started while another runs
// restarts from the new state's entry and drops the earlier callback.
//
// The derived manager supplies the overlay: how to find, show, hide and colour
// it, and what a fade-out shows before its first step.
template <class Derived>
class FadeBehaviour : public Assets::Brindle::Utility::SingletonComponent<Derived> {
 public:
  enum class State { None = 0, FadeIn = 1, FadeOut = 2, Screen = 3 };
  friend std::span<const Brindle::Utility::EnumName<State>> EnumNames(State) { return kStateNames; }

  using Callback = std::function<void()>;

  void Awake() override {
    BindOverlay();
    StateMachine_.Setup(this, State::None,
                        {&FadeBehaviour::SetupStateNone, &FadeBehaviour::SetupStateFadeIn,
                         &FadeBehaviour::SetupStateFadeOut, &FadeBehaviour::SetupStateScreen});
  }
  void Update() override { StateMachine_.UpdateState(); }

  void FadeIn(float time, Callback onEnd, engine::Color color) { Begin(State::FadeIn, time, std::move(onEnd), color); }
  void FadeOut(float time, Callback onEnd, engine::Color color) {
    Begin(State::FadeOut, time, std::move(onEnd), color);
  }
  // Half the time in, half out; fully covered at the midpoint.
  void Flash(float time, Callback onEnd, engine::Color color) {
    SetColor(color);
    FadeIn(
        time / 2.0f, [this, time, color, onEnd = std::move(onEnd)] { FadeOut(time / 2.0f, onEnd, color); }, color);
  }
  // Takes effect at the next state entry or fade step.
  void SetColor(engine::Color color) { Color_ = color; }

  engine::Color GetColor() const { return Color_; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

 protected:
  engine::Color Color_ = engine::Color::Black();

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  static constexpr Brindle::Utility::EnumName<State> kStateNames[] = {
      {State::None, "None"}, {State::FadeIn, "FadeIn"}, {State::FadeOut, "FadeOut"}, {State::Screen, "Screen"}};

  // Finds the authored overlay; runs before the first state is entered.
  virtual void BindOverlay() = 0;
  virtual void ShowOverlay(bool shown) = 0;
  virtual void PaintOverlay(engine::Color color) = 0;
  virtual void EnterFadeOut() = 0;

  void Begin(State state, float time, Callback onEnd, engine::Color color) {
    Color_ = color;
    Timer_.ResetTimer(time);
    beganFrame_ = engine::Time::frameCount();
    OnEnd_ = onEnd ? std::move(onEnd) : Callback([] {});
    StateMachine_.Change(state);
  }

  // The ratio is not clamped: the last step of a fade may overshoot slightly,
  // and the end state's entry then sets the final look.
  void StepFade(State end, bool rising) {
    // The frame a fade is asked for shows where it starts.
    if (beganFrame_ == engine::Time::frameCount()) return;
    const bool isEnd = Timer_.UpdateTimer(1.0f);
    const float ratio = Ratio();
    PaintOverlay(Color_.WithAlpha(rising ? ratio : 1.0f - ratio));
    if (!isEnd) return;
    StateMachine_.Change(end);
    const Callback onEnd = OnEnd_;  // it may start the next fade, which replaces OnEnd_
    onEnd();
  }

  float Ratio() const {
    const float rate = Timer_.TimeRate();
    // A fade of no length is over at once; its timer's rate divides by zero.
    return std::isfinite(rate) ? rate : 1.0f;
  }

  void SetupStateNone() {
    StateMachine_.Add(
        State::None, [this](State) { ShowOverlay(false); }, Machine::EmptyUpdate, Machine::Empty);
  }
  void SetupStateFadeIn() {
    StateMachine_.Add(
        State::FadeIn, [this](State) { ShowOverlay(true); }, [this] { StepFade(State::Screen, true); }, Machine::Empty);
  }
  void SetupStateFadeOut() {
    StateMachine_.Add(
        State::FadeOut, [this](State) { EnterFadeOut(); }, [this] { StepFade(State::None, false); }, Machine::Empty);
  }
  void SetupStateScreen() {
    StateMachine_.Add(
        State::Screen,
        [this](State) {
          PaintOverlay(Color_);
          ShowOverlay(true);
        },
        Machine::EmptyUpdate, Machine::Empty);
  }

  Machine StateMachine_;
  Brindle::Utility::GameTimer Timer_{1.0f};
  std::uint64_t beganFrame_ = ~std::uint64_t{0};
  Callback OnEnd_ = [] {};
};

}  // namespace App::scripts::System
