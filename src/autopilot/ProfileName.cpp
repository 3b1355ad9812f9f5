/*
 * Translates profiles to names and back through one table, so a new profile needs one row here.
 */
#include "autopilot/ProfileName.hpp"

#include <utility>

namespace autopilot {

namespace {
const std::pair<const char*, Profile> kNames[] = {
    {"clean", Profile::Clean}, {"sloppy", Profile::Sloppy}, {"crash", Profile::Crash}, {"wander", Profile::Wander}};
}  // namespace

std::vector<std::string> profileNames() {
  std::vector<std::string> names;
  for (const auto& [name, profile] : kNames) names.emplace_back(name);
  return names;
}

// The match is exact, including case; an unknown name gives nothing.
std::optional<Profile> profileNamed(const std::string& name) {
  for (const auto& [n, profile] : kNames)
    if (name == n) return profile;
  return std::nullopt;
}

std::string profileName(Profile profile) {
  for (const auto& [n, p] : kNames)
    if (p == profile) return n;
  // A profile without a row gives an empty string.
  return {};
}

}  // namespace autopilot
