#pragma once

#include <vector>

#include "Chord.hpp"
#include "Note.hpp"

namespace synth {

// Parts that follow a chord progression, so that a piece is written as its
// chords, its tune and a few drum lines.

// A bouncing bass: root, fifth and octave in a bar, root and fifth in a half bar.
std::vector<Note> bouncingBass(const std::vector<ChordSpan>& spans);

// One long root per chord.
std::vector<Note> heldBass(const std::vector<ChordSpan>& spans);

// Short chords on the off-beats, each strummed down across its strings.
std::vector<Note> offbeatStrums(const std::vector<ChordSpan>& spans, double bpm);

// Chord tones up and down in eighth notes, from the octave above middle C.
std::vector<Note> eighthArpeggio(const std::vector<ChordSpan>& spans);

}  // namespace synth
