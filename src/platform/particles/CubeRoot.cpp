#include "platform/particles/CubeRoot.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {
constexpr double kCbrt2 = 1.2599210498948731648;     // 2^(1/3)
constexpr double kSqrCbrt2 = 1.5874010519681994748;  // 2^(2/3)
// 2^(e mod 3 / 3) for e mod 3 in -2..2, as C's remainder leaves it.
constexpr double kThirdPowers[5] = {1.0 / kSqrCbrt2, 1.0 / kCbrt2, 1.0, kCbrt2, kSqrCbrt2};
constexpr std::uint32_t kExponentMask = 0x7f800000u;
constexpr int kMantissaBits = 23;
constexpr std::uint32_t kHalfExponent = 126u;  // biased exponent of [0.5, 1)
}  // namespace

float cubeRoot(float x) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const auto biased = static_cast<int>(bits >> kMantissaBits);  // the sign bit makes it 256 or more
  if (biased == 0 || biased >= 255) return std::cbrt(x);
  // x = xm * 2^xe with xm in [0.5, 1).
  const int xe = biased - static_cast<int>(kHalfExponent);
  bits = (bits & ~kExponentMask) | (kHalfExponent << kMantissaBits);
  float xm = 0.0f;
  std::memcpy(&xm, &bits, sizeof xm);
  // A quadratic start and one Halley step, in the precisions the library uses.
  const float u = static_cast<float>(0.492659620528969547 + (0.697570460207922770 - 0.191502161678719066 * xm) * xm);
  const float t2 = u * u * u;
  const auto ym = static_cast<float>(u * (t2 + 2.0 * xm) / (2.0 * t2 + xm) * kThirdPowers[2 + xe % 3]);
  // ym * 2^(xe / 3): ym is normal and so is the result, so only the exponent moves.
  std::uint32_t out = 0;
  std::memcpy(&out, &ym, sizeof out);
  out += static_cast<std::uint32_t>(xe / 3) << kMantissaBits;
  float root = 0.0f;
  std::memcpy(&root, &out, sizeof root);
  return root;
}

}  // namespace plat
