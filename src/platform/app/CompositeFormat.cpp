#include "platform/app/CompositeFormat.hpp"

namespace plat {

CompositeFormat::CompositeFormat(std::string_view format) {
  format_detail::walkComposite(
      format, [&](std::string_view text) { pieces_.push_back({text, std::nullopt, false}); },
      [&](const std::optional<format_detail::FormatItem>& item, std::string_view raw) {
        pieces_.push_back({raw, item, true});
      });
}

void CompositeFormat::formatInto(std::string& out, std::initializer_list<FormatArg> args) const {
  out.clear();
  for (const Piece& p : pieces_) {
    if (p.isItem && p.item && p.item->index < args.size())
      format_detail::appendItem(out, *p.item, args.begin()[p.item->index]);
    else
      out.append(p.text);
  }
}

}  // namespace plat
