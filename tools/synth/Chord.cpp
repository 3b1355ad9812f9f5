/*
 * Reads chord symbols into spans on the beat line and places their notes in a chosen octave.
 * parseProgression cuts the text into bars and symbols and hands each symbol to Chord::parse,
 * which keeps only a pitch class and intervals. The octave stays open until voicedFrom or rootFrom
 * is given a lowest key.
 */
#include "Chord.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "NotePattern.hpp"

namespace synth {
namespace {

// The remainder of a negative number is negative in C++, so 12 is added before the second modulo:
// -7 gives 5.
int pitchClassOf(int midi) { return ((midi % 12) + 12) % 12; }

std::vector<int> intervalsOf(std::string_view quality) {
  if (quality.empty()) return {0, 4, 7};
  if (quality == "m") return {0, 3, 7};
  if (quality == "7") return {0, 4, 7, 10};
  throw std::invalid_argument("unknown chord quality \"" + std::string(quality) + "\"");
}

}  // namespace

Chord Chord::parse(std::string_view symbol) {
  if (symbol.empty()) throw std::invalid_argument("empty chord symbol");
  std::size_t rootLength = 1;
  if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) rootLength = 2;
  // The 4 only completes a note name for midiOf; pitchClassOf drops the octave again.
  const std::string rootName = std::string(symbol.substr(0, rootLength)) + "4";
  return {pitchClassOf(midiOf(rootName)), intervalsOf(symbol.substr(rootLength))};
}

std::vector<int> Chord::voicedFrom(int lowestMidi) const {
  std::vector<int> notes;
  for (int interval : intervals) {
    const int pitchClass = pitchClassOf(rootPitchClass + interval);
    // G7 from 60 has pitch classes 7, 11, 2 and 5, which become 67, 71, 62 and 65, hence the sort
    // below.
    notes.push_back(lowestMidi + pitchClassOf(pitchClass - lowestMidi));
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

int Chord::rootFrom(int lowestMidi) const {
  return lowestMidi + pitchClassOf(rootPitchClass - lowestMidi);
}

std::vector<ChordSpan> parseProgression(std::string_view bars, double startBeat,
                                        double beatsPerBar) {
  std::vector<ChordSpan> spans;
  std::istringstream barStream{std::string(bars)};
  std::string bar;
  double barStart = startBeat;
  // Empty text gives no spans and a '|' as the very last character adds no bar, but a bar of
  // spaces alone throws.
  while (std::getline(barStream, bar, '|')) {
    std::istringstream symbolStream(bar);
    std::vector<std::string> symbols;
    for (std::string symbol; symbolStream >> symbol;) symbols.push_back(symbol);
    if (symbols.empty()) throw std::invalid_argument("empty bar in chord progression");
    // With four beats to the bar, "Dm G" gives two beats each, G starting two beats in.
    const double each = beatsPerBar / static_cast<double>(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      spans.push_back({barStart + each * static_cast<double>(i), each, Chord::parse(symbols[i])});
    }
    barStart += beatsPerBar;
  }
  return spans;
}

}  // namespace synth
