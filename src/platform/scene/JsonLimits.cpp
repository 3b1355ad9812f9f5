/*
 * Scans raw JSON text once, without building anything, to bound its nesting and count its values
 * against a budget that later charges share.
 */
#include "platform/scene/JsonLimits.hpp"

namespace plat {

std::string JsonLimits::take(std::string_view text) {
  int nesting = 0;
  std::size_t values = 0;
  std::size_t line = 1;
  std::size_t lineStart = 0;
  bool inText = false;
  bool escaped = false;
  auto place = [&](std::size_t at) {
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) + ": ";
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    }
    // Brackets and commas within a text are not structure. The escape flag keeps \" from ending
    // the text.
    if (inText) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inText = false;
      continue;
    }
    switch (c) {
      case '"':
        inText = true;
        break;
      case '[':
      case '{':
        if (++nesting > depth) return place(i) + "nested deeper than " + std::to_string(depth) + " levels";
        [[fallthrough]];
      case ',':
        // Every list or object, and every item after the first, is one value more.
        if (used_ + ++values > this->values)
          return place(i) + "the scene and its prefabs hold more than " + std::to_string(this->values) + " values";
        break;
      case ']':
      case '}':
        --nesting;
        break;
      default:
        break;
    }
  }
  // Added only once the whole text has passed, so a refused text takes nothing. [1,{"a":2}] takes
  // 3: the list, its comma and the object.
  used_ += values;
  return {};
}

std::string JsonLimits::charge(std::size_t count) {
  // Subtracting keeps a huge `count` from overflowing a sum; used_ stays within `values`, so the
  // difference cannot wrap.
  if (count > values - used_) return "the scene and its prefabs hold more than " + std::to_string(values) + " values";
  used_ += count;
  return {};
}

}  // namespace plat
