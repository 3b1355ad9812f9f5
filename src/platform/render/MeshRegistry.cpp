/*
 * Keeps a map from mesh names to the functions that build them, filled with the basic shapes on
 * construction. Both ways of adding go through one insert, which refuses a repeated name, and
 * lookups only hand out the entry without building anything.
 */
#include "platform/render/MeshRegistry.hpp"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/render/Primitives.hpp"

namespace plat {

namespace {
// The sphere takes half as many rings, 16, since pole to pole is half a turn.
constexpr int kRoundSegments = 32;
}  // namespace

struct MeshRegistry::Entries {
  std::map<std::string, Entry, std::less<>> byName;
};

MeshRegistry::MeshRegistry() : entries_(makeOwned<Entries>()) {
  namespace p = gfx::primitives;
  add("box", [] { return p::box(glm::vec3(1.0f)); });
  add("plane", [] { return p::grid(glm::vec2(1.0f), glm::ivec2(1)); });
  add("cylinder", [] { return p::cylinder(0.5f, 1.0f, kRoundSegments); });
  add("cone", [] { return p::cone(0.5f, 1.0f, kRoundSegments); });
  add("sphere", [] { return p::sphere(0.5f, kRoundSegments, kRoundSegments / 2); });
  add("torus", [] { return p::torus(1.0f, 0.08f, 48, 12); });
}

// Defaulted here rather than in the header because Entries is a complete type only in this file.
MeshRegistry::~MeshRegistry() = default;
MeshRegistry::MeshRegistry(MeshRegistry&& other) noexcept = default;
MeshRegistry& MeshRegistry::operator=(MeshRegistry&& other) noexcept = default;

void MeshRegistry::add(const std::string& name, Build build) { insert(name, Entry{std::move(build), {}}); }

void MeshRegistry::addSized(const std::string& name, Sized sized) { insert(name, Entry{nullptr, std::move(sized)}); }

void MeshRegistry::insert(const std::string& name, Entry entry) {
  // emplace leaves an existing entry as it was, so the first registration survives the throw.
  if (!entries_->byName.emplace(name, std::move(entry)).second) throw std::logic_error("mesh '" + name + "' is registered twice");
}

const MeshRegistry::Entry* MeshRegistry::find(std::string_view name) const {
  const auto it = entries_->byName.find(name);
  return it == entries_->byName.end() ? nullptr : &it->second;
}

}  // namespace plat
