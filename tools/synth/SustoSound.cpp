#include <array>

#include "Brass.hpp"
#include "Effects.hpp"
#include "Reverb.hpp"
#include "SignalOps.hpp"

namespace synth {
namespace {

constexpr double kSeconds = 0.95;
constexpr double kHeldSeconds = 0.6;

struct Voice {
  double midi;
  double cents;        // players are never exactly together...
  double lateSeconds;  // ...in tune or in time
};

// A diminished seventh, the classic chord of alarm, from E3 up.
constexpr std::array<Voice, 5> kVoices{{
    {52.0, -4.0, 0.004},
    {58.0, 3.0, 0.0},
    {61.0, -2.0, 0.007},
    {64.0, 4.0, 0.002},
    {67.0, -3.0, 0.005},
}};

}  // namespace

Signal sustoSound() {
  // The stab holds for a moment, then the whole section sags, shaking.
  Brass section(Brass::Fall{0.2, 0.45, 5.0, 9.0, 0.3});
  Signal out(samplesFor(kSeconds), 0.0);
  for (const Voice& v : kVoices) {
    const Signal note = section.play(midiToHz(v.midi + v.cents / 100.0), kHeldSeconds, 1.0);
    mixInto(out, note, static_cast<std::ptrdiff_t>(samplesFor(v.lateSeconds)), 1.0, Playback::once);
  }
  Signal room = out;
  Reverb reverb(0.7, 0.5);
  runProcess(room, Playback::once, [&reverb](double x) { return reverb.process(x); });
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.2 * room[i];
  removeDc(out, Playback::once);
  fadeEdges(out, 0.001, 0.1);
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
