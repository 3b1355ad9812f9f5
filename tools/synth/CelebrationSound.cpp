/*
 * Mixes brass, bells and a cymbal into one dry buffer by their start times, then adds a
 * reverberated copy and masters the sum. The three instruments go through the same play helper,
 * which renders a hit and places it at its sample offset.
 */
#include "Brass.hpp"
#include "Effects.hpp"
#include "Glockenspiel.hpp"
#include "HiHat.hpp"
#include "Reverb.hpp"
#include "SignalOps.hpp"

namespace synth {
namespace {

// The long chord starts at 0.30 and is let go at 0.92, which leaves about half a second for its
// release and the room.
constexpr double kSeconds = 1.45;

struct Hit {
  double atSeconds;
  double midi;
  double heldSeconds;
  double velocity;
};

// Ta-ta-ta-taaa up a C major chord, the last note harmonised.
constexpr Hit kFanfare[] = {
    {0.00, 67.0, 0.08, 0.8}, {0.10, 72.0, 0.08, 0.85}, {0.20, 76.0, 0.08, 0.9},
    {0.30, 79.0, 0.62, 1.0}, {0.30, 76.0, 0.62, 0.7},  {0.30, 72.0, 0.62, 0.65},
};
// Bells run up over the long note.
constexpr Hit kSparkle[] = {
    {0.30, 84.0, 1.0, 0.7},
    {0.36, 88.0, 1.0, 0.65},
    {0.42, 91.0, 1.0, 0.6},
    {0.48, 96.0, 1.0, 0.55},
};

void play(Instrument& instrument, const Hit& hit, double gain, Signal& out) {
  const Signal note = instrument.play(midiToHz(hit.midi), hit.heldSeconds, hit.velocity);
  mixInto(out, note, static_cast<std::ptrdiff_t>(samplesFor(hit.atSeconds)), gain, Playback::once);
}

}  // namespace

Signal celebrationSound() {
  Signal out(samplesFor(kSeconds), 0.0);
  Brass trumpets;
  for (const Hit& hit : kFanfare) play(trumpets, hit, 1.0, out);
  Glockenspiel bells;
  for (const Hit& hit : kSparkle) play(bells, hit, 0.35, out);
  HiHat cymbal(0xC0FFEE, 0.3, 5000.0);
  // HiHat ignores pitch and held time, so only the start, on the long chord, and the velocity
  // count in this hit.
  play(cymbal, {0.30, 60.0, 1.0, 1.0}, 0.25, out);

  Signal room = out;
  Reverb reverb(0.78, 0.4);
  runProcess(room, Playback::once, [&reverb](double x) { return reverb.process(x); });
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.25 * room[i];
  removeDc(out, Playback::once);
  fadeEdges(out, 0.001, 0.25);
  // The peak is set last because the reverb, the DC removal and the fades can each change it.
  normalizePeak(out, kPeakDb);
  return out;
}

}  // namespace synth
