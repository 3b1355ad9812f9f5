/*
 * Renders each note with its part's instrument and mixes it into a dry signal and, scaled, into a
 * reverb send. The room then runs once over the whole send, before the sum is mastered.
 */
#include "Song.hpp"

#include <cmath>

#include "Reverb.hpp"
#include "SignalOps.hpp"

namespace synth {
namespace {

constexpr double kEndingFadeSeconds = 0.4;

}  // namespace

Signal renderSong(Song& song, Playback playback) {
  const double secondsPerBeat = 60.0 / song.bpm;
  const std::size_t length = samplesFor(song.bars * song.beatsPerBar * secondsPerBeat);
  Signal dry(length, 0.0);
  Signal send(length, 0.0);
  for (Part& part : song.parts) {
    const double gain = dbToGain(part.gainDb);
    for (const Note& note : part.notes) {
      const Signal sound = part.instrument->play(
          midiToHz(note.midi), note.beats * secondsPerBeat * part.held, note.velocity);
      // At 120 bpm, beat 3 starts at sample 33075.
      const auto at =
          static_cast<std::ptrdiff_t>(std::lround(note.beat * secondsPerBeat * kSampleRate));
      mixInto(dry, sound, at, gain, playback);
      if (part.reverbSend > 0.0) mixInto(send, sound, at, gain * part.reverbSend, playback);
    }
  }

  Reverb room(0.8, 0.4);
  runProcess(send, playback, [&room](double x) { return room.process(x); });
  for (std::size_t i = 0; i < length; ++i) dry[i] += send[i];

  removeDc(dry, playback);
  // A loop gets no fades, which would leave a dip at its seam.
  if (playback == Playback::once) fadeEdges(dry, 0.002, kEndingFadeSeconds);
  // Comes last, since the steps before it change the peak.
  normalizePeak(dry, kPeakDb);
  return dry;
}

}  // namespace synth
