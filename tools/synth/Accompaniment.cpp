/*
 * Turns chord spans into note lists for the backing: two kinds of bass, off-beat strums and an
 * arpeggio. Each function works through the spans on its own and keeps nothing between calls; an
 * empty list gives no notes. Times and lengths are in beats, so tempo matters in the strums alone,
 * where a delay in seconds has to be converted.
 */
#include "Accompaniment.hpp"

#include <cmath>

namespace synth {
namespace {

// Ranges the parts keep to: a bass a small speaker can still suggest, and
// chords that sit under the tune.
constexpr int kLowestBass = 40;      // E2
constexpr int kLowestChord = 55;     // G3
constexpr int kLowestArpeggio = 72;  // C5
constexpr double kStrumSeconds = 0.009;

}  // namespace

std::vector<Note> bouncingBass(const std::vector<ChordSpan>& spans) {
  std::vector<Note> notes;
  for (const ChordSpan& span : spans) {
    const double root = span.chord.rootFrom(kLowestBass);
    const double b = span.beat;
    // Written for four beats: a longer span keeps the same four notes and then rests. Root, fifth
    // and octave are 0, 7 and 12 semitones up.
    if (span.beats >= 4.0) {
      notes.push_back({b, 1.4, root, 1.0});
      notes.push_back({b + 1.5, 0.45, root + 7, 0.7});
      notes.push_back({b + 2.0, 0.9, root + 12, 0.85});
      notes.push_back({b + 3.0, 0.9, root + 7, 0.75});
    } else {
      // Fills two beats, the last note ending at b + 1.9; a span shorter than that would run into
      // the next chord.
      notes.push_back({b, 0.9, root, 1.0});
      notes.push_back({b + 1.0, 0.9, root + 7, 0.75});
    }
  }
  return notes;
}

std::vector<Note> heldBass(const std::vector<ChordSpan>& spans) {
  std::vector<Note> notes;
  for (const ChordSpan& span : spans) {
    // Holding 0.95 of the span leaves a small gap, so that a repeated root is heard as a new note:
    // 4 beats sound for 3.8.
    notes.push_back(
        {span.beat, span.beats * 0.95, static_cast<double>(span.chord.rootFrom(kLowestBass)), 0.9});
  }
  return notes;
}

std::vector<Note> offbeatStrums(const std::vector<ChordSpan>& spans, double bpm) {
  // Keeps the strum equally quick at any tempo: at 120 bpm, 0.009 seconds is 0.018 beats between
  // strings.
  const double strumBeats = kStrumSeconds * bpm / 60.0;
  std::vector<Note> notes;
  for (const ChordSpan& span : spans) {
    const std::vector<int> voicing = span.chord.voicedFrom(kLowestChord);
    // Strums fall halfway through each beat: a span of 4 gets them at 0.5, 1.5, 2.5 and 3.5.
    for (double offbeat = 0.5; offbeat < span.beats; offbeat += 1.0) {
      for (std::size_t s = 0; s < voicing.size(); ++s) {
        // Later strings are softer, 0.85, 0.77, 0.69 and so on, like a hand losing force.
        const double velocity = 0.85 - 0.08 * static_cast<double>(s);
        notes.push_back({span.beat + offbeat + strumBeats * static_cast<double>(s), 0.3,
                         static_cast<double>(voicing[s]), velocity});
      }
    }
  }
  return notes;
}

std::vector<Note> eighthArpeggio(const std::vector<ChordSpan>& spans) {
  std::vector<Note> notes;
  for (const ChordSpan& span : spans) {
    std::vector<int> tones = span.chord.voicedFrom(kLowestArpeggio);
    // Puts the lowest tone an octave up on top. The voicing must not be empty, as front() is read
    // here.
    tones.push_back(tones.front() + 12);
    // Up to the top and back down again, without repeating the turning points.
    std::vector<int> path = tones;
    // Starts below the top and stops above the bottom, since the path begins again there. Tones 0
    // 1 2 3 become 0 1 2 3 2 1.
    for (std::size_t i = tones.size() - 1; i-- > 1;) path.push_back(tones[i]);
    // Two steps to a beat, rounded so that a span just under a whole number keeps its last step.
    const int steps = static_cast<int>(std::lround(span.beats * 2.0));
    for (int i = 0; i < steps; ++i) {
      const double velocity = i % 2 == 0 ? 0.9 : 0.65;
      // The remainder loops the path, which starts again from the bottom with each chord: eight
      // steps over six entries play 0 1 2 3 2 1 0 1.
      notes.push_back({span.beat + 0.5 * i, 0.5,
                       static_cast<double>(path[static_cast<std::size_t>(i) % path.size()]),
                       velocity});
    }
  }
  return notes;
}

}  // namespace synth
