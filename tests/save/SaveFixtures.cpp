/*
 * Builds repeatable save records, moves bytes to and from files and runs shell commands for the
 * save tests. Both championships come from one generator that depends only on its arguments and
 * the fixed pilot names, so a test can call it again to get an equal expected value. The nested
 * message is instead written by hand, byte by byte.
 */
#include "SaveFixtures.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "state/NomesPilotos.hpp"
#include "save/DataJson.hpp"
#include "platform/save/ByteWriter.hpp"

namespace save {
void PrintTo(const Data& d, std::ostream* os) { *os << toJson(d).dump(); }
}  // namespace save

namespace savetest {

namespace {
save::Data championship(const std::string& player, std::int32_t fase, int seed) {
  save::Data d;
  d.fase = fase;
  std::vector<std::string> names(state::kNomesPilotosComputador.begin(), state::kNomesPilotosComputador.end());
  names.push_back(player);
  d.pi.emplace();
  d.piT.emplace();
  for (std::size_t k = 0; k < names.size(); ++k) {
    // With 14 names, a step of 5 shares no factor with the count, so each name comes up once: seed
    // 0 visits 0, 5, 10, 1 and so on, and the player, at 13, lands at k = 11.
    const std::size_t i = (k * 5 + static_cast<std::size_t>(seed)) % names.size();  // a ranking order
    state::Pilotos p;
    p.nome = names[i];
    std::array<std::int32_t*, 8> tracks = {&p.p1, &p.p2, &p.p3, &p.p4, &p.p5, &p.p6, &p.p7, &p.p8};
    for (std::int32_t t = 0; t < fase; ++t)
      *tracks[static_cast<std::size_t>(t)] = static_cast<std::int32_t>((i * 7 + static_cast<std::size_t>(t * 3 + seed)) % 16);
    p.pTotal = p.p1 + p.p2 + p.p3 + p.p4 + p.p5 + p.p6 + p.p7 + p.p8;
    d.pi->add(names[i], p);
  }
  // Counts down so that the player is added first, unlike in pi; testing before decrementing lets
  // the unsigned k stop at 0. With seed 0 the player gets 13 * 11 % 16 = 15.
  for (std::size_t k = names.size(); k-- > 0;)
    d.piT->add(names[k], static_cast<std::int32_t>((k * 11 + static_cast<std::size_t>(seed)) % 16));
  d.nome = player;
  return d;
}
}  // namespace

save::Data fullChampionship() {
  save::Data d = championship("Zé \"Ás\" Ñandú ✈🛩", 8, 0);
  d.invC = true;
  d.invS = false;
  d.sexo = "PlayerF";
  d.tutAviao = true;
  d.tut1 = true;
  d.tut2 = false;
  d.tut3 = true;
  return d;
}

save::Data otherChampionship() {
  save::Data d = championship("Ana", 3, 5);
  d.invC = false;
  d.invS = true;
  d.sexo = "PlayerM";
  d.tutAviao = false;
  d.tut1 = false;
  d.tut2 = true;
  d.tut3 = false;
  return d;
}

save::Data allNull() { return save::Data{}; }

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "airrace-save-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CommandResult runCommand(const std::string& commandLine) {
  CommandResult result;
  std::FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  // Reads to the end of the output before pclose, which closes the pipe and would cut off a child
  // still writing.
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // A quote cannot be escaped inside single quotes, so it closes them, adds an escaped one and
  // reopens: it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::vector<std::uint8_t> deeplyNestedMessage(int depth) {
  plat::nrbf::ByteWriter w;
  w.u8(0);  // header
  w.i32(1);
  w.i32(-1);
  w.i32(1);
  w.i32(0);
  w.u8(12);  // library 2
  w.i32(2);
  w.lengthPrefixedString("Deep");
  w.u8(5);  // class Node, id 1, one Object member "next", library 2
  w.i32(1);
  w.lengthPrefixedString("Node");
  w.i32(1);
  w.lengthPrefixedString("next");
  w.u8(2);
  w.i32(2);
  // Each record stands where the previous object's next value belongs, so every pass nests one
  // level deeper. Depth 2 writes ids 100 and 101 inside object 1; depth 0 leaves the root's own
  // next null.
  for (int i = 0; i < depth; ++i) {
    w.u8(1);  // ClassWithId, a fresh id, the layout of object 1
    w.i32(100 + i);
    w.i32(1);
  }
  w.u8(10);  // the innermost next is null
  w.u8(11);
  return w.bytes();
}

}  // namespace savetest
