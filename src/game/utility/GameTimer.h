#pragma once

namespace Brindle::Utility {

// A countdown advanced by scaled frame time. Rates are not clamped: past the
// limit TimeRate exceeds 1 and ElapsedTime (the time still to run) turns
// negative. With a limit of 0 the timer is up at once and its rates divide by
// zero, so callers do not read them then.
class GameTimer {
 public:
  explicit GameTimer(float limitTime = 0.0f) : _limit(limitTime) {}

  // Adds this frame's deltaTime × timeScale; true once the limit is reached.
  bool UpdateTimer(float timeScale = 1.0f);
  bool IsTimeUp() const { return _time >= _limit; }
  float TimeRate() const { return _time / _limit; }
  float InverseTimeRate() const { return 1.0f - _time / _limit; }
  float ElapsedTime() const { return _limit - _time; }

  void ResetTimer() { _time = 0.0f; }
  void ResetTimer(float limit) {
    _limit = limit;
    _time = 0.0f;
  }
  // Keeps the overshoot, so a repeating timer does not drift.
  void ResetTimerForLoop() { _time -= _limit; }

 private:
  float _time = 0.0f;
  float _limit;
};

}  // namespace Brindle::Utility
