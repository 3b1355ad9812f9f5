/*
 * Makes the band's two plucked-string voices, each call handing the caller a new instrument with
 * its own tone.
 */
#include "Band.hpp"

#include "PluckedString.hpp"

namespace synth {

std::unique_ptr<Instrument> chordGuitar() {
  return std::make_unique<PluckedString>(PluckedString::Tone{0.18, 0.7, 0.35, 3200.0, 0.06});
}

std::unique_ptr<Instrument> bassGuitar() {
  return std::make_unique<PluckedString>(PluckedString::Tone{0.22, 1.3, 0.45, 1300.0, 0.05});
}

}  // namespace synth
