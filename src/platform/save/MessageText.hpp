#pragma once

#include <string>
#include <string_view>

namespace plat::nrbf {

// A text taken from a file, fit to quote in a one-line error: control characters
// escaped, and cut short when long.
std::string quotedForMessage(std::string_view text);

}  // namespace plat::nrbf
