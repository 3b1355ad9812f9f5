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

// Reads a whole file, refusing one larger than maxBytes without reading past that,
// and anything that is not a regular file (a FIFO, a device, a folder) without
// waiting on it.
FileBytes readFileBounded(const std::string& path, std::size_t maxBytes);

// Replaces the file whole or not at all: writes a uniquely named temporary file
// beside it (created exclusively), flushes it to the disk, renames it over the old
// one and syncs the folder. Returns the reason on failure, with the old file left as
// it was (or, if only the folder's sync failed, the new one in place).
std::string replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace plat
