#pragma once
#include <cstdint>

namespace engine {

// Simulated frame time. The frame loop ticks it once per game step, with the
// fixed step in a window and headless alike, so a game plays the same at any
// display rate; everything in the game reads time from here and never from the
// system clock.
class FrameClock {
 public:
  // The length of one game step: 1/60 s of real time.
  static constexpr float kStep = 1.0f / 60.0f;

  void Tick(double realSeconds);

  // Scaled, and capped at maxDeltaTime so a long stall does not teleport movers.
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float maxDeltaTime() const { return maxDeltaTime_; }
  void setMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  std::uint64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  float maxDeltaTime_ = 1.0f / 3.0f;
};

// Shorthands for the running clock.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
std::uint64_t frameCount();
float timeScale();
void setTimeScale(float scale);
}  // namespace Time

}  // namespace engine
