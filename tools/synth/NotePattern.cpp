/*
 * Turns a line of text into timed notes. parsePattern cuts the text at whitespace and bars and
 * hands each piece to appendStep, which adds one note per pitch and moves a running beat on by the
 * step's length. Where a step lands thus depends on all the steps before it, and one bad step ends
 * the parse with an exception.
 */
#include "NotePattern.hpp"

#include <cctype>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int kHitMidi = 60;

std::invalid_argument badStep(std::string_view step, std::string_view why) {
  return std::invalid_argument("note pattern step \"" + std::string(step) +
                               "\": " + std::string(why));
}

double numberOf(std::string_view text, std::string_view step) {
  if (text.empty()) throw badStep(step, "missing number");
  std::size_t used = 0;
  double value = 0.0;
  try {
    value = std::stod(std::string(text), &used);
  } catch (const std::exception&) {
    throw badStep(step, "not a number");
  }
  // stod stops at the first character it can't use: "1.5x" leaves used at 3 of 4 and is refused.
  // Writing the test as !(value > 0.0) refuses NaN as well as zero and negatives.
  if (used != text.size() || !(value > 0.0)) throw badStep(step, "not a positive number");
  return value;
}

// Keeps empty pieces, so "C4+" gives "C4" and "", and midiOf then refuses the empty one. The
// pieces are views into text.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void appendStep(std::string_view step, double& beat, std::vector<Note>& notes) {
  const std::size_t colon = step.find(':');
  if (colon == std::string_view::npos) throw badStep(step, "expected PITCH:BEATS");
  const std::string_view pitches = step.substr(0, colon);
  std::string_view length = step.substr(colon + 1);
  double velocity = 1.0;
  if (const std::size_t at = length.find('@'); at != std::string_view::npos) {
    velocity = numberOf(length.substr(at + 1), step);
    length = length.substr(0, at);
  }
  const double beats = numberOf(length, step);
  if (pitches != "-") {
    for (std::string_view pitch : split(pitches, '+')) {
      int midi = kHitMidi;
      if (pitch != "x") {
        try {
          midi = midiOf(pitch);
        } catch (const std::invalid_argument&) {
          throw badStep(step, "unknown pitch");
        }
      }
      notes.push_back({beat, beats, static_cast<double>(midi), velocity});
    }
  }
  // Moves once per step, after the whole chord: "C4+E4:2" at beat 4 puts both notes at 4 and the
  // next step at 6. A rest moves it too.
  beat += beats;
}

}  // namespace

int midiOf(std::string_view name) {
  static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("bad note name");
  int semitone = kLetterSemitones[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // The size test comes first, so "C#" is refused before its missing octave is read. Only one
  // octave digit fits: "C10" is refused.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
    throw std::invalid_argument("bad note name");
  }
  const int octave = name[at] - '0';
  // "Bb3" is 12 * 4 + 10 = 58.
  return 12 * (octave + 1) + semitone;
}

std::vector<Note> parsePattern(std::string_view text, double startBeat) {
  std::vector<Note> notes;
  double beat = startBeat;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '|') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
           text[end] != '|')
      ++end;
    appendStep(text.substr(at, end - at), beat, notes);
    at = end;
  }
  return notes;
}

std::vector<Note> repeatPattern(std::string_view text, double startBeat, int times,
                                double beatsApart) {
  std::vector<Note> notes;
  for (int i = 0; i < times; ++i) {
    // Each copy is placed from startBeat, not from the end of the last one, so copies overlap if
    // the pattern is longer than beatsApart.
    const std::vector<Note> once = parsePattern(text, startBeat + i * beatsApart);
    notes.insert(notes.end(), once.begin(), once.end());
  }
  return notes;
}

}  // namespace synth
