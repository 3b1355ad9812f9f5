#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/save/ClassLayout.hpp"
#include "platform/save/Object.hpp"

namespace plat::nrbf {

// One MS-NRBF message as an object graph: objects by id, the root's id, and the
// class layouts the class instances share.
struct Graph {
  std::int32_t rootId = 0;
  std::vector<ClassLayout> layouts;
  // Ordered by id, each id once; add() keeps it so.
  std::vector<std::pair<std::int32_t, Object>> objects;

  // Adds an object under an id not yet taken; false when it is taken.
  bool add(std::int32_t id, Object object);
  const Object* find(std::int32_t id) const;
  Object* find(std::int32_t id);
  // Where the object sits in `objects`, for tables kept beside it.
  std::optional<std::size_t> indexOf(std::int32_t id) const;

  // The object a value refers to, when it is one of that kind; null otherwise.
  const StringObject* stringAt(const Value& v) const;
  const ClassObject* classAt(const Value& v) const;
  const ArrayObject* arrayAt(const Value& v) const;

  const ClassLayout& layoutOf(const ClassObject& c) const { return layouts[c.layout]; }
  // The value of a named member; null when the class has no such member.
  const Value* member(const ClassObject& c, std::string_view name) const;

  std::size_t addLayout(ClassLayout layout);
};

}  // namespace plat::nrbf
