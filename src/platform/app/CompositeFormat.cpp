#include "platform/app/CompositeFormat.hpp"

namespace plat {

CompositeFormat::CompositeFormat(std::string_view format) {
  format_detail::walkComposite(
      format, [&](std::string_view text) { pieces_.push_back({text, std::nullopt, false, std::nullopt}); },
      [&](const std::optional<format_detail::FormatItem>& item, std::string_view raw) {
        std::optional<std::size_t> zeroPadding;
        if (item && item->width == 0) zeroPadding = format_detail::zeroPaddingOf(item->formatString);
        pieces_.push_back({raw, item, true, zeroPadding});
      });
}

void CompositeFormat::formatInto(std::string& out, std::initializer_list<FormatArg> args) const {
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
