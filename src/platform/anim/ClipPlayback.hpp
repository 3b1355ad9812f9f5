#pragma once

#include <algorithm>

#include "platform/anim/AnimationClip.hpp"

namespace plat {

// Where a playing clip is: its time, its speed, whether it still plays. Advancing
// reports the stretch of clip time it covered, and forEachEventDue walks the events
// of that stretch, so that each event fires exactly once per pass through the clip,
// whatever the frame lengths: an event exactly at the end fires when the end is
// reached, one a frame jumps over fires in that frame, and a looping clip fires its
// events once per loop, also for loops that a single long frame runs through.
class ClipPlayback {
 public:
  // A long frame over a very short looping clip fires at most this many passes.
  static constexpr int kMaxPassesPerAdvance = 1000;

  struct Step {
    double from = 0.0;      // clip time before the advance
    double distance = 0.0;  // clip time covered, loops unrolled
    bool fromPassStart = false;  // `from` is the start of a pass: events at 0 are due
  };

  void start();
  void stop();
  bool playing() const { return playing_; }

  // Negative speeds hold the clip still, as 0 does.
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  double time() const { return time_; }
  // Jumps without firing the events passed over; a loop's time is brought into its
  // length, and 0 makes the events at the start due again.
  void setTime(const AnimationClip& clip, double t);
  double normalizedTime(const AnimationClip& clip) const;
  void setNormalizedTime(const AnimationClip& clip, double n) { setTime(clip, n * clip.length); }
  // The time to pose the clip at: the end for a clip held there.
  double sampleTime(const AnimationClip& clip) const { return std::min(time_, static_cast<double>(clip.length)); }

  // Advances a playing clip by deltaTime seconds at its speed; a Once clip that
  // reaches its end stops there.
  Step advance(const AnimationClip& clip, double deltaTime);

  // Calls fire(event) for every event the step passed, in order, until fire returns
  // false (the handler changed the playback). Returns false when it was stopped so.
  template <typename Fire>
  static bool forEachEventDue(const AnimationClip& clip, const Step& step, Fire&& fire) {
    const double length = clip.length;
    double from = step.from;
    double remaining = step.distance;
    bool atStart = step.fromPassStart;
    for (int pass = 0; pass < kMaxPassesPerAdvance; ++pass) {
      const double to = from + remaining;
      const bool wraps = clip.wrapMode == WrapMode::Loop && length > 0.0 && to >= length;
      const double end = std::min(to, length);
      for (const AnimationEvent& e : clip.events) {
        if (e.time > end) break;
        const bool due = e.time > from || (atStart && e.time >= from);
        if (due && !fire(e)) return false;
      }
      if (!wraps) return true;
      remaining = to - length;
      from = 0.0;
      atStart = true;
    }
    return true;
  }

 private:
  double time_ = 0.0;
  float speed_ = 1.0f;
  bool playing_ = false;
  bool atPassStart_ = true;
};

}  // namespace plat
