// The save file from any bytes. Beyond "never crashes, never hangs", each input
// checks the properties the game relies on:
//  - the direct reader, when it reads a record, reads exactly what the general
//    decoder and its mapping read;
//  - a record read, written and read again is the same record;
//  - what `airrace-save show` prints, fed to `airrace-save write`, gives the same
//    record and the same bytes as writing the record itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "save/DataGraph.hpp"
#include "save/DataJson.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveReader.hpp"
#include "save/SaveRules.hpp"
#include "platform/save/Decoder.hpp"

namespace {

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "save_reader_fuzz: %s does not hold\n", property);
  std::abort();
}

save::DataResult readGenerally(std::span<const std::uint8_t> bytes) {
  plat::nrbf::DecodeResult decoded = plat::nrbf::decode(bytes);
  if (!decoded.graph) return save::DataResult::refused(decoded.error.message());
  return save::fromGraph(*decoded.graph);
}

void showThenWrite(const save::Data& record, const std::vector<std::uint8_t>& written) {
  const std::string shown = save::toJson(record).dump(2);
  save::ParsedJson parsed = save::parseJsonStrictly(shown);
  require(parsed.json.has_value(), "show prints JSON that write parses");
  save::DataResult back = save::fromJson(*parsed.json);
  require(back.data.has_value() && *back.data == record, "show | write gives the same record");
  plat::nrbf::EncodeResult rewritten = save::encodeSave(*back.data);
  require(rewritten.ok() && rewritten.bytes == written, "show | write gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<save::Data> direct = save::readKnownLayout(bytes);
  const save::DataResult general = readGenerally(bytes);
  if (direct) require(general.data.has_value() && *general.data == *direct, "direct = general");
  if (!general.data) return 0;

  const plat::nrbf::EncodeResult written = save::encodeSave(*general.data);
  if (!written.ok()) return 0;  // a record the game could never have written
  const save::DataResult reread = save::decodeRecord(written.bytes);
  require(reread.data.has_value() && *reread.data == *general.data, "read-write-read");
  require(readGenerally(written.bytes).data == reread.data, "direct = general on what the game writes");

  // show prints only what the game would load.
  if (!save::brokenRule(*general.data)) showThenWrite(*general.data, written.bytes);
  return 0;
}
