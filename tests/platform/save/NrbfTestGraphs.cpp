/*
 * Supplies the save tests with one graph that touches many value types, array shapes and null
 * runs, and with a text form in which two graphs can be compared. The graph is put together
 * through a small builder that numbers objects as they are added, with the root reserved first and
 * filled in last. The text form walks from the root, so objects nothing refers to make no
 * difference. Other tests reach into the root by member index or name, so its member order is part
 * of what they depend on.
 */
#include "NrbfTestGraphs.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace nrbftest {

using namespace plat::nrbf;

namespace {

// Joins several lambdas into one callable for std::visit. The using line brings each call operator
// into the same overload set. Without it a call would be ambiguous between the bases.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the lambda types be deduced from the braces, since they cannot be written out.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Kinds are printed as numbers, so two types read alike only when all four fields match.
std::string typeText(const MemberType& t) {
  return fmt::format("{}/{}/{}/{}", static_cast<int>(t.kind), static_cast<int>(t.primitive), t.className, t.libraryName);
}

std::string valueText(const Value& v) {
  return std::visit(
      Overloaded{[](const Null&) { return std::string("null"); },
                 [](const Reference& r) { return fmt::format("@{}", r.id); },
                 [](const Primitive& p) {
                   // The exact overloads win over the generic one at the end, which takes the
                   // plain numbers. The two 8-bit types go through int so that they print as
                   // numbers and not as characters.
                   const std::string body = std::visit(
                       Overloaded{[](bool b) { return std::string(b ? "true" : "false"); },
                                  [](Char c) { return fmt::format("U+{:X}", static_cast<std::uint32_t>(c.codePoint)); },
                                  [](const Decimal& d) { return std::string(d.text()); },
                                  [](TimeSpan t) { return fmt::format("{}t", t.ticks); },
                                  [](DateTime t) { return fmt::format("{}dt", t.ticksAndKind); },
                                  [](std::uint8_t b) { return fmt::format("{}", static_cast<int>(b)); },
                                  [](std::int8_t b) { return fmt::format("{}", static_cast<int>(b)); },
                                  [](auto n) { return fmt::format("{}", n); }},
                       p);
                   // The type code goes in front because a 32-bit 1 and a 64-bit 1 would otherwise
                   // read the same, and a round trip that changed the type would pass.
                   return fmt::format("{}:{}", static_cast<int>(typeOf(p)), body);
                 }},
      v);
}

// Hands out ids from 1 upwards in the order of the calls. Arguments are evaluated before the call
// they belong to, so a string created inside an object's braces gets a smaller id than the object
// itself.
class Builder {
 public:
  std::int32_t add(Object o) {
    g.add(next, std::move(o));
    return next++;
  }
  Reference text(std::string s) { return {add(StringObject{std::move(s)})}; }
  // An empty library name is what makes a class a system class. The result is the layout's index,
  // which several objects can share.
  std::size_t layout(std::string name, std::string library, std::vector<std::pair<std::string, MemberType>> members) {
    ClassLayout l;
    l.name = std::move(name);
    l.systemClass = library.empty();
    l.libraryName = std::move(library);
    for (auto& [n, t] : members) {
      l.memberNames.push_back(n);
      l.memberTypes.push_back(t);
    }
    return g.addLayout(std::move(l));
  }
  Graph g;
  std::int32_t next = 1;
};

MemberType prim(PrimitiveType p) { return MemberType::ofPrimitive(p); }

}  // namespace

Graph everyRecordKind() {
  Builder b;
  // Takes id 1 for the root before anything else exists. Its values need the ids of the other
  // objects, so the real content replaces this empty object at the end, under the same id.
  b.g.rootId = b.add(ClassObject{});
  const std::string lib = "Game.Scripts, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
  const std::string other = "Other, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";

  const std::size_t childLayout = b.layout("Child", other, {{"name", MemberType::string()}, {"n", prim(PrimitiveType::Int32)}});
  // The string "child" gets id 2 and the object id 3.
  ClassObject child{childLayout, {b.text("child"), std::int32_t{7}}, false};
  const Reference childRef{b.add(child)};

  // No library makes Pair a system class, while its "value" member names a class from a library.
  // The last field of ClassObject marks a value type: true for the Pairs, false for Child and the
  // root.
  const std::size_t pairLayout = b.layout("Pair", {}, {{"key", MemberType::string()}, {"value", MemberType::classIn("Child", other)}});
  const Reference pointRef{b.add(ClassObject{pairLayout, {b.text("inline"), childRef}, true})};

  ArrayObject ints{ArrayShape::Single, prim(PrimitiveType::Int32), {3}, {}, {std::int32_t{1}, std::int32_t{-2}, std::int32_t{3}}};
  // Has null runs of 1, 2 and 300, so that the single null, the one-byte count and the four-byte
  // count are each needed. The array length is taken from the vector, 5 + 300 = 305.
  std::vector<Value> names = {Null{}, b.text("a"), Null{}, Null{}, b.text("b")};
  names.insert(names.end(), 300, Null{});
  ArrayObject strings{ArrayShape::Single, MemberType::string(), {static_cast<std::int32_t>(names.size())}, {}, names};
  // Mixes a boxed number, a string, a null and a reference to the child that other objects share.
  ArrayObject objects{ArrayShape::Single, MemberType::object(), {4}, {}, {Primitive{2.5}, b.text("boxed"), Null{}, childRef}};
  std::vector<Value> cells;
  // Six different numbers, 0 to 500, for the 2 by 3 grid, so swapped cells would show. The cast is
  // needed because i * 100 is an int, which would become a primitive of another type.
  for (std::int16_t i = 0; i < 6; ++i) cells.emplace_back(Primitive{static_cast<std::int16_t>(i * 100)});
  ArrayObject grid{ArrayShape::Rectangular, prim(PrimitiveType::Int16), {2, 3}, {}, cells};
  const Reference inner1{b.add(ArrayObject{ArrayShape::Single, prim(PrimitiveType::Int32), {1}, {}, {std::int32_t{9}}})};
  // An empty array, so a length of 0 is covered. The jagged array puts a null between this one and
  // its neighbour.
  const Reference inner2{b.add(ArrayObject{ArrayShape::Single, prim(PrimitiveType::Int32), {0}, {}, {}})};
  MemberType intArray{BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}};
  ArrayObject jagged{ArrayShape::Jagged, intArray, {3}, {}, {inner1, Null{}, inner2}};
  // The one array with a lower bound: two elements, counted from 1.
  ArrayObject offset{ArrayShape::SingleOffset, MemberType::string(), {2}, {1}, {b.text("one"), b.text("two")}};
  std::vector<Value> pairs;
  // Both objects use the layout of the earlier Pair and refer to the same child, which lets the
  // tests see that shared things are written once.
  for (const char* k : {"x", "y"}) pairs.emplace_back(Reference{b.add(ClassObject{pairLayout, {b.text(k), childRef}, true})});
  ArrayObject structs{ArrayShape::Single, MemberType::systemClass("Pair"), {2}, {}, pairs};

  // Used for both "text" and "sameText", so the two must come back as one id. Its characters take
  // one, two, three and four bytes in UTF-8.
  const Reference shared = b.text("Grüße ✈ 🛩");
  // Names and values are matched by position, so this list and the one below must keep the same
  // order and length. The encoder tests also address "b", "c" and "text" by index.
  std::vector<std::pair<std::string, MemberType>> members = {
      {"b", prim(PrimitiveType::Boolean)},      {"u8", prim(PrimitiveType::Byte)},
      {"c", prim(PrimitiveType::Char)},         {"dec", prim(PrimitiveType::Decimal)},
      {"d", prim(PrimitiveType::Double)},       {"i16", prim(PrimitiveType::Int16)},
      {"i32", prim(PrimitiveType::Int32)},      {"i64", prim(PrimitiveType::Int64)},
      {"s8", prim(PrimitiveType::SByte)},       {"f", prim(PrimitiveType::Single)},
      {"ts", prim(PrimitiveType::TimeSpan)},    {"dt", prim(PrimitiveType::DateTime)},
      {"u16", prim(PrimitiveType::UInt16)},     {"u32", prim(PrimitiveType::UInt32)},
      {"u64", prim(PrimitiveType::UInt64)},     {"text", MemberType::string()},
      {"sameText", MemberType::string()},       {"boxed", MemberType::object()},
      {"boxedText", MemberType::object()},      {"nothing", MemberType::object()},
      {"child", MemberType::classIn("Child", other)}, {"point", MemberType::systemClass("Pair")},
      {"ints", intArray},                       {"strings", {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}},
      {"objects", {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}}, {"grid", MemberType::object()},
      {"jagged", MemberType::object()},         {"offset", MemberType::object()},
      {"structs", MemberType::object()}};
  // Mostly values at the edge of their type, where a wrong width or sign would show: the lowest
  // signed integers, the highest unsigned ones and a Decimal whose 96-bit magnitude is all ones.
  // The Char lies beyond U+FFFF, so it needs four bytes in UTF-8.
  std::vector<Value> values = {Primitive{true},
                               Primitive{std::uint8_t{255}},
                               Primitive{Char{U'\U0001F6E9'}},
                               Primitive{*Decimal::fromText("-79228162514264337593543950335")},
                               Primitive{-0.5},
                               Primitive{std::numeric_limits<std::int16_t>::min()},
                               Primitive{std::numeric_limits<std::int32_t>::min()},
                               Primitive{std::numeric_limits<std::int64_t>::min()},
                               Primitive{std::int8_t{-128}},
                               Primitive{3.25f},
                               Primitive{TimeSpan{-1}},
                               Primitive{DateTime{0x8000000000000001ull}},
                               Primitive{std::uint16_t{65535}},
                               Primitive{std::numeric_limits<std::uint32_t>::max()},
                               Primitive{std::numeric_limits<std::uint64_t>::max()},
                               shared,
                               shared,
                               Primitive{std::int64_t{42}},
                               b.text("boxed text"),
                               Null{},
                               childRef,
                               pointRef,
                               Reference{b.add(ints)},
                               Reference{b.add(strings)},
                               Reference{b.add(objects)},
                               Reference{b.add(grid)},
                               Reference{b.add(jagged)},
                               Reference{b.add(offset)},
                               Reference{b.add(structs)}};
  *b.g.find(b.g.rootId) = ClassObject{b.layout("Everything", lib, members), values, false};
  return b.g;
}

std::string describe(const Graph& g) {
  // Only what the root reaches: that is what a message carries.
  std::vector<std::int32_t> ids = {g.rootId};
  // Adds an id once, and only if the graph has the object. The check for repeats keeps shared
  // objects from being listed twice and lets the walk end when objects refer to each other in a
  // circle.
  auto reach = [&](const Value& v) {
    if (const auto* r = std::get_if<Reference>(&v); r && g.find(r->id) && std::find(ids.begin(), ids.end(), r->id) == ids.end())
      ids.push_back(r->id);
  };
  // By index, because reach appends to ids during the loop and growing the vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Object* o = g.find(ids[i]);
    if (const auto* c = o ? std::get_if<ClassObject>(o) : nullptr)
      for (const Value& v : c->values) reach(v);
    if (const auto* a = o ? std::get_if<ArrayObject>(o) : nullptr)
      for (const Value& v : a->elements) reach(v);
  }
  // Sorted, so the text does not depend on the order in which the walk met the objects. The ids
  // themselves are printed, so a round trip must keep them.
  std::sort(ids.begin(), ids.end());
  std::string out = fmt::format("root @{}\n", g.rootId);
  for (std::int32_t id : ids) {
    out += fmt::format("@{} ", id);
    std::visit(Overloaded{[&](const StringObject& s) { out += fmt::format("string {}", s.text); },
                          [&](const ClassObject& c) {
                            // The layout is written out by content, not by index, so two graphs
                            // that store their layouts in a different order still compare equal.
                            const ClassLayout& l = g.layoutOf(c);
                            out += fmt::format("class {} [{}] system={} value={}", l.name, l.libraryName, l.systemClass,
                                               c.valueType);
                            // Runs over the member names and uses the same index for types and
                            // values, so an object needs at least as many values as its layout has
                            // members.
                            for (std::size_t i = 0; i < l.memberNames.size(); ++i)
                              out += fmt::format(" {}({})={}", l.memberNames[i], typeText(l.memberTypes[i]),
                                                 valueText(c.values[i]));
                          },
                          [&](const ArrayObject& a) {
                            // Lengths and lower bounds are both printed, so a 2 by 3 array differs
                            // from one of 3 by 2 with the same six elements.
                            out += fmt::format("array shape={} of {} lengths={} bounds={}:", static_cast<int>(a.shape),
                                               typeText(a.elementType), fmt::join(a.lengths, ","),
                                               fmt::join(a.lowerBounds, ","));
                            for (const Value& v : a.elements) out += fmt::format(" {}", valueText(v));
                          }},
               *g.find(id));
    out += "\n";
  }
  return out;
}

}  // namespace nrbftest
