#include "platform/save/Graph.hpp"

#include <utility>

namespace plat::nrbf {

namespace {
template <typename T>
const T* objectAt(const Graph& g, const Value& v) {
  const auto* ref = std::get_if<Reference>(&v);
  if (ref == nullptr) return nullptr;
  const Object* o = g.find(ref->id);
  return o == nullptr ? nullptr : std::get_if<T>(o);
}
}  // namespace

const Object* Graph::find(std::int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const StringObject* Graph::stringAt(const Value& v) const { return objectAt<StringObject>(*this, v); }
const ClassObject* Graph::classAt(const Value& v) const { return objectAt<ClassObject>(*this, v); }
const ArrayObject* Graph::arrayAt(const Value& v) const { return objectAt<ArrayObject>(*this, v); }

const Value* Graph::member(const ClassObject& c, std::string_view name) const {
  if (c.layout >= layouts.size()) return nullptr;
  auto index = layouts[c.layout].indexOf(name);
  if (!index || *index >= c.values.size()) return nullptr;
  return &c.values[*index];
}

std::size_t Graph::addLayout(ClassLayout layout) {
  layouts.push_back(std::move(layout));
  return layouts.size() - 1;
}

}  // namespace plat::nrbf
