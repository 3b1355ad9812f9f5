/*
 * Lets scene files give alignments and image types by name. check returns an empty string for a
 * known name, or else a message listing the accepted ones; apply stores the matching value. apply
 * reads the text without testing its type and leaves the field alone when no name matches, so it
 * relies on check having passed.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/FieldTraits.hpp"
#include "platform/ui/Alignment.hpp"

namespace plat {

// An enumeration written in scene files by name ("centre", "tiled"); enumNames(E)
// lists the names in the order of the values.
template <typename E>
struct NamedEnumFieldTraits {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) {
    if (fieldtraits::isString(v))
      for (const char* name : enumNames(E{}))
        if (fieldtraits::text(v) == name) return {};
    std::string expected = "expected one of";
    for (const char* name : enumNames(E{})) expected += std::string(" \"") + name + "\"";
    return expected;
  }
  static void apply(E& f, const nlohmann::json& v, SceneContext&) {
    // The position is the value: a match at index 2 stores static_cast<E>(2), so enumerators must
    // count up from 0 without gaps.
    const auto names = enumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i)
      if (fieldtraits::text(v) == names[i]) f = static_cast<E>(i);
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <> struct FieldTraits<HorizontalAlignment> : NamedEnumFieldTraits<HorizontalAlignment> {};
template <> struct FieldTraits<VerticalAlignment> : NamedEnumFieldTraits<VerticalAlignment> {};
template <> struct FieldTraits<ImageType> : NamedEnumFieldTraits<ImageType> {};

}  // namespace plat
