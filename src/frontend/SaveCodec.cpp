/*
 * Turns save data into bytes and back, with an object graph as the step between. Reading can be
 * refused at three points: bytes that do not decode, a graph that does not convert to Data, and,
 * in decodeSave only, data that breaks a rule.
 */
#include "frontend/SaveCodec.hpp"

#include "frontend/DataGraph.hpp"
#include "frontend/SaveRules.hpp"
#include "platform/save/Decoder.hpp"

namespace frontend {

plat::nrbf::EncodeResult encodeSave(const Data& data) { return plat::nrbf::encode(toGraph(data)); }

DataResult decodeRecord(std::span<const std::uint8_t> bytes) {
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

}  // namespace frontend
