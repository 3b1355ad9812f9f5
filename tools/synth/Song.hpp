#pragma once

#include <memory>
#include <vector>

#include "Instrument.hpp"
#include "Note.hpp"
#include "Signal.hpp"

namespace synth {

// One instrument's line in a piece, with its place in the mix.
struct Part {
  std::unique_ptr<Instrument> instrument;
  std::vector<Note> notes;
  double gainDb = 0.0;
  double reverbSend = 0.0;  // share of the part sent to the room
  double held = 1.0;        // share of each note's length it is held (under 1 detaches notes)
};

struct Song {
  double bpm = 120.0;
  int bars = 8;
  int beatsPerBar = 4;
  std::vector<Part> parts;
};

// Mixes a piece's parts, adds the room, and masters it to a -3 dBFS peak. A
// looped piece is exactly its bars long and joins end to start: notes and
// echoes running past the end come back in at its start.
Signal renderSong(Song& song, Playback playback);

}  // namespace synth
