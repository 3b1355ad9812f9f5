/*
 * Assembles a 16-bar song whose parts are lists of notes on one beat line. The opening progression
 * feeds the held bass and the bells, the theme progression feeds the bouncing bass and the strums,
 * and the closing chord is written out by hand. With four beats to a bar, the section beats, the
 * progression lengths and the repeat counts depend on one another, so moving a section means
 * changing them together.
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

// Four bars of bells to open, eight of the tune with the band, then a
// cadence that lands on C and rings out through the last bar.
constexpr const char* kOpening = "C | F | C | G";
// Ten bars from beat 16 end at beat 56, where the closing chord takes over.
constexpr const char* kTheme = "C | G | Am | Em | F | C | Dm | G | F | G";

// The tune enters at beat 8, and its last C6 sounds from beat 57 to 60.6, past the end of bar 15.
constexpr const char* kTune =
    // bars 3-4: a call over the bells
    "G5:1.5 A5:0.5 G5:1 E5:1 | D5:3 -:1 |"
    // bars 5-8
    "G5:1 E5:1 C6:1.5 B5:0.5 | D6:1 B5:1 G5:2 |"
    "A5:1 C6:1 E6:1.5 D6:0.5 | B5:2 G5:1 B5:1 |"
    // bars 9-12
    "A5:1 C6:1 F6:1.5 E6:0.5 | E6:1 D6:0.5 C6:0.5 G5:2 |"
    "F5:0.5 A5:0.5 D6:1 C6:1 A5:1 | B5:1 D6:1 G5:1 B5:1 |"
    // bars 13-15: the cadence
    "C6:1.5 A5:0.5 F5:1 A5:1 | D6:1.5 B5:0.5 G5:1 F5:1 | E5:0.5 G5:0.5 C6:3.6";

constexpr int kBars = 16;
constexpr double kThemeBeat = 16.0;  // bar 5
constexpr double kFinalBeat = 56.0;  // bar 15
// The last chord is let ring into the closing fade rather than damped.
constexpr double kRingBeats = 7.0;

}  // namespace

Song menuIntro() {
  const std::vector<ChordSpan> opening = parseProgression(kOpening, 0.0, 4.0);
  const std::vector<ChordSpan> theme = parseProgression(kTheme, kThemeBeat, 4.0);

  std::vector<Note> bass = heldBass(opening);
  const std::vector<Note> bouncing = bouncingBass(theme);
  bass.insert(bass.end(), bouncing.begin(), bouncing.end());
  // The closing bass note rings from beat 56 to 63, one beat short of the song's end at 64.
  bass.push_back({kFinalBeat, kRingBeats, 48.0, 0.8});

  std::vector<Note> strums = offbeatStrums(theme, kMenuBpm);
  // These four start together and are held, unlike the short off-beat chords that offbeatStrums
  // makes.
  for (const char* tone : {"C4", "E4", "G4", "C5"}) {
    strums.push_back({kFinalBeat, kRingBeats, static_cast<double>(midiOf(tone)), 0.7});
  }

  std::vector<Note> bells = eighthArpeggio(opening);
  // The rest of one beat brings the bells in at beat 57, together with the tune's last C6.
  const std::vector<Note> sparkle = parsePattern("-:1 C6+E6+G6:3@0.7", kFinalBeat);
  bells.insert(bells.end(), sparkle.begin(), sparkle.end());

  // Eight one-beat repeats fill beats 8 to 16 softly, then forty louder ones run to beat 56.
  std::vector<Note> hats = repeatPattern("x:0.5@0.35 x:0.5@0.6", 8.0, 8, 1.0);
  const std::vector<Note> groove = repeatPattern("x:0.5@0.45 x:0.5@0.8", kThemeBeat, 40, 1.0);
  hats.insert(hats.end(), groove.begin(), groove.end());

  // Kicks fall 0, 2 and 3.5 beats into each of the ten theme bars, with one more added on the
  // closing chord.
  std::vector<Note> kicks = repeatPattern("x:2 x:1.5 x:0.5", kThemeBeat, 10, 4.0);
  kicks.push_back({kFinalBeat, 1.0, 60.0, 0.7});

  Song song;
  song.bpm = kMenuBpm;
  song.bars = kBars;
  song.parts.push_back({std::make_unique<SoftLead>(), parsePattern(kTune, 8.0), 0.0, 0.3, 0.92});
  song.parts.push_back({std::make_unique<Glockenspiel>(), bells, -8.0, 0.4});
  song.parts.push_back({chordGuitar(), strums, -5.5, 0.25});
  song.parts.push_back({bassGuitar(), bass, -3.0, 0.0});
  song.parts.push_back({std::make_unique<KickDrum>(201), kicks, -3.0, 0.05});
  song.parts.push_back({std::make_unique<SnareDrum>(202),
                        repeatPattern("-:1 x:2 x:1", kThemeBeat, 10, 4.0), -4.0, 0.2});
  song.parts.push_back({std::make_unique<HiHat>(203, 0.022, 7000.0), hats, -8.0, 0.1});
  // The longer decay turns the hat into a cymbal: 2.5 s of sound in place of 0.11 s.
  song.parts.push_back(
      {std::make_unique<HiHat>(204, 0.5, 4000.0), parsePattern("x:4@0.8", kFinalBeat), -13.0, 0.3});
  return song;
}

}  // namespace synth
