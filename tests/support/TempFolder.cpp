/*
 * Gives each test object its own folder and deletes it with everything inside at the end.
 */
#include "support/TempFolder.hpp"

#include <atomic>
#include <fstream>
#include <random>
#include <unistd.h>

namespace testsupport {

TempFolder::TempFolder() {
  // The process id separates test runs going on side by side, and the counter separates folders
  // within one process.
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("airrace-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::write(const std::string& relative, const std::string& content) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the content is written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace testsupport
