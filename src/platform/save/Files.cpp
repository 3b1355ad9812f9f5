#include "platform/save/Files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include "platform/web/PersistentStorage.hpp"
#endif

namespace plat {

namespace {
std::string lastError() { return std::strerror(errno); }

// Closes the file on every way out.
struct FileCloser {
  std::FILE* f;
  ~FileCloser() {
    if (f != nullptr) std::fclose(f);
  }
};
}  // namespace

FileBytes readFileBounded(const std::string& path, std::size_t maxBytes) {
  FileBytes out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    out.error = "cannot open " + path + ": " + lastError();
    return out;
  }
  FileCloser closer{f};
  std::vector<std::uint8_t> chunk(4096);
  for (;;) {
    const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), f);
    if (out.bytes.size() + n > maxBytes) {
      out.bytes.clear();
      out.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
      return out;
    }
    out.bytes.insert(out.bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    if (n < chunk.size()) break;
  }
  if (std::ferror(f) != 0) {
    out.bytes.clear();
    out.error = "cannot read " + path + ": " + lastError();
  }
  return out;
}

std::string replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = path + ".tmp";
  std::string error;
  {
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr) return "cannot create " + temporary + ": " + lastError();
    FileCloser closer{f};
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0 ||
        ::fsync(::fileno(f)) != 0)
      error = "cannot write " + temporary + ": " + lastError();
    closer.f = nullptr;
    if (std::fclose(f) != 0 && error.empty()) error = "cannot write " + temporary + ": " + lastError();
  }
  if (error.empty()) {
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (!ec) {
#if defined(__EMSCRIPTEN__)
      // In a browser the file lasts only once IndexedDB holds it too.
      web::persistFiles();
#endif
      return {};
    }
    error = "cannot replace " + path + ": " + ec.message();
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return error;
}

}  // namespace plat
