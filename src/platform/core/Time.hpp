#pragma once

#include <cstdint>

namespace plat {

// The game clock. Scaled time follows the global time scale (0 freezes the game);
// real time does not. During a fixed step deltaTime() is the fixed step.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long stall (a debugger, a phone waking up) is not replayed as many steps.
  static constexpr float kMaximumDeltaTime = 0.1f;

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  double realtimeSinceStartup() const { return realtime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Starts a frame that lasted realSeconds.
  void beginFrame(double realSeconds);
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double realtime_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace plat
