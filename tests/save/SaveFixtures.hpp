#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "save/Data.hpp"

namespace save {
// Records print as their JSON in test failures.
void PrintTo(const Data& d, std::ostream* os);
}  // namespace save

namespace savetest {

// A finished eight-track championship: the thirteen computer pilots and a player
// whose name needs every UTF-8 length, standings in ranking order, track points
// in award order, flags mixed.
save::Data fullChampionship();

// Another sound championship that differs from the first in every member, to show
// that a refused load left the state alone.
save::Data otherChampionship();

// Every text and dictionary null, every number zero, every flag false.
save::Data allNull();

// A folder of its own under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output
};
// Runs a shell command line.
CommandResult runCommand(const std::string& commandLine);
std::string shellQuoted(const std::string& s);

// A message whose root holds a chain of depth nested inline records.
std::vector<std::uint8_t> deeplyNestedMessage(int depth);

}  // namespace savetest
