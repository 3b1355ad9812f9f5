#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/FormatArg.hpp"
#include "platform/app/FormatItem.hpp"

namespace plat {

// A composite format (see formatComposite) read once, for text rebuilt every frame:
// formatting it gives exactly what formatComposite gives for the same format and
// arguments, without reading the format again. The format is viewed, not copied:
// give it a string literal.
class CompositeFormat {
 public:
  explicit CompositeFormat(std::string_view format);

  // Writes the text into out (its previous contents replaced), reusing its capacity.
  void formatInto(std::string& out, std::initializer_list<FormatArg> args) const;

 private:
  struct Piece {
    std::string_view text;                           // literal text, or the item as written
    std::optional<format_detail::FormatItem> item;  // for an item that can be read
    bool isItem = false;
    // For an item that only pads an integer with zeros (the clock's): the digits, so
    // that printing it skips reading its format string again.
    std::optional<std::size_t> zeroPadding;
  };
  std::vector<Piece> pieces_;
  // When the format is only literal text and integers padded to a set number of digits
  // (the clock's), its text whenever every number fits its digits is this text with the
  // digits written over the slots: copied whole, then the digits put in place, with no
  // append per piece.
  struct DigitSlot {
    std::size_t at = 0;
    std::size_t digits = 0;
    std::size_t argument = 0;
    std::uint64_t bound = 1;  // 10 to the power of digits
  };
  bool fixedLength_ = false;
  std::string fixedText_;
  std::vector<DigitSlot> slots_;

  bool writeFixedLength(std::string& out, std::initializer_list<FormatArg> args) const;
};

}  // namespace plat
