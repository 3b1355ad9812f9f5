#include "platform/save/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include "platform/web/PersistentStorage.hpp"
#endif

namespace plat {

namespace {
std::string lastError() { return std::strerror(errno); }

// Closes the descriptor on every way out.
struct DescriptorCloser {
  int fd;
  ~DescriptorCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// Every byte written, retrying the short writes and interruptions a disk may give.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A rename lasts through a power cut only once the folder that holds it is on the disk.
std::string syncFolder(const std::string& folder) {
#if defined(__EMSCRIPTEN__)
  (void)folder;
  return {};
#else
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot open the folder " + folder + " to sync it: " + lastError();
  DescriptorCloser closer{fd};
  // Some file systems cannot sync a folder at all; the rename is as safe there as it gets.
  if (::fsync(fd) != 0 && errno != EINVAL) return "cannot sync the folder " + folder + ": " + lastError();
  return {};
#endif
}
}  // namespace

FileBytes readFileBounded(const std::string& path, std::size_t maxBytes) {
  FileBytes out;
  // Without blocking: opening a FIFO for reading would otherwise wait for a writer forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.error = "cannot open " + path + ": " + lastError();
    return out;
  }
  DescriptorCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    out.error = "cannot read " + path + ": " + lastError();
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.error = path + " is not a regular file";
    return out;
  }
  std::vector<std::uint8_t> chunk(4096);
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.bytes.clear();
      out.error = "cannot read " + path + ": " + lastError();
      return out;
    }
    if (n == 0) break;
    const auto count = static_cast<std::size_t>(n);
    if (out.bytes.size() + count > maxBytes) {
      out.bytes.clear();
      out.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
      return out;
    }
    out.bytes.insert(out.bytes.end(), chunk.begin(), chunk.begin() + n);
  }
  return out;
}

std::string replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  // A temporary file of this save's own, created exclusively: two games writing to
  // one folder never write into each other's file, and whichever renames last wins whole.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return "cannot create a temporary file beside " + path + ": " + lastError();
  std::string error;
  {
    DescriptorCloser closer{fd};
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = "cannot write " + temporary + ": " + lastError();
    closer.fd = -1;
    if (::close(fd) != 0 && error.empty()) error = "cannot write " + temporary + ": " + lastError();
  }
  if (error.empty()) {
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (!ec) {
#if defined(__EMSCRIPTEN__)
      // In a browser the file lasts only once IndexedDB holds it too.
      web::persistFiles();
#endif
      return syncFolder(folderOf(path));
    }
    error = "cannot replace " + path + ": " + ec.message();
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return error;
}

}  // namespace plat
