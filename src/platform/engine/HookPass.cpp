#include "platform/engine/HookPass.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace plat {

// isActiveAndEnabled(), spelt out here where it runs for every script every frame, and
// the hook not idle.
bool HookPass::isLive(const Behaviour& b) const {
  return b.started() && b.enabled() && !b.hookIdle(kind_) && b.gameObject().activeInHierarchy();
}

template <HookPass::Hook hook>
void HookPass::run(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts) {
  const std::size_t count = behaviours.size();
  if (!current(world, count, starts)) look(world, behaviours, starts);
  // Within the pass only a change of activation can make a listed script live or not:
  // starts and deletions happen between passes, and an attached script is activation too.
  // So while the activation stays what it was when the list was made, every listed
  // script is still live and is called without asking it again (through the pointer
  // listed, valid while the list is current).
  const std::uint64_t activation = activation_;
  for (const Listed& listed : live_) {
    (listed.script->*hook)();
    if (world.activationVersion() != activation) {
      for (std::size_t j = listed.place + 1; j < count; ++j)
        if (isLive(*behaviours[j])) (behaviours[j]->*hook)();
      return;
    }
  }
}

template void HookPass::run<&Behaviour::fixedUpdate>(const World&, const std::vector<Behaviour*>&, std::uint64_t);
template void HookPass::run<&Behaviour::update>(const World&, const std::vector<Behaviour*>&, std::uint64_t);
template void HookPass::run<&Behaviour::lateUpdate>(const World&, const std::vector<Behaviour*>&, std::uint64_t);

bool HookPass::current(const World& world, std::size_t count, std::uint64_t starts) const {
  return looked_ && activation_ == world.activationVersion() && structure_ == world.structureVersion() &&
         starts_ == starts && count_ == count;
}

void HookPass::look(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts) {
  // As much room as the world's list has, so that the live places grow only with it.
  live_.reserve(behaviours.capacity());
  live_.clear();
  for (std::size_t i = 0; i < behaviours.size(); ++i)
    if (isLive(*behaviours[i])) live_.push_back({behaviours[i], i});
  looked_ = true;
  activation_ = world.activationVersion();
  structure_ = world.structureVersion();
  starts_ = starts;
  count_ = behaviours.size();
}

}  // namespace plat
