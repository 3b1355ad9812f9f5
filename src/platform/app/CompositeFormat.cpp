#include "platform/app/CompositeFormat.hpp"

#include <cstring>

namespace plat {

namespace {
// Beyond this many digits a bound on the number no longer fits in 64 bits.
constexpr std::size_t kMostFixedDigits = 19;

// Writes value's digits ending just before end; the zeros before them are already there.
// Worked out digit by digit: a table of digit pairs took fewer instructions, but the
// clock writes once a frame, when such a table has left the cache.
void writeDigits(char* end, std::uint64_t value) {
  for (; value != 0; value /= 10) *--end = static_cast<char>('0' + value % 10);
}
}  // namespace

CompositeFormat::CompositeFormat(std::string_view format) {
  format_detail::walkComposite(
      format, [&](std::string_view text) { pieces_.push_back({text, std::nullopt, false, std::nullopt}); },
      [&](const std::optional<format_detail::FormatItem>& item, std::string_view raw) {
        std::optional<std::size_t> zeroPadding;
        if (item && item->width == 0) zeroPadding = format_detail::zeroPaddingOf(item->formatString);
        pieces_.push_back({raw, item, true, zeroPadding});
      });
  for (const Piece& p : pieces_) {
    if (!p.isItem) {
      fixedText_.append(p.text);
      continue;
    }
    if (!p.zeroPadding || *p.zeroPadding == 0 || *p.zeroPadding > kMostFixedDigits) {
      fixedText_.clear();
      slots_.clear();
      return;
    }
    DigitSlot slot{fixedText_.size(), *p.zeroPadding, p.item->index, 1};
    for (std::size_t i = 0; i < slot.digits; ++i) slot.bound *= 10;
    slots_.push_back(slot);
    fixedText_.append(slot.digits, '0');
  }
  fixedLength_ = true;
}

bool CompositeFormat::writeFixedLength(std::string& out, std::initializer_list<FormatArg> args) const {
  // The text written the frame before has the same length: copying over it skips
  // everything a string assignment checks besides.
  if (out.size() == fixedText_.size())
    std::memcpy(out.data(), fixedText_.data(), fixedText_.size());
  else
    out.assign(fixedText_);
  for (const DigitSlot& slot : slots_) {
    if (slot.argument >= args.size()) return false;
    const FormatArg& arg = args.begin()[slot.argument];
    if (arg.isText() || arg.negative() || arg.magnitude() >= slot.bound) return false;
    writeDigits(out.data() + slot.at + slot.digits, arg.magnitude());
  }
  return true;
}

void CompositeFormat::formatInto(std::string& out, std::initializer_list<FormatArg> args) const {
  if (fixedLength_ && writeFixedLength(out, args)) return;
  out.clear();
  for (const Piece& p : pieces_) {
    if (!p.isItem || !p.item || p.item->index >= args.size()) {
      out.append(p.text);
      continue;
    }
    const FormatArg& arg = args.begin()[p.item->index];
    if (p.zeroPadding && !arg.isText())
      format_detail::appendZeroPadded(out, arg, *p.zeroPadding);
    else
      format_detail::appendItem(out, *p.item, arg);
  }
}

}  // namespace plat
