#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/FrameHooks.hpp"

namespace plat {

class Behaviour;
class World;

// One frame hook's pass over the scripts that have it. A scene holds many scripts
// on switched-off objects (the tracks not flown, gates waiting), so the pass keeps
// the places in the world's list of those that were live when it last looked, and
// calls only those while nothing that decides liveness has changed: no object's
// state in the hierarchy, no enabled flag, no script attached, started or deleted, no
// script's hook gone idle or given work again (Behaviour::setHookIdle).
// Should a call change any of it, the pass goes on over the whole list from the
// next place, as a plain walk would: the calls are the same, in the same order.
class HookPass {
 public:
  using Hook = void (Behaviour::*)();

  // `kind` is the hook the pass calls, so that scripts idle in it are left out.
  explicit HookPass(FrameHook kind) : kind_(kind) {}

  // `starts` counts the scripts started so far. Scripts added during the pass join
  // in the next one. The hook is a template argument so that each call is a plain
  // virtual call; HookPass.cpp instantiates the three frame hooks.
  template <Hook hook>
  void run(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts);
  void makeRoom(std::size_t places) { live_.reserve(places); }

 private:
  bool isLive(const Behaviour& b) const;
  bool current(const World& world, std::size_t count, std::uint64_t starts) const;
  void look(const World& world, const std::vector<Behaviour*>& behaviours, std::uint64_t starts);

  // A live script and its place in the world's list, where a walk on would go from.
  struct Listed {
    Behaviour* script;
    std::size_t place;
  };

  FrameHook kind_;
  std::vector<Listed> live_;
  bool looked_ = false;
  std::uint64_t activation_ = 0;
  std::uint64_t structure_ = 0;
  std::uint64_t starts_ = 0;
  std::size_t count_ = 0;
};

}  // namespace plat
