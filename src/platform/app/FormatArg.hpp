#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

// One argument of a composite format: an integer of any width or a piece of
// text. Text is viewed, not copied, so an argument lives no longer than the
// call it is passed to.
class FormatArg {
 public:
  // Implicit, so that arguments are written inline: {min, sec, name}.
  // Characters and booleans are left out on purpose: printing a char as its
  // code or a bool as 0/1 is never what a caller meant.
  template <class Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char> &&
             !std::is_same_v<Integer, wchar_t> && !std::is_same_v<Integer, char8_t> &&
             !std::is_same_v<Integer, char16_t> && !std::is_same_v<Integer, char32_t>)
  FormatArg(Integer value) : negative_(isNegative(value)), magnitude_(magnitudeOf(value)) {}

  FormatArg(std::string_view text) : isText_(true), text_(text) {}
  FormatArg(const std::string& text) : isText_(true), text_(text) {}
  // A null pointer reads as empty text, as a null argument does in .NET.
  FormatArg(const char* text)
      : isText_(true), text_(text ? std::string_view(text) : std::string_view()) {}

  bool isText() const { return isText_; }
  std::string_view text() const { return text_; }
  bool negative() const { return negative_; }
  std::uint64_t magnitude() const { return magnitude_; }

 private:
  template <class Integer>
  static bool isNegative(Integer value) {
    if constexpr (std::is_signed_v<Integer>)
      return value < 0;
    else
      return false;
  }

  template <class Integer>
  static std::uint64_t magnitudeOf(Integer value) {
    // Negating in unsigned arithmetic keeps the most negative value exact.
    const auto wide = static_cast<std::uint64_t>(value);
    return isNegative(value) ? 0 - wide : wide;
  }

  bool isText_ = false;
  bool negative_ = false;
  std::uint64_t magnitude_ = 0;
  std::string_view text_;
};

}  // namespace plat
