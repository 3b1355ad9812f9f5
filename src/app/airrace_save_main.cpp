// airrace-save: shows a save file as JSON, or writes one from JSON.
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

int refuse(const std::string& what, const std::string& why) {
  std::cerr << "airrace-save: " << what << ": " << why << "\n";
  return 1;
}

int show(const std::string& path) {
  plat::FileBytes file = plat::readFileBounded(path, kMaxFileBytes);
  if (!file.ok()) return refuse(path, file.error);
  save::DataResult result = save::decodeSave(file.bytes);
  if (!result.data) return refuse(path, result.error);
  std::cout << save::toJson(*result.data).dump(2) << "\n";
  return 0;
}

int write(const std::string& path) {
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
    if (text.size() + n > kMaxJsonBytes) return refuse("standard input", "more than 16 MiB of JSON");
    text.append(buffer, n);
  }
  save::ParsedJson parsed = save::parseJsonStrictly(text);
  if (!parsed.json) return refuse("standard input", parsed.error);
  save::DataResult record = save::fromJson(*parsed.json);
  if (!record.data) return refuse("standard input", record.error);
  if (auto broken = save::brokenRule(*record.data)) return refuse("standard input", *broken);
  plat::nrbf::EncodeResult encoded = save::encodeSave(*record.data);
  if (!encoded.ok()) return refuse(path, encoded.error);
  std::string error = plat::replaceFile(path, encoded.bytes);
  if (!error.empty()) return refuse(path, error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shows the game's save file as JSON, or writes one from JSON."};
  app.require_subcommand(1);
  std::string file;
  CLI::App* showCommand = app.add_subcommand("show", "Print the record FILE holds as JSON");
  showCommand->add_option("FILE", file, "The save file")->required();
  CLI::App* writeCommand = app.add_subcommand("write", "Read a record as JSON on standard input and write FILE");
  writeCommand->add_option("FILE", file, "The save file to write")->required();
  CLI11_PARSE(app, argc, argv);
  return showCommand->parsed() ? show(file) : write(file);
}
