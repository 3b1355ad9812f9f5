#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Reads a whole file, refusing one larger than maxBytes without reading past that.
FileBytes readFileBounded(const std::string& path, std::size_t maxBytes);

// Replaces the file whole or not at all: writes a temporary file beside it, flushes
// it to the disk, then renames it over the old one. Returns the reason on failure,
// with the old file left as it was.
std::string replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace plat
