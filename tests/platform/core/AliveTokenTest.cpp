/*
 * Checks the two pointer-like helpers the object world rests on. The first test gathers alive
 * tokens for one object by every kind of copy and move, then destroys the object and reads the
 * flag through each of them. The second counts destructor calls to show that an Owned deletes its
 * object exactly once.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/AliveToken.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Owned.hpp"
#include "platform/core/Weak.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "support/TestEngine.hpp"

namespace {

class Marker : public plat::Component {};

class AliveTokenTest : public ::testing::Test {
 protected:
  AliveTokenTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {}

  // Destroying alone leaves the flag set until the frame ends, so the frame has to run before a
  // token may be expected to read false.
  void destroyAndEndFrame(plat::GameObject& o) {
    engine.world().destroy(o);
    engine.frame(0.01);
  }

  // Declared before the engine, which is built from it and so must also be torn down first.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

// Every way a holder gets its token (the object's own, a copy, a move, an assignment
// over another object's token, a self-assignment) reads the same flag, and the flag
// outlives the object (AddressSanitizer checks that no holder reads freed memory).
TEST_F(AliveTokenTest, EveryHolderSeesTheObjectGoAndOutlivesIt) {
  plat::GameObject& object = engine.world().createObject("object");
  plat::GameObject& other = engine.world().createObject("other");
  Marker& marker = object.addComponent<Marker>();

  std::vector<plat::AliveToken> holders;
  holders.push_back(object.aliveToken());
  plat::AliveToken copied = object.aliveToken();
  holders.push_back(copied);
  holders.push_back(std::move(copied));
  // Starts on the other object's flag so that the assignment below has a token to let go of; that
  // flag must stay true to the end.
  plat::AliveToken assigned = other.aliveToken();
  assigned = object.aliveToken();
  holders.push_back(assigned);
  // This reference is good only until the next push_back, which may move the vector's elements.
  plat::AliveToken& self = holders.front();
  self = *&self;
  plat::AliveToken moveAssigned = other.aliveToken();
  moveAssigned = plat::AliveToken(object.aliveToken());
  holders.push_back(std::move(moveAssigned));
  const plat::Weak<Marker> weak = object.weak(&marker);

  EXPECT_FALSE(copied) << "a moved-from token is empty";
  // The first test asks whether the token holds a flag at all, the second reads the flag; an empty
  // token must not be dereferenced.
  for (const plat::AliveToken& t : holders) ASSERT_TRUE(t && *t);
  EXPECT_EQ(weak.get(), &marker);

  destroyAndEndFrame(object);
  for (const plat::AliveToken& t : holders) EXPECT_TRUE(t && !*t);
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_TRUE(*other.aliveToken()) << "the other object's flag was only let go of, not cleared";
  EXPECT_FALSE(plat::AliveToken{});
}

TEST(OwnedTest, DeletesWhatItOwnsOnceWhetherReplacedMovedOrDropped) {
  struct Counted {
    explicit Counted(int& deaths) : deaths_(&deaths) {}
    // Virtual because a Derived is held as a Counted and may be deleted through the base.
    virtual ~Counted() { ++*deaths_; }
    int* deaths_;
  };
  struct Derived : Counted {
    using Counted::Counted;
  };
  int deaths = 0;
  {
    plat::Owned<Counted> owner = plat::makeOwned<Derived>(deaths);
    plat::Owned<Counted> taken = std::move(owner);
    EXPECT_FALSE(owner);
    // The Derived dies here (1), this Counted at reset (2), and the third at the end of the scope
    // (3).
    taken = plat::makeOwned<Counted>(deaths);
    EXPECT_EQ(deaths, 1) << "replacing deletes the one owned before";
    taken.reset();
    EXPECT_EQ(deaths, 2);
    taken = plat::makeOwned<Counted>(deaths);
  }
  EXPECT_EQ(deaths, 3) << "the owner going deletes what it holds";
}

}  // namespace
