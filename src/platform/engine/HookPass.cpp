#include "platform/engine/HookPass.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace plat {
namespace {

// isActiveAndEnabled(), spelt out here where it runs for every script every frame.
bool isLive(const Behaviour& b) { return b.started() && b.enabled() && b.gameObject().activeInHierarchy(); }

void callIfLive(Behaviour& b, HookPass::Hook hook) {
  if (isLive(b)) (b.*hook)();
}

}  // namespace

void HookPass::run(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts, Hook hook) {
  const std::size_t count = behaviours.size();
  if (!current(world, count, starts)) look(world, behaviours, starts);
  // Within the pass only a change of activation can make a listed script live or not:
  // starts and deletions happen between passes, and an attached script is activation too.
  // So while the activation stays what it was when the list was made, every listed
  // script is still live and is called without asking it again.
  const std::uint64_t activation = activation_;
  for (std::size_t k = 0; k < live_.size(); ++k) {
    const std::size_t i = live_[k];
    (behaviours[i]->*hook)();
    if (world.activationVersion() != activation) {
      for (std::size_t j = i + 1; j < count; ++j) callIfLive(*behaviours[j], hook);
      return;
    }
  }
}

bool HookPass::current(const World& world, std::size_t count, std::uint64_t starts) const {
  return looked_ && activation_ == world.activationVersion() && structure_ == world.structureVersion() &&
         starts_ == starts && count_ == count;
}

void HookPass::look(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts) {
  // As much room as the world's list has, so that the live places grow only with it.
  live_.reserve(behaviours.capacity());
  live_.clear();
  for (std::size_t i = 0; i < behaviours.size(); ++i)
    if (isLive(*behaviours[i])) live_.push_back(static_cast<std::uint32_t>(i));
  looked_ = true;
  activation_ = world.activationVersion();
  structure_ = world.structureVersion();
  starts_ = starts;
  count_ = behaviours.size();
}

}  // namespace plat
