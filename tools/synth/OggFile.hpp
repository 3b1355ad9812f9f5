#pragma once

#include <cstdint>
#include <vector>

#include "Signal.hpp"

namespace synth {

// An Ogg Vorbis file of one channel at kSampleRate, encoded by libvorbis at a fixed
// quality and stream serial number, so the bytes depend on the signal alone. The
// final page's granule position is the signal's exact length, which decoders use to
// drop the codec's padding: a looped sound still ends on its last sample. A sound
// played once gets a few milliseconds of silence ahead of it, where the codec's
// smearing of its attack lands, so that it still starts from silence without a click.
std::vector<std::uint8_t> encodeOgg(const Signal& s, Playback playback);

}  // namespace synth
