// airrace-save: shows a save file as JSON, checks whether the game would load it, or
// writes one from JSON.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "save/DataJson.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveRules.hpp"
#include "platform/save/Files.hpp"

namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024;
constexpr std::size_t kMaxJsonBytes = 16 * 1024 * 1024;

// Exit statuses: 0 the game would load the file, 1 it cannot be read or decoded (or
// the command failed), 3 it decodes but the game would refuse it.
constexpr int kUnreadable = 1;
constexpr int kRefusedByTheGame = 3;

// Prints the reason on stderr and hands the status back, so a caller can report and leave in one
// return statement.
int refuse(const std::string& what, const std::string& why, int status = kUnreadable) {
  std::cerr << "airrace-save: " << what << ": " << why << "\n";
  return status;
}

// The record as the codec decodes it, or the exit status and the reason on stderr.
struct Decoded {
  save::DataResult result;
  int status = 0;
};

// On failure the reason is already printed, result.data is empty and status is 1; callers
// therefore test data and pass status on without another message.
Decoded decodeFile(const std::string& path) {
  plat::FileBytes file = plat::readFileBounded(path, kMaxFileBytes);
  if (!file.ok()) return {save::DataResult::refused(file.error), refuse(path, file.error)};
  save::DataResult result = save::decodeRecord(file.bytes);
  if (!result.data) {
    // Reported before the move below: braces are evaluated left to right, so calling refuse inside
    // them would read result.error after result had been moved from.
    const int status = refuse(path, result.error);
    return {std::move(result), status};
  }
  return {std::move(result), 0};
}

int gameWouldRefuse(const std::string& path, const save::Data& data) {
  // brokenRule yields the reason for a refusal, or nothing when it finds none; only the first case
  // gives status 3.
  if (auto broken = save::brokenRule(data)) return refuse(path, "the game refuses it: " + *broken, kRefusedByTheGame);
  return 0;
}

int show(const std::string& path) {
  Decoded decoded = decodeFile(path);
  if (!decoded.result.data) return decoded.status;
  // Printed before the rules are checked, so a record the game refuses still reaches standard
  // output, with status 3 as the result.
  std::cout << save::toJson(*decoded.result.data).dump(2) << "\n";
  return gameWouldRefuse(path, *decoded.result.data);
}

int check(const std::string& path) {
  Decoded decoded = decodeFile(path);
  if (!decoded.result.data) return decoded.status;
  return gameWouldRefuse(path, *decoded.result.data);
}

// Works as a chain of gates: read, parse, convert, check the rules, encode. FILE is touched only
// once these have passed, so bad input leaves an existing file as it was.
int write(const std::string& path) {
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
    // Tested before appending, so text never grows past the limit: exactly 16,777,216 bytes pass,
    // one more is refused.
    if (text.size() + n > kMaxJsonBytes) return refuse("standard input", "more than 16 MiB of JSON");
    text.append(buffer, n);
  }
  save::ParsedJson parsed = save::parseJsonStrictly(text);
  if (!parsed.json) return refuse("standard input", parsed.error);
  save::DataResult record = save::fromJson(*parsed.json);
  if (!record.data) return refuse("standard input", record.error);
  // Status 1 here, not 3: nothing was written, and 3 speaks of a file that decodes.
  if (auto broken = save::brokenRule(*record.data)) return refuse("standard input", *broken);
  plat::nrbf::EncodeResult encoded = save::encodeSave(*record.data);
  if (!encoded.ok()) return refuse(path, encoded.error);
  std::string error = plat::replaceFile(path, encoded.bytes);
  if (!error.empty()) return refuse(path, error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shows the game's save file as JSON, checks whether the game would load it, or writes one from JSON.",
               "airrace-save"};
  app.footer(
      "Exit status: 0 when the game would load the file; 1 when it cannot be read or decoded (or a command "
      "fails); 3 when it decodes but the game would refuse it (show still prints it). The reason goes to "
      "standard error.");
  app.require_subcommand(1);
  // Shared by the three subcommands; require_subcommand(1) admits exactly one, so only one of them
  // fills it, and the last return can take write for granted.
  std::string file;
  CLI::App* showCommand =
      app.add_subcommand("show", "Print every record FILE holds that the codec decodes, as JSON; exit 3, with the "
                                 "reason on standard error, when the game would refuse it");
  showCommand->add_option("FILE", file, "The save file")->required();
  CLI::App* checkCommand = app.add_subcommand(
      "check", "Exit 0 when the game would load FILE, 1 when it cannot be decoded, 3 when the game refuses it");
  checkCommand->add_option("FILE", file, "The save file")->required();
  CLI::App* writeCommand = app.add_subcommand("write", "Read a record as JSON on standard input and write FILE");
  writeCommand->add_option("FILE", file, "The save file to write")->required();
  CLI11_PARSE(app, argc, argv);
  if (showCommand->parsed()) return show(file);
  if (checkCommand->parsed()) return check(file);
  return write(file);
}
