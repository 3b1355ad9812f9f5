/*
 * Checks sequences that await other sequences: results passed to the parent, waiting for any or
 * all of several children, and what stopping or destroying one side does to the other. Scripts
 * append to one shared list of notes, and a table of cases compares that list with the expected
 * order after driving the engine frame by frame. A separate test runs an endless loop to show that
 * awaiting a child in steady play takes no new pool blocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequenceOf.hpp"
#include "platform/core/SequencePool.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "support/TestEngine.hpp"

namespace {

using Notes = std::vector<std::string>;

class Script : public plat::Behaviour {
 public:
  // Must point at a list before any sequence that notes something runs, as note() doesn't test it.
  Notes* notes = nullptr;
  int loops = 0;

  void note(const std::string& s) { notes->push_back(s); }
  // An empty optional is how a child that was stopped or never ran shows up, so it is written as
  // "none".
  static std::string show(const std::optional<int>& v) { return v ? std::to_string(*v) : "none"; }

  // The begin and end notes bracket the wait: a begin with no end in the list means the child was
  // cut off while waiting.
  plat::SequenceOf<int> Doubled(int x, double seconds, bool real) {
    note("child" + std::to_string(x) + ":begin");
    if (real)
      co_await plat::waitRealSeconds(seconds);
    else
      co_await plat::waitSeconds(seconds);
    note("child" + std::to_string(x) + ":end");
    co_return x * 2;
  }
  plat::SequenceOf<int> Immediate(int x) { co_return x; }
  // Middle(3) awaits 6 from Doubled, passes 7 to Immediate and returns 7. The fallbacks keep a
  // child that ended without a value from being read as if it had one.
  plat::SequenceOf<int> Middle(int x) {
    const std::optional<int> a = co_await Doubled(x, 0.1, false);
    const std::optional<int> b = co_await Immediate(a.value_or(0) + 1);
    co_return b.value_or(-1);
  }
  plat::SequenceOf<void> Pause(double seconds) { co_await plat::waitSeconds(seconds); }

  plat::Sequence AwaitOne(int x, double seconds) {
    const std::optional<int> r = co_await Doubled(x, seconds, false);
    note("got:" + show(r));
  }
  plat::Sequence AwaitImmediate() {
    note("got:" + show(co_await Immediate(7)));
  }
  plat::Sequence AwaitNested() {
    note("got:" + show(co_await Middle(3)));
  }
  plat::Sequence AwaitOther(Script& other) {
    note("got:" + show(co_await other.Doubled(9, 0.2, false)));
  }
  // The number returned is the winner's place among the arguments, 0 for a and 1 for b. Both
  // children stay local to this frame, so their results can still be read after the wait.
  plat::Sequence AwaitAny(double scaled, double real) {
    auto a = Doubled(1, scaled, false);
    auto b = Doubled(2, real, true);
    const std::size_t first = co_await plat::waitAny(a, b);
    note("first:" + std::to_string(first) + " a:" + show(a.result()) + " b:" + show(b.result()));
  }
  // The child c returns nothing, so finished() stands in for a result when telling a normal end
  // from a stop.
  plat::Sequence AwaitAll(double scaled, double real) {
    auto a = Doubled(1, scaled, false);
    auto b = Doubled(2, real, true);
    auto c = Pause(0.05);
    co_await plat::waitAll(a, b, c);
    note("all a:" + show(a.result()) + " b:" + show(b.result()) + " c:" + (c.finished() ? "done" : "stopped"));
  }
  // Never returns by itself; it ends only when stopped or when its object goes. The counter rises
  // only after a pause has completed.
  plat::Sequence Loop() {
    while (true) {
      co_await Pause(0.1);
      ++loops;
    }
  }
};

class SequenceCompositionTest : public ::testing::Test {
 public:
  // The zero-length frame lets both scripts get through their first frame without moving the
  // clock, so the waits in the tests count from zero.
  SequenceCompositionTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {
    script = &engine.world().createObject("s").addComponent<Script>();
    other = &engine.world().createObject("o").addComponent<Script>();
    script->notes = &notes;
    other->notes = &notes;
    engine.frame(0.0);
  }
  void run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine.frame(dt);
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
  Script* script = nullptr;
  Script* other = nullptr;
  Notes notes;
};

// Each case starts one sequence, drives the clock (at times with the time scale at 0,
// so that scaled and real waits part), and lists what happened in order.
struct Case {
  const char* what;
  std::function<void(SequenceCompositionTest&)> play;
  Notes expected;
};

// The parameter is an index into cases(), not the case itself.
class CompositionCases : public SequenceCompositionTest, public ::testing::WithParamInterface<int> {};

const std::vector<Case>& cases() {
  // Built on the first call and kept, so the table is ready whenever the test generator asks for
  // its size, and references into it stay good.
  static const std::vector<Case> table = {
      {"a parent gets its child's result in the step the child returns",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitOne(5, 0.1));
         t.notes.push_back("started");
         // Four frames of 0.025 s reach 0.1 s exactly, so the child's end and the parent's note
         // must both fall in the fourth.
         t.run(4, 0.025);
         t.notes.push_back("after 0.1 s");
       },
       {"child5:begin", "started", "child5:end", "got:10", "after 0.1 s"}},
      {"a child that returns in its first step needs no frame",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitImmediate());
         t.notes.push_back("started");
       },
       {"got:7", "started"}},
      {"children nest, results passing up through each level",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitNested());
         t.run(5, 0.025);
       },
       {"child3:begin", "child3:end", "got:7"}},
      {"wait-for-any: the real wait wins while time stands still, the other is stopped",
       [](SequenceCompositionTest& t) {
         t.engine.time().setTimeScale(0.0f);
         t.script->startSequence(t.script->AwaitAny(0.05, 0.2));
         // 0.22 s of real time passes while scaled time stays at 0, so only the real 0.2 s wait
         // can end.
         t.run(11, 0.02);
         t.engine.time().setTimeScale(1.0f);
         // Another 0.2 s of scaled time would let the 0.05 s child note its end if it were still
         // waiting.
         t.run(10, 0.02);
       },
       {"child1:begin", "child2:begin", "child2:end", "first:1 a:none b:4"}},
      {"wait-for-any: the scaled wait wins in normal play",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitAny(0.05, 0.2));
         // Runs to 0.4 s, well past the loser's 0.2 s, so a child left running would add
         // "child2:end".
         t.run(20, 0.02);
       },
       {"child1:begin", "child2:begin", "child1:end", "first:0 a:2 b:none"}},
      {"wait-for-all resumes once the last child, here the scaled one, is done",
       [](SequenceCompositionTest& t) {
         t.engine.time().setTimeScale(0.0f);
         t.script->startSequence(t.script->AwaitAll(0.1, 0.1));
         // After 0.2 s of real time the real child is done, but the scaled one and the pause
         // haven't moved, so the parent must still be waiting.
         t.run(10, 0.02);
         t.notes.push_back("resumed time");
         t.engine.time().setTimeScale(1.0f);
         t.run(10, 0.02);
       },
       {"child1:begin", "child2:begin", "child2:end", "resumed time", "child1:end", "all a:2 b:4 c:done"}},
      {"stopping the parent stops its children",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitAll(0.1, 0.1), "All");
         // At 0.04 s even the shortest wait, the 0.05 s pause, is still open, so all three
         // children are stopped in the middle of a wait.
         t.run(2, 0.02);
         t.script->stopSequences("All");
         t.run(20, 0.02);
       },
       {"child1:begin", "child2:begin"}},
      {"a child whose object is destroyed ends; its parent carries on with no value",
       [](SequenceCompositionTest& t) {
         // The child belongs to the other script's object while its parent runs on this one, so
         // either can go without the other.
         t.script->startSequence(t.script->AwaitOther(*t.other));
         t.run(2, 0.02);
         t.engine.world().destroy(t.other->gameObject());
         t.run(2, 0.02);
       },
       {"child9:begin", "got:none"}},
      {"a child on an inactive object never runs",
       [](SequenceCompositionTest& t) {
         t.other->gameObject().setActive(false);
         // No frame is run here: the parent gets its empty result within its first step, and the
         // missing "child9:begin" shows that the child's body wasn't entered.
         t.script->startSequence(t.script->AwaitOther(*t.other));
       },
       {"got:none"}},
      {"the parent's object going away ends the whole chain",
       [](SequenceCompositionTest& t) {
         t.script->startSequence(t.script->AwaitNested());
         t.run(2, 0.02);
         t.script->gameObject().setActive(false);
         t.run(10, 0.02);
       },
       {"child3:begin"}},
  };
  return table;
}

TEST_P(CompositionCases, RunsInTheDocumentedOrder) {
  const Case& c = cases()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(c.what);
  c.play(*this);
  EXPECT_EQ(notes, c.expected);
  // 0.6 s more is longer than any wait in the table, so a run that should have been stopped would
  // have time to add a note.
  run(30, 0.02);
  EXPECT_EQ(notes, c.expected) << "nothing runs once the case is over";
  // Only this script is told to stop, yet the engine's scheduler must report no runs at all,
  // children included.
  script->stopAllSequences();
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// The end of Range is exclusive, so the indices run from 0 to the last case and new rows are
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, CompositionCases, ::testing::Range(0, static_cast<int>(cases().size())));

TEST_F(SequenceCompositionTest, ALoopAwaitingAChildReusesItsFrames) {
  script->startSequence(script->Loop());
  // 40 frames make 1 s, or ten turns of the loop, after which its frames should all come from
  // reused blocks.
  run(40, 0.025);  // warm the pool
  const std::size_t blocks = engine.sequencePool().blocksAllocated();
  // 5 s more adds fifty turns to the first ten, which gives the 60 expected below.
  run(200, 0.025);
  EXPECT_EQ(engine.sequencePool().blocksAllocated(), blocks);
  // Awaiting costs no frame: 6 s of 0.1 s pauses are 60 turns of the loop.
  EXPECT_EQ(script->loops, 60);
}

}  // namespace
