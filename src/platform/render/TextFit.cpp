#include "platform/render/TextFit.hpp"

#include <algorithm>

#include "platform/render/TextLayout.hpp"
#include "platform/ui/Utf8.hpp"

namespace plat::gfx {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

// text[start, end) with an ellipsis on each side that was cut.
void window(std::string_view text, std::size_t start, std::size_t end, std::string& out) {
  out.clear();
  if (start > 0) out += kEllipsis;
  out.append(text.substr(start, end - start));
  if (end < text.size()) out += kEllipsis;
}

}  // namespace

void fitText(Font& font, std::string_view text, float size, float minSize, float width, std::int32_t caret,
             FittedText& out) {
  out.text.assign(text);
  out.size = size;
  out.caret = caret;
  if (width <= 0.0f || measureText(font, text, size) <= width) return;
  // Glyphs are hinted per pixel size, so widths are not quite proportional: the
  // estimate is checked and stepped down.
  float s = std::max(minSize, size * width / measureText(font, text, size));
  while (s > minSize && measureText(font, text, s) > width) s = std::max(minSize, s - 0.5f);
  out.size = s;
  if (measureText(font, text, s) <= width) return;

  const std::size_t anchor = caret >= 0 ? std::min(static_cast<std::size_t>(caret), text.size()) : 0;
  std::size_t start = anchor;
  std::size_t end = anchor;
  std::string trial;
  // An entry shows what was typed just before its caret first; then, and for any
  // other text, letters after the anchor while the window still fits.
  for (bool grew = true; grew;) {
    grew = false;
    if (caret >= 0 && start > 0) {
      const std::size_t previous = utf8::previousBoundary(text, start);
      window(text, previous, end, trial);
      if (measureText(font, trial, s) <= width) {
        start = previous;
        grew = true;
        continue;
      }
    }
    if (end < text.size()) {
      const std::size_t next = utf8::nextBoundary(text, end);
      window(text, start, next, trial);
      if (measureText(font, trial, s) <= width) {
        end = next;
        grew = true;
      }
    }
  }
  window(text, start, end, out.text);
  if (caret >= 0) out.caret = static_cast<std::int32_t>((start > 0 ? kEllipsis.size() : 0) + anchor - start);
}

}  // namespace plat::gfx
