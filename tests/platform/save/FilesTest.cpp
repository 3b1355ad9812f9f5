/*
 * Exercises reading with a size bound and replacing a file as a whole, on real files in a
 * temporary folder. The tests write with replaceFile, where an empty string means success, then
 * read back with readFileBounded and list the folder to see that no temporary file stays behind.
 * One test runs two writers against a reader, and another makes the system refuse a write part
 * way.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/save/Files.hpp"
#include "support/TempFolder.hpp"

namespace {

std::vector<std::uint8_t> filled(std::size_t size, std::uint8_t value) { return std::vector<std::uint8_t>(size, value); }

// A set, because directory_iterator gives entries in no particular order. Comparing the whole set
// also catches unexpected files.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Opening a FIFO for reading normally blocks until a writer appears, so a reader that did so would
// hang here rather than fail. /dev/zero never ends, and must be refused for its kind, not read up
// to the bound.
TEST(FilesTest, OnlyRegularFilesAreReadAndNothingWaitsForAWriter) {
  testsupport::TempFolder folder;
  const std::string fifo = (folder.path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder.path() / "folder");
  struct Case {
    const char* what;
    std::string path;
  };
  for (const Case& c : {Case{"a FIFO with no writer", fifo}, Case{"a folder", (folder.path() / "folder").string()},
                        Case{"a device", "/dev/zero"}}) {
    const plat::FileBytes read = plat::readFileBounded(c.path, 1024);
    EXPECT_FALSE(read.ok()) << c.what;
    EXPECT_NE(read.error.find(c.path + " is not a regular file"), std::string::npos) << c.what << ": " << read.error;
    EXPECT_TRUE(read.bytes.empty()) << c.what;
  }
}

TEST(FilesTest, AReplacementLeavesOnlyTheFileAndNeverTouchesAnotherSavesTemporaryFile) {
  testsupport::TempFolder folder;
  const std::string path = (folder.path() / "save.dat").string();
  // A fixed temporary name made by adding .tmp to the path would collide with this file, so its
  // name and its text must both survive the two replacements.
  folder.write("save.dat.tmp", "another game's save in the making");
  ASSERT_EQ(plat::replaceFile(path, filled(100, 1)), "");
  // The second content is shorter than the first, so bytes left over from the old file would show
  // in the comparison below.
  ASSERT_EQ(plat::replaceFile(path, filled(50, 2)), "");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"save.dat", "save.dat.tmp"}));
  EXPECT_EQ(plat::readFileBounded(path, 1024).bytes, filled(50, 2));
  std::ifstream other(folder.path() / "save.dat.tmp");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "another game's save in the making");
}

// Two games saving to one folder at once: whatever a reader finds is one of the
// two saves, whole, and the last rename wins.
TEST(FilesTest, OverlappingSavesOfTwoGamesNeverMixTheirBytes) {
  testsupport::TempFolder folder;
  const std::string path = (folder.path() / "save.dat").string();
  // The two saves differ in length and in every byte, so any blend of them equals neither.
  const auto first = filled(64 * 1024, 0xAA);
  const auto second = filled(48 * 1024, 0x55);
  // A first save exists before the threads start, so a read that finds no file counts as an error
  // too.
  ASSERT_EQ(plat::replaceFile(path, first), "");
  std::atomic<int> writing{2};
  std::atomic<int> failures{0};
  // Failures are counted in an atomic and checked after the joins, which keeps the assertions on
  // the main thread. Each writer lowers the count of running writers as its last act, and that
  // ends the reading loop.
  auto writer = [&](const std::vector<std::uint8_t>& bytes) {
    for (int i = 0; i < 60; ++i)
      if (!plat::replaceFile(path, bytes).empty()) ++failures;
    --writing;
  };
  std::thread a(writer, std::cref(first));
  std::thread b(writer, std::cref(second));
  int mixed = 0;
  int reads = 0;
  while (writing > 0) {
    const plat::FileBytes read = plat::readFileBounded(path, 1024 * 1024);
    ++reads;
    if (!read.ok() || (read.bytes != first && read.bytes != second)) ++mixed;
  }
  a.join();
  b.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"save.dat"});
}

TEST(FilesTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
  testsupport::TempFolder folder;
  const std::string path = (folder.path() / "save.dat").string();
  ASSERT_EQ(plat::replaceFile(path, filled(100, 1)), "");
  // The disk refuses files past 4 KB: the write fails part way.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call returns an error instead, and that is the path under test.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Lowering just the soft limit lets the process raise it again afterwards without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = plat::replaceFile(path, filled(64 * 1024, 2));
  ::setrlimit(RLIMIT_FSIZE, &before);
  // The limit and the handler belong to the whole process, so both go back before anything is
  // checked and before later tests write files.
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(plat::readFileBounded(path, 1024 * 1024).bytes, filled(100, 1));
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"save.dat"});
}

}  // namespace
