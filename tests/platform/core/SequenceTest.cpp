/*
 * Checks how single sequences run on a live engine: the first step runs inside startSequence, and
 * later steps run in the frame where a scaled wait, a real wait or a condition is over. The tests
 * step the engine by fixed amounts and compare the script's notes with the times at which each
 * wait falls due. They also cover the ways a run ends early, how runs are named, and the reuse of
 * their memory.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequencePool.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"

namespace {

class Script : public plat::Behaviour {
 public:
  std::vector<std::string> notes;
  // Read afresh each time Hold's condition is tested, so a test releases the wait by clearing it
  // between frames.
  bool holding = true;

  // The tag is taken by value so that the suspended sequence owns a copy; a reference to the
  // caller's temporary would be dead by the time the end is noted.
  plat::Sequence Scaled(double s, std::string tag) {
    notes.push_back(tag + ":begin");
    co_await plat::waitSeconds(s);
    notes.push_back(tag + ":end");
  }
  plat::Sequence Real(double s, std::string tag) {
    notes.push_back(tag + ":begin");
    co_await plat::waitRealSeconds(s);
    notes.push_back(tag + ":end");
  }
  plat::Sequence Hold() {
    // The condition captures the script itself, so the script has to live for as long as the wait
    // does.
    co_await plat::waitWhile([this] { return holding; });
    notes.push_back("released");
  }
  // Repeats by starting a fresh run of itself, as the game's countdowns do.
  plat::Sequence Countdown(int n) {
    notes.push_back(std::to_string(n));
    co_await plat::waitSeconds(1.0);
    // The new run notes its number at once, in its first step, before this one ends. It must be
    // given the name again, or stopping by name would miss it.
    if (n > 1) startSequence(Countdown(n - 1), "Countdown");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  // The first frame has zero length, so the script is past its start while no time has gone by.
  SequenceTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {
    script = &engine.world().createObject("s").addComponent<Script>();
    engine.frame(0.0);
  }
  void run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine.frame(dt);
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
  Script* script = nullptr;
};

using Notes = std::vector<std::string>;

TEST_F(SequenceTest, FirstStepRunsAtOnceAndAScaledWaitEndsOnTheFrameItsTimeIsReached) {
  script->startSequence(script->Scaled(0.1, "a"));
  EXPECT_EQ(script->notes, Notes{"a:begin"});
  run(4, 0.025);  // 0.1 s exactly after four frames
  EXPECT_EQ(script->notes, (Notes{"a:begin", "a:end"}));
}

TEST_F(SequenceTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsComplete) {
  script->startSequence(script->Scaled(0.2, "scaled"));
  script->startSequence(script->Real(0.2, "real"));
  engine.time().setTimeScale(0.0f);
  // 0.4 s of real time is twice what the real wait needs, while the scaled wait hasn't advanced at
  // all.
  run(20, 0.02);
  EXPECT_EQ(script->notes, (Notes{"scaled:begin", "real:begin", "real:end"}));
  engine.time().setTimeScale(1.0f);
  // Eleven frames make 0.22 s, just past the 0.2 s the scaled wait still has in full.
  run(11, 0.02);
  EXPECT_EQ(script->notes.back(), "scaled:end");
}

// Frames in which no wait can be over skip the resumption pass: whatever starts,
// stops or is released while others wait must still end on its own frame.
TEST_F(SequenceTest, EachWaitEndsOnItsOwnFrameWhateverElseIsWaiting) {
  // Returns a copy of the notes as they stand after those frames, so each check sees the list at
  // one moment.
  const auto after = [&](int frames, double dt) {
    run(frames, dt);
    return script->notes;
  };
  // Time line of this half: "long" is due at 1.0 s. "short" starts at 0.5 s and is due at 0.7 s,
  // before the older wait. The hold starts at 0.7 s, is still closed at 0.8 s and is released at
  // 0.9 s, one frame before "long" ends.
  script->startSequence(script->Scaled(1.0, "long"));
  EXPECT_EQ(after(5, 0.1), Notes{"long:begin"});
  script->startSequence(script->Scaled(0.2, "short"));
  EXPECT_EQ(after(1, 0.1), (Notes{"long:begin", "short:begin"})) << "a later, shorter wait";
  EXPECT_EQ(after(1, 0.1), (Notes{"long:begin", "short:begin", "short:end"}));
  script->startSequence(script->Hold());
  EXPECT_EQ(after(1, 0.1).back(), "short:end");
  script->holding = false;
  EXPECT_EQ(after(1, 0.1).back(), "released") << "a condition that changed";
  EXPECT_EQ(after(1, 0.1).back(), "long:end");

  script->notes.clear();
  // "stopped" would end at 0.5 s of scaled time and "kept" at 0.6 s; stopping the earlier one must
  // not disturb the later.
  script->startSequence(script->Scaled(0.5, "stopped"), "Stopped");
  script->startSequence(script->Scaled(0.6, "kept"));
  run(2, 0.1);
  script->stopSequences("Stopped");
  engine.time().setTimeScale(0.0f);
  script->startSequence(script->Real(0.3, "real"));
  EXPECT_EQ(after(2, 0.1), (Notes{"stopped:begin", "kept:begin", "real:begin"})) << "scaled time stands still";
  // The third real frame reaches 0.3 s, while scaled time is still at 0.2 s.
  EXPECT_EQ(after(1, 0.1).back(), "real:end") << "a real wait while scaled ones stand";
  engine.time().setTimeScale(1.0f);
  // Scaled time is now 0.5 s, when the stopped run would have ended; the last note must still be
  // the real one.
  EXPECT_EQ(after(3, 0.1).back(), "real:end");
  EXPECT_EQ(after(1, 0.1).back(), "kept:end");
}

TEST_F(SequenceTest, OverlappingRunsInterleave) {
  script->startSequence(script->Scaled(0.3, "first"));
  run(1, 0.1);
  script->startSequence(script->Scaled(0.1, "second"));
  // "second" starts at 0.1 s and is due at 0.2 s, ahead of "first" at 0.3 s, though it started
  // later.
  run(3, 0.1);
  EXPECT_EQ(script->notes, (Notes{"first:begin", "second:begin", "second:end", "first:end"}));
}

TEST_F(SequenceTest, ASequenceEndsWithItsObject) {
  script->startSequence(script->Scaled(0.1, "deactivated"));
  script->gameObject().setActive(false);
  // Checked before any frame runs: switching the object off ends the run at once.
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
  script->gameObject().setActive(true);
  // Switching the object on again must not bring the run back, although 0.2 s is enough for its
  // wait to end.
  run(10, 0.02);
  EXPECT_EQ(script->notes, Notes{"deactivated:begin"});

  script->startSequence(script->Scaled(0.1, "destroyed"));
  engine.world().destroy(script->gameObject());
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
  // The object goes at the end of the first of these frames and takes the script with it, so
  // nothing may read script from here on.
  run(10, 0.02);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectRunsNothing) {
  script->gameObject().setActive(false);
  // Calling Scaled only makes the sequence; its body runs when it is started. A refused start
  // gives a false result and leaves no "begin" note.
  EXPECT_FALSE(script->startSequence(script->Scaled(0.1, "never")));
  EXPECT_TRUE(script->notes.empty());
}

TEST_F(SequenceTest, WaitWhileTestsOncePerFrame) {
  script->startSequence(script->Hold());
  run(3, 0.02);
  EXPECT_TRUE(script->notes.empty());
  script->holding = false;
  run(1, 0.02);
  EXPECT_EQ(script->notes, Notes{"released"});
}

TEST_F(SequenceTest, StoppingByNameEndsEveryRunIncludingFreshOnes) {
  script->startSequence(script->Countdown(5), "Countdown");
  run(60, 0.02);  // 1.2 s: "5", then "4"
  EXPECT_EQ(script->notes, (Notes{"5", "4"}));
  EXPECT_TRUE(script->isSequenceRunning("Countdown"));
  script->stopSequences("Countdown");
  EXPECT_FALSE(script->isSequenceRunning("Countdown"));
  // 4 s more would be enough for "3", "2" and "1" if a fresh run had escaped the stop.
  run(200, 0.02);
  EXPECT_EQ(script->notes, (Notes{"5", "4"}));
}

// A run keeps its own copy of its name: one built at run time still names it after
// the string it came from is gone, and a name too long to keep is refused.
TEST_F(SequenceTest, ARunKeepsItsNameAfterTheStringItCameFromIsGone) {
  {
    std::string name = "Wait";
    name += "ForTheGate";
    script->startSequence(script->Scaled(1.0, "a"), std::string_view(name));
    // Overwrites the characters with the same number of question marks, so a run that only kept a
    // view of the string would now answer to those instead.
    name.assign(name.size(), '?');
  }
  EXPECT_TRUE(script->isSequenceRunning("WaitForTheGate"));
  EXPECT_FALSE(script->isSequenceRunning("??????????????"));
  script->stopSequences(std::string_view("WaitForTheGate"));
  EXPECT_FALSE(script->isSequenceRunning("WaitForTheGate"));

  const std::string tooLong(plat::SequenceName::kCapacity + 1, 'x');
  EXPECT_THROW(plat::SequenceName{tooLong}, std::length_error);
  // Dropping one character leaves exactly kCapacity, the longest name that is accepted.
  EXPECT_NO_THROW(plat::SequenceName{tooLong.substr(1)});
}

TEST_F(SequenceTest, FramesAreRecycledInSteadyPlay) {
  const std::size_t prepared = engine.sequencePool().blocksAllocated();
  for (int i = 0; i < 50; ++i) {
    script->startSequence(script->Scaled(0.02, "x"));
    // Two frames make 0.04 s against a wait of 0.02 s, so each run is over before the next begins
    // and its memory can be used again.
    run(2, 0.02);
  }
  // Fifty runs may add two blocks at most; without reuse the count would grow with the number of
  // runs.
  EXPECT_LE(engine.sequencePool().blocksAllocated(), prepared + 2u);
}

}  // namespace
