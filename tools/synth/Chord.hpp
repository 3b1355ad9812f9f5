#pragma once

#include <string_view>
#include <vector>

namespace synth {

// A chord by its root and the intervals above it, in semitones.
struct Chord {
  int rootPitchClass = 0;  // 0 = C
  std::vector<int> intervals{0, 4, 7};

  // A root with nothing after it (major), "m" (minor) or "7": "C", "Am", "G7". Throws
  // std::invalid_argument otherwise.
  static Chord parse(std::string_view symbol);

  // The chord's pitch classes placed in the octave from `lowestMidi` up, lowest first.
  std::vector<int> voicedFrom(int lowestMidi) const;

  // The root placed in the octave from `lowestMidi` up.
  int rootFrom(int lowestMidi) const;
};

// A chord held from `beat` for `beats`.
struct ChordSpan {
  double beat = 0.0;
  double beats = 4.0;
  Chord chord;
};

// Bars separated by '|', each holding one or more chord symbols that share the
// bar equally: "C | Am | Dm G | C".
std::vector<ChordSpan> parseProgression(std::string_view bars, double startBeat,
                                        double beatsPerBar);

}  // namespace synth
