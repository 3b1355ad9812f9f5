#pragma once

#include <string_view>
#include <vector>

#include "Note.hpp"

namespace synth {

// Parses a line of music written as space-separated steps PITCH:BEATS, one
// after the other from startBeat. PITCH is a note name with octave ("C5",
// "F#4", "Bb3"), several joined by '+' for a chord ("C4+E4+G4"), '-' for a
// rest or 'x' for an unpitched hit (drums). An optional "@0.7" sets the
// velocity. '|' marks bars for the reader and is skipped. Throws
// std::invalid_argument on anything else, naming the step.
std::vector<Note> parsePattern(std::string_view text, double startBeat);

// The same pattern laid down `times` times, every `beatsApart` beats.
std::vector<Note> repeatPattern(std::string_view text, double startBeat, int times,
                                double beatsApart);

// The MIDI number of a note name such as "C4" (60) or "Bb3".
int midiOf(std::string_view name);

}  // namespace synth
