#include "platform/app/CompositeFormat.hpp"

namespace plat {

namespace {
// Beyond this many digits a bound on the number no longer fits in 64 bits.
constexpr std::size_t kMostFixedDigits = 19;

// The two digits of every number below 100, so that a number is written two digits a
// step: the clock's fields take one or two steps instead of two or three.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text{} {
    for (int n = 0; n < 100; ++n) {
      text[2 * n] = static_cast<char>('0' + n / 10);
      text[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// Writes value's digits ending just before end; the zeros before them are already there.
void writeDigits(char* end, std::uint64_t value) {
  for (; value >= 10; value /= 100) {
    const char* pair = kDigitPairs.text + 2 * (value % 100);
    *--end = pair[1];
    *--end = pair[0];
  }
  if (value != 0) *--end = static_cast<char>('0' + value);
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
