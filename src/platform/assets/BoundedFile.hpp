#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// Reads a whole content file that must be a regular file of at most maxBytes.
// Anything else (a folder, a FIFO, a device, a file too large) is refused before a
// byte is read, so that a damaged install can neither hang a load nor fill memory.
// On refusal `error` says why, without the file's name (the caller adds it).
std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                           std::string& error);

// The same checks without reading: empty when the file could be read.
std::string boundedFileProblem(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace plat
