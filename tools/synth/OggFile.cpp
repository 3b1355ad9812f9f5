#include "OggFile.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace synth {
namespace {

// Quality 0.4 (about 70 kbit/s for stereo, much less for mono): sea, engine and a
// small band lose nothing a phone speaker or earbuds would let through, and a looped
// sound's seam stays as smooth as the wave around it.
constexpr float kQuality = 0.4f;
constexpr int kSerialNumber = 0x41697252;
constexpr int kBlock = 1024;
// Longer than half of Vorbis's short block (256 samples here), over which an attack smears.
constexpr std::size_t kLeadIn = 192;

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns libvorbis's encoder state for one file.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kQuality) != 0)
      throw std::runtime_error("libvorbis refused the encoder settings");
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  std::vector<std::uint8_t> encode(const Signal& sound, Playback playback) {
    Signal s(playback == Playback::once ? kLeadIn : 0, 0.0);
    s.insert(s.end(), sound.begin(), sound.end());
    writeHeaders();
    for (std::size_t at = 0; at < s.size(); at += kBlock) {
      const std::size_t count = std::min<std::size_t>(kBlock, s.size() - at);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i)
        buffer[0][i] = static_cast<float>(std::clamp(s[at + i], -1.0, 1.0));
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      drain();
    }
    vorbis_analysis_wrote(&dsp_, 0);  // the end of the signal
    drain();
    return std::move(out_);
  }

 private:
  void writeHeaders() {
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own, as the format asks.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out_, page);
  }

  void drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) appendPage(out_, page);
      }
    }
    ogg_page page;
    if (dsp_.eofflag != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out_, page);
    }
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::vector<std::uint8_t> out_;
};

}  // namespace

std::vector<std::uint8_t> encodeOgg(const Signal& s, Playback playback) { return Encoder().encode(s, playback); }

}  // namespace synth
