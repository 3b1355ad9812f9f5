// Writes every sound of the game, or checks that the files already written are
// exactly what this tool makes now.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Catalogue.hpp"
#include "OggFile.hpp"

namespace {

namespace fs = std::filesystem;

// A path that cannot be opened leaves the stream failed, so write does nothing and the result is
// false; opening needs no test of its own.
bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// A file that is missing or cannot be opened gives an empty vector, not an error, so a check
// reports it as differing from any render that has bytes.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Synthesizes the air race's sounds and music as mono Ogg Vorbis files."};
  fs::path outDir;
  fs::path checkDir;
  auto* out = app.add_option("--out", outDir, "Write the files into this folder");
  auto* check =
      app.add_option("--check", checkDir, "Compare the files in this folder with a fresh render");
  out->excludes(check);
  check->excludes(out);
  // Exactly one of the two options must be given; from here on an empty outDir selects the check.
  app.require_option(1);
  CLI11_PARSE(app, argc, argv);

  if (!outDir.empty()) {
    // The error_code overload reports a failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error) {
      fmt::print(stderr, "synth: cannot create {}: {}\n", outDir.string(), error.message());
      return 1;
    }
  }
  int failures = 0;
  for (const synth::Asset& asset : synth::catalogue()) {
    // Both modes render afresh, and the check compares byte for byte, so rendering and encoding
    // must give the same bytes on each run.
    const std::vector<std::uint8_t> bytes = synth::encodeOgg(asset.render(), asset.playback);
    if (!outDir.empty()) {
      const fs::path path = outDir / asset.fileName;
      if (!writeBytes(path, bytes)) {
        fmt::print(stderr, "synth: cannot write {}\n", path.string());
        ++failures;
        // A failed file is counted and the loop goes on, so one run names every file in trouble
        // before it returns 1.
        continue;
      }
      fmt::print("{} ({} bytes)\n", path.string(), bytes.size());
    } else if (readBytes(checkDir / asset.fileName) != bytes) {
      fmt::print(stderr, "synth: {} differs from a fresh render\n",
                 (checkDir / asset.fileName).string());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
