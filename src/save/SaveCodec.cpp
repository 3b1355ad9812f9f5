#include "save/SaveCodec.hpp"

#include "save/DataGraph.hpp"
#include "save/SaveReader.hpp"
#include "save/SaveRules.hpp"
#include "save/SaveWriter.hpp"
#include "platform/save/Decoder.hpp"

namespace save {

plat::nrbf::EncodeResult encodeSave(const Data& data) { return writeSave(data); }

DataResult decodeRecord(std::span<const std::uint8_t> bytes) {
  // The files the game and Mono write take the direct way; anything else, and every
  // refusal with its reason, the general one.
  if (std::optional<Data> known = readKnownLayout(bytes)) return {std::move(*known), {}};
  plat::nrbf::DecodeResult decoded = plat::nrbf::decode(bytes);
  if (!decoded.graph) return DataResult::refused(decoded.error.message());
  return fromGraph(*decoded.graph);
}

DataResult decodeSave(std::span<const std::uint8_t> bytes) {
  DataResult result = decodeRecord(bytes);
  if (!result.data) return result;
  if (auto broken = brokenRule(*result.data)) return DataResult::refused(*broken);
  return result;
}

}  // namespace save
