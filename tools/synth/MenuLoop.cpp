/*
 * Assembles a 16-bar song that fills beats 0 to 64 with the band playing from the first bar to the
 * last. One chord list drives both strums and bass, and the second half of the tune also supplies
 * the bells, so an edit to either carries through to those parts.
 */
#include "Accompaniment.hpp"
#include "Band.hpp"
#include "Glockenspiel.hpp"
#include "HiHat.hpp"
#include "KickDrum.hpp"
#include "NotePattern.hpp"
#include "Pieces.hpp"
#include "SnareDrum.hpp"
#include "SoftLead.hpp"

namespace synth {
namespace {

// Sixteen bars in C major: an eight-bar tune, an answer that climbs, and a
// last bar on G7 that leads straight back to the first.
constexpr const char* kChords =
    "C | Am | F | G | C | Am | Dm G | C |"
    "F | G | Em | Am | Dm | G | F G | C G7";

// The lengths add up to four beats in each bar, which puts bar 9, where the answer begins, on beat
// 32.
constexpr const char* kTune =
    "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 G5:1 | A5:1 E5:0.5 C5:0.5 E5:1.5 -:0.5 |"
    "F5:0.5 A5:0.5 C6:1 A5:0.5 F5:0.5 A5:1 | G5:1.5 F5:0.5 E5:1 D5:1 |"
    "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 B5:0.5 G5:0.5 | A5:1.5 G5:0.5 E5:1 C5:1 |"
    "D5:0.5 F5:0.5 A5:1 B5:0.5 A5:0.5 G5:1 | C6:2 -:1 A5:0.5 B5:0.5 |"
    "C6:1.5 A5:0.5 F5:1 A5:1 | B5:1.5 G5:0.5 D5:1 G5:1 |"
    "E5:0.5 G5:0.5 B5:1 G5:0.5 E5:0.5 B5:1 | C6:1.5 B5:0.5 A5:2 |"
    "F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F5:1 | G5:0.5 B5:0.5 D6:1 B5:0.5 G5:0.5 D5:1 |"
    "A5:1 C6:1 B5:1 D6:1 | C6:1.5 -:0.5 G5:0.5 F5:0.5 E5:0.5 D5:0.5";

constexpr int kBars = 16;

}  // namespace

Song menuLoop() {
  const std::vector<ChordSpan> chords = parseProgression(kChords, 0.0, 4.0);
  const std::vector<Note> tune = parsePattern(kTune, 0.0);
  // The answer's bells double the tune an octave up for a lift.
  std::vector<Note> bells;
  for (const Note& n : tune) {
    // The pickup notes at beats 31 and 31.5 belong to bar 8 and so stay without bells.
    if (n.beat >= 32.0) bells.push_back({n.beat, n.beats, n.midi + 12, n.velocity * 0.8});
  }
  // One bar fewer than the song leaves beats 60 to 64 to the fill; a full count would lay both
  // over each other.
  std::vector<Note> snare = repeatPattern("-:1 x:2 x:1", 0.0, kBars - 1, 4.0);
  // After a hit at beat 61, four eighths from beat 62 grow from 0.55 to 0.85 and lead into the
  // repeat.
  const std::vector<Note> fill =
      parsePattern("-:1 x:1 x:0.5@0.55 x:0.5@0.65 x:0.5@0.75 x:0.5@0.85", 60.0);
  snare.insert(snare.end(), fill.begin(), fill.end());

  Song song;
  song.bpm = kMenuBpm;
  song.bars = kBars;
  song.parts.push_back({std::make_unique<SoftLead>(), tune, 0.0, 0.3, 0.92});
  song.parts.push_back({std::make_unique<Glockenspiel>(), bells, -13.0, 0.4});
  song.parts.push_back({chordGuitar(), offbeatStrums(chords, kMenuBpm), -5.5, 0.25});
  song.parts.push_back({bassGuitar(), bouncingBass(chords), -3.0, 0.0});
  song.parts.push_back({std::make_unique<KickDrum>(101),
                        repeatPattern("x:2 x:1.5 x:0.5", 0.0, kBars, 4.0), -3.0, 0.05});
  song.parts.push_back({std::make_unique<SnareDrum>(102), snare, -4.0, 0.2});
  // The pattern is one beat long, so 64 repeats are needed, with the louder hit on each off-beat.
  song.parts.push_back({std::make_unique<HiHat>(103, 0.022, 7000.0),
                        repeatPattern("x:0.5@0.45 x:0.5@0.8", 0.0, kBars * 4, 1.0), -8.0, 0.1});
  return song;
}

}  // namespace synth
