#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace save::dotnet {

// The type names .NET gives the record's parts. They never change, so they are
// spelled out whole rather than pieced together on every save.
constexpr std::string_view kGameLibrary = "AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kPilotosDictionary =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[Pilotos, AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPointsDictionary =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kPilotosPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[Pilotos, AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPointsPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kPilotosPairArray =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[Pilotos, AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]][]";
constexpr std::string_view kPointsPairArray =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]][]";
static_assert(kPilotosPairArray.substr(0, kPilotosPair.size()) == kPilotosPair && kPilotosPairArray.ends_with("[]"));
static_assert(kPointsPairArray.substr(0, kPointsPair.size()) == kPointsPair && kPointsPairArray.ends_with("[]"));
constexpr std::string_view kStringComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// What a reader accepts, whatever the libraries the type arguments name.
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";
constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2[";

constexpr std::array<std::string_view, 11> kDataMembers = {"fase", "pi",       "piT",  "nome", "invC", "invS",
                                                           "sexo", "tutAviao", "tut1", "tut2", "tut3"};
constexpr std::array<std::string_view, 10> kPilotosMembers = {"nome", "p1", "p2", "p3", "p4",
                                                              "p5",   "p6", "p7", "p8", "pTotal"};
constexpr std::array<std::string_view, 4> kDictionaryMembers = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
constexpr std::array<std::string_view, 2> kPairMembers = {"key", "value"};

// Far above the fourteen pilots of a championship, low enough that checking keys stays cheap.
constexpr std::size_t kMaxEntries = 256;

// Dictionary's bucket counts are primes; Mono sizes its table from this on reading.
constexpr std::int32_t hashSizeFor(std::size_t count) {
  if (count == 0) return 0;  // no table: Mono then expects no pairs either
  constexpr std::array<std::int32_t, 12> kPrimes = {3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107};
  for (std::int32_t p : kPrimes)
    if (static_cast<std::size_t>(p) >= count) return p;
  return static_cast<std::int32_t>(count);
}

}  // namespace save::dotnet
