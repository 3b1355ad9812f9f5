/*
 * Encodes a canvas as PNG, with zlib doing the compression and the checksums. writePng() divides
 * the colours by alpha, spreads edge colours into clear pixels and rounds to bytes, then filters
 * and deflates the rows and wraps the result in chunks. The spreading comes after the division and
 * before the rounding, because it averages straight float colours and knows a clear pixel by its
 * alpha of 0.
 */
#include "raster/PngFile.hpp"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace paint {
namespace {

// The number of spreading passes, and so the reach of the fringe in pixels, diagonal steps
// included.
constexpr int kFringeWidth = 3;

// Pixels with colour no longer multiplied by alpha, row after row: pixel (x, y) sits at y * width
// + x.
struct Straight {
  std::vector<std::array<float, 4>> pixels;
  int width;
  int height;
};

Straight unpremultiply(const Canvas& canvas) {
  Straight out{{}, canvas.width(), canvas.height()};
  out.pixels.reserve(static_cast<std::size_t>(out.width * out.height));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const Rgba& p = canvas.at(x, y);
      // Alpha of up to half a byte step counts as clear. This also keeps the division below away
      // from zero.
      if (p.a <= 0.5f / 255.0f) {
        out.pixels.push_back({0, 0, 0, 0});
      } else {
        out.pixels.push_back({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
      }
    }
  }
  return out;
}

// Each pass gives every clear pixel the mean colour of its coloured neighbours.
void extendEdgeColours(Straight& image) {
  std::vector<bool> coloured(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) coloured[i] = image.pixels[i][3] > 0;
  for (int pass = 0; pass < kFringeWidth; ++pass) {
    // A pass reads the old arrays and writes to copies, so a pixel filled now feeds its neighbours
    // in the next pass at the earliest. Writing in place would smear colour along the scan
    // direction within one pass.
    std::vector<bool> next = coloured;
    std::vector<std::array<float, 4>> result = image.pixels;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * image.width + x);
        if (coloured[i]) continue;
        std::array<float, 3> sum{};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            const std::size_t n = static_cast<std::size_t>(ny * image.width + nx);
            if (!coloured[n]) continue;
            for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += image.pixels[n][static_cast<std::size_t>(c)];
            ++count;
          }
        }
        if (count == 0) continue;
        // Alpha stays 0, so the pixel remains invisible; it is the flag in `next` that makes it a
        // colour source for later passes.
        result[i] = {sum[0] / static_cast<float>(count), sum[1] / static_cast<float>(count), sum[2] / static_cast<float>(count), 0};
        next[i] = true;
      }
    }
    image.pixels = std::move(result);
    coloured = std::move(next);
  }
}

// Clamps before scaling, so out-of-range values cannot wrap round in the byte: 1.3 gives 255, and
// 0.5 becomes 127.5, which rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length field counts the body alone, while the checksum covers type and body, hence the start
// of the type is remembered in typeAt.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& body) {
  putBigEndian(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  const auto crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour closest to left + up - upLeft. With 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and up wins. Ties go to left, then up; a PNG decoder uses the same
// order, so changing it would corrupt the picture.
int paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Each row with the PNG filter that leaves the smallest differences (the usual
// heuristic: it packs within a few percent of trying every filter).
std::vector<std::uint8_t> filterRows(const std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
  const std::size_t stride = static_cast<std::size_t>(width * channels);
  std::vector<std::uint8_t> out;
  out.reserve((stride + 1) * static_cast<std::size_t>(height));
  // Stands in for the row above the first one, which PNG takes as zeros.
  const std::vector<std::uint8_t> zeros(stride, 0);
  std::vector<std::uint8_t> candidate(stride);
  std::vector<std::uint8_t> best(stride);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* up = y > 0 ? row - stride : zeros.data();
    long bestCost = -1;
    std::uint8_t bestFilter = 0;
    for (std::uint8_t filter = 0; filter < 5; ++filter) {
      long cost = 0;
      for (std::size_t i = 0; i < stride; ++i) {
        // One whole pixel back, so that a channel is compared with the same channel; before the
        // first pixel the value counts as 0.
        const int left = i >= static_cast<std::size_t>(channels) ? row[i - static_cast<std::size_t>(channels)] : 0;
        const int upLeft = i >= static_cast<std::size_t>(channels) ? up[i - static_cast<std::size_t>(channels)] : 0;
        int predicted = 0;
        switch (filter) {
          case 1: predicted = left; break;
          case 2: predicted = up[i]; break;
          case 3: predicted = (left + up[i]) / 2; break;
          case 4: predicted = paeth(left, up[i], upLeft); break;
          default: break;
        }
        // The difference wraps modulo 256 and the decoder's addition wraps back: 3 - 5 is stored
        // as 254. The cost reads that byte as signed, so it adds 2 rather than 254.
        candidate[i] = static_cast<std::uint8_t>(row[i] - predicted);
        cost += std::abs(static_cast<int>(static_cast<std::int8_t>(candidate[i])));
      }
      // A negative bestCost means no filter has been tried for this row yet. On equal cost the
      // lower filter number stays.
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        bestFilter = filter;
        // Swapping keeps the winning row without a copy; what lands in `candidate` is overwritten
        // by the next filter.
        best.swap(candidate);
      }
    }
    out.push_back(bestFilter);
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

// zlib at its strongest setting, on one buffer: the same bytes on every run.
std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& data) {
  // compress2() needs room for the worst case and then replaces `size` with the length it really
  // wrote.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> out(size);
  // Valid zlib output has at least a header, so an empty result can stand for failure; writePng()
  // tests for it.
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
  out.resize(size);
  return out;
}

}  // namespace

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
  Straight image = unpremultiply(canvas);
  extendEdgeColours(image);
  bool opaque = true;
  // Judged after rounding, as the file would store it: an alpha of 0.999 becomes 255 and still
  // counts as opaque.
  for (const auto& p : image.pixels) opaque = opaque && toByte(p[3]) == 255;
  // A picture without any see-through pixel is stored without its alpha channel.
  const int channels = opaque ? 3 : 4;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * static_cast<std::size_t>(channels));
  for (const auto& p : image.pixels) {
    for (int c = 0; c < channels; ++c) bytes.push_back(toByte(p[static_cast<std::size_t>(c)]));
  }
  const std::vector<std::uint8_t> packed = deflate(filterRows(bytes, image.width, image.height, channels));
  if (packed.empty()) return false;

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  // 8 bits a channel, truecolour (with alpha when there is any), default compression,
  // filtering and no interlacing.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
  // IHDR must be the first chunk and IEND the last, with the pixel data between them.
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace paint
