/*
 * Defines a float colour and constexpr operations that return a new colour and leave the original
 * alone.
 */
#pragma once

#include <cstdint>

namespace paint {

// A straight (not premultiplied) colour, every channel 0 to 1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // Takes red from the top byte of the 24 bits, then green, then blue: 0xff8000 gives 1, about
  // 0.502 and 0.
  static constexpr Rgba hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Darker below 1, lighter towards white above 1.
  constexpr Rgba shaded(float amount) const {
    if (amount <= 1) return {r * amount, g * amount, b * amount, a};
    // The part above 1 is the share of the way to white: a channel of 0.5 shaded by 1.2 becomes
    // 0.6.
    const float t = amount - 1;
    return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
  }
  constexpr Rgba premultiplied() const { return {r * a, g * a, b * a, a}; }
};

// Blends alpha along with the colour. t is not clamped, so values outside 0 to 1 run past the two
// ends.
constexpr Rgba mix(const Rgba& from, const Rgba& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

namespace colours {
inline constexpr Rgba white = Rgba::hex(0xffffff);
inline constexpr Rgba clear = Rgba::hex(0x000000, 0);
}  // namespace colours

}  // namespace paint
