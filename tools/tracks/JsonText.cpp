/*
 * Turns a JSON value into text by trying it on one line first and splitting it into members only
 * when it is too wide. The split repeats for each member, one space deeper each time, so short
 * inner values stay whole inside a long outer one.
 */
#include "JsonText.hpp"

namespace tracks {

namespace {

constexpr std::size_t kLineWidth = 118;

// One line, with a space after every colon and comma, as people write it.
std::string oneLine(const Json& value) {
  if (!value.is_structured()) return value.dump();
  const bool object = value.is_object();
  std::string out = object ? "{" : "[";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    // The key goes through dump as a string value, so it is quoted and escaped like any other.
    if (object) out += Json(it.key()).dump() + ": ";
    out += oneLine(*it);
  }
  return out + (object ? "}" : "]");
}

// lead is the width of the key already on the line. At indent 2 after an 8-character key, a value
// of up to 108 characters stays whole. Scalars and empty containers are never split.
void write(const Json& value, std::size_t indent, std::size_t lead, std::string& out) {
  const std::string compact = oneLine(value);
  if (!value.is_structured() || value.empty() || indent + lead + compact.size() <= kLineWidth) {
    out += compact;
    return;
  }
  const std::string inner(indent + 1, ' ');
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    std::size_t keyLead = 0;
    if (object) {
      const std::string key = Json(it.key()).dump() + ": ";
      out += key;
      keyLead = key.size();
    }
    write(*it, indent + 1, keyLead, out);
  }
  out += '\n';
  out.append(indent, ' ');
  out += object ? '}' : ']';
}

}  // namespace

std::string jsonText(const Json& value) {
  std::string out;
  write(value, 0, 0, out);
  out += "\n";
  return out;
}

}  // namespace tracks
