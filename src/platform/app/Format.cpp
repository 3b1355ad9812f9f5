/*
 * Formats in a single pass: walkComposite splits the format, and the callbacks append literal
 * text, a formatted argument, or the item as written.
 */
#include "platform/app/Format.hpp"

#include "platform/app/FormatItem.hpp"

namespace plat {

void formatCompositeInto(std::string& out, std::string_view format, std::initializer_list<FormatArg> args) {
  // Cleared before anything is read, so neither format nor a text argument may view out.
  out.clear();
  format_detail::walkComposite(
      format, [&](std::string_view text) { out.append(text); },
      [&](const std::optional<format_detail::FormatItem>& item, std::string_view raw) {
        if (item && item->index < args.size())
          format_detail::appendItem(out, *item, args.begin()[item->index]);
        else
          out.append(raw);
      });
}

std::string formatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  formatCompositeInto(out, format, args);
  return out;
}

}  // namespace plat
