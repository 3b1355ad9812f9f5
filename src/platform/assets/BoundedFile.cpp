#include "platform/assets/BoundedFile.hpp"

#include <fstream>
#include <system_error>

namespace plat {

std::string boundedFileProblem(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return "cannot open the file: it does not exist";
  if (!std::filesystem::is_regular_file(status)) return "cannot open the file: it is not a regular file";
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return "cannot open the file: " + ec.message();
  if (size > maxBytes)
    return "the file holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
           " allowed";
  return {};
}

std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                           std::string& error) {
  error = boundedFileProblem(file, maxBytes);
  if (!error.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  // One byte more than the file held when it was looked at: a file that grew since
  // (and might now pass the limit) is refused rather than read past the check.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot open the file: " + ec.message();
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > size) {
    error = "the file changed while it was read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace plat
