/*
 * Keeps a message's objects in one vector sorted by id, so that every lookup is a binary search.
 * The typed lookups resolve a value's reference through find() and then test which kind of object
 * it holds. Named members go through the layout that the class instance indexes.
 */
#include "platform/save/Graph.hpp"

#include <algorithm>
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

auto lowerBound(const std::vector<std::pair<std::int32_t, Object>>& objects, std::int32_t id) {
  return std::lower_bound(objects.begin(), objects.end(), id,
                          [](const std::pair<std::int32_t, Object>& e, std::int32_t key) { return e.first < key; });
}
}  // namespace

bool Graph::add(std::int32_t id, Object object) {
  // Ids added in ascending order append without a search; a 3 after 1 and 5 goes between them.
  // Either way stored objects may move, so pointers from find() do not outlast an add.
  if (objects.empty() || objects.back().first < id) {
    objects.emplace_back(id, std::move(object));
    return true;
  }
  auto at = lowerBound(objects, id);
  if (at != objects.end() && at->first == id) return false;
  objects.emplace(at, id, std::move(object));
  return true;
}

std::optional<std::size_t> Graph::indexOf(std::int32_t id) const {
  auto at = lowerBound(objects, id);
  // The search yields the first id not below the key: with ids 1 and 5, asking for 3 lands on 5.
  if (at == objects.end() || at->first != id) return std::nullopt;
  return static_cast<std::size_t>(at - objects.begin());
}

const Object* Graph::find(std::int32_t id) const {
  auto index = indexOf(id);
  return index ? &objects[*index].second : nullptr;
}

Object* Graph::find(std::int32_t id) {
  auto index = indexOf(id);
  return index ? &objects[*index].second : nullptr;
}

const StringObject* Graph::stringAt(const Value& v) const { return objectAt<StringObject>(*this, v); }
const ClassObject* Graph::classAt(const Value& v) const { return objectAt<ClassObject>(*this, v); }
const ArrayObject* Graph::arrayAt(const Value& v) const { return objectAt<ArrayObject>(*this, v); }

const Value* Graph::member(const ClassObject& c, std::string_view name) const {
  if (c.layout >= layouts.size()) return nullptr;
  auto index = layouts[c.layout].indexOf(name);
  // An instance may hold fewer values than its layout has members.
  if (!index || *index >= c.values.size()) return nullptr;
  return &c.values[*index];
}

std::size_t Graph::addLayout(ClassLayout layout) {
  layouts.push_back(std::move(layout));
  return layouts.size() - 1;
}

}  // namespace plat::nrbf
