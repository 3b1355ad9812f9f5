#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationComponents.hpp"
#include "platform/app/Log.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"

namespace {

// The behaviour whose operations the clips' events call.
class Probe : public plat::Behaviour {
 public:
  int hits = 0;
  int ends = 0;
  // Not owned, and null means nothing is recorded. The vector has to outlive the frames that are
  // run while it is set.
  std::vector<std::string>* journal = nullptr;
  // Runs inside the event call itself, so a test can stop, replay or destroy the animation while
  // its events are still being handed out.
  std::function<void()> onHit;
  std::function<void()> onEnd;
  void Hit() {
    // Counted before the callback runs, so a hit whose callback stops the clip is still seen by
    // the test.
    ++hits;
    if (journal != nullptr) journal->push_back("event");
    if (onHit) onHit();
  }
  void update() override {
    if (journal != nullptr) journal->push_back("update");
  }
  void lateUpdate() override {
    if (journal != nullptr) journal->push_back("late");
  }
  void End() {
    ++ends;
    if (onEnd) onEnd();
  }
};

// Stands in for an interface element: takes the position and colour tracks.
class Panel : public plat::Component, public plat::AnimatedProperties {
 public:
  glm::vec4 position{0.0f};
  glm::vec4 colour{0.0f};
  // Claims just the two properties the flight clip sets on "Painel"; setAnimatedValue relies on
  // this, because it treats anything other than the colour as the position.
  bool drives(plat::AnimatedProperty p) const override {
    return p == plat::AnimatedProperty::InterfacePosition || p == plat::AnimatedProperty::InterfaceColour;
  }
  void setAnimatedValue(plat::AnimatedProperty p, const glm::vec4& v) override {
    (p == plat::AnimatedProperty::InterfaceColour ? colour : position) = v;
  }
};

// The operation names given here are what a clip's events are matched against at load time. An
// event naming an operation that is not registered makes the scene fail to load, as the "Kick"
// case further down shows.
plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  plat::registerAnimationComponents(r);
  r.add<Probe>("Probe").method("Hit", &Probe::Hit).method("End", &Probe::End);
  r.add<Panel>("Panel");
  return r;
}

// A two-second flight: the child "Modelo" moves 20 along x, the object turns once
// about y, the panel's colour goes from black to white; "Hit" at 0.5 s, "End" at the end.
const char* kFlight = R"({"name": "Voo", "wrap": "WRAP",
  "tracks": [{"path": "Modelo", "property": "position", "keys": [[0, 0, 0, 0], [2, 20, 0, 0]]},
             {"property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 360, 0]]},
             {"path": "Modelo/Painel", "property": "ui.colour", "keys": [[0, 0, 0, 0, 1], [2, 1, 1, 1, 1]]},
             {"path": "Modelo/Painel", "property": "ui.position", "keys": [[0, 0, 0], [2, 100, -50]]}],
  "events": [{"time": 2, "component": "Probe", "method": "End"},
             {"time": 0.5, "component": "Probe", "method": "Hit"}]})";

// Replaces the first upper-case "WRAP" in the flight text; the lower-case key "wrap" does not
// match. The placeholder must stay in the text, since replace throws when find comes back with
// npos.
std::string flight(const std::string& wrap) {
  std::string clip = kFlight;
  clip.replace(clip.find("WRAP"), 4, wrap);
  return clip;
}

// The fields are pasted as they are after the component's type, so they must be comma-separated
// JSON members without a trailing comma. The nesting gives the paths the flight's tracks use:
// "Modelo" and "Modelo/Painel", both counted from the object that holds the animation.
std::string sceneWith(const std::string& animationFields, const std::string& objectName = "Camera") {
  return R"({"name": "T", "objects": [{"name": ")" + objectName + R"(", "components": [
      {"type": "Probe"}, {"type": "Animation", )" + animationFields + R"(}],
      "children": [{"name": "Modelo", "children": [{"name": "Painel", "components": [{"type": "Panel"}]}]}]}]})";
}

// Gives a test its own folder and engine, helpers that build and load a scene, and a frame loop
// with a fixed step.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() : engine(testsupport::optionsIn(temp), makeRegistry()) {}

  // Each scene under a name of its own: the engine reads a scene file once and keeps it.
  plat::GameObject& load(const std::string& scene) {
    const std::string name = "T" + std::to_string(loads_++);
    temp.write("scenes/" + name + ".json", scene);
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and this
    // function has to return a reference.
    EXPECT_TRUE(engine.scenes().loadNow(name));
    return *engine.world().roots().front();
  }
  // Loads a camera whose animation has the flight clip with this wrap mode, not yet playing.
  plat::Animation& camera(const std::string& wrap = "once") {
    // Automatic play is off so that a test can set speed or callbacks before the first frame, and
    // time starts counting at its own play().
    plat::GameObject& o = load(sceneWith(R"("playAutomatically": false, "clips": [)" + flight(wrap) + "]"));
    return *o.getComponent<plat::Animation>();
  }
  // Looked up afresh on each call, so after another camera() it yields the new scene's Probe with
  // its counters back at zero.
  Probe& probe() { return *engine.world().roots().front()->getComponent<Probe>(); }
  int loads_ = 0;
  void run(double seconds, double frame) {
    // The small margin absorbs rounding in the sum: ten steps of 0.1 add up to slightly less than
    // 1.0, and without it an eleventh frame would run. A length that is not a whole number of
    // frames is rounded up, so 5.0 s in steps of 0.07 takes 72 frames, or 5.04 s.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) engine.frame(frame);
  }

  // Must be declared before the engine: members are built in this order and the engine's options
  // are made from the folder. Destruction goes the other way, so the folder outlasts the engine.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(AnimationTest, NormalizedTimeFollowsTheClipWhileItsTracksPoseTheirTargets) {
  plat::Animation& anim = camera();
  plat::GameObject& self = anim.gameObject();
  const plat::GameObject& model = *self.children().front();
  const Panel& panel = *model.children().front()->getComponent<Panel>();
  anim.play();
  EXPECT_TRUE(anim.isPlaying());
  EXPECT_TRUE(anim.isPlaying("Voo"));

  // Ten frames reach 1 s of the 2 s clip, so each track stands halfway: x is 10 of 20, the turn
  // 180 of 360 degrees, the panel (50, -25) of (100, -50). Alpha is 1 in both keys and stays
  // there.
  run(1.0, 0.1);
  EXPECT_NEAR(anim.state("Voo")->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(anim.state("Voo")->time(), 1.0f, 1e-4f);
  EXPECT_NEAR(model.transform().localPosition().x, 10.0f, 1e-3f);
  EXPECT_NEAR(self.transform().localEulerAngles().y, 180.0f, 1e-2f) << "Euler keys turn through 180, not back";
  EXPECT_NEAR(panel.colour.x, 0.5f, 1e-4f);
  EXPECT_NEAR(panel.colour.w, 1.0f, 1e-6f);
  EXPECT_NEAR(panel.position.x, 50.0f, 1e-3f);
  EXPECT_NEAR(panel.position.y, -25.0f, 1e-3f);

  // Brings the total to 3 s, a second past the end, to show that the final pose is held after
  // playing stops.
  run(2.0, 0.1);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FLOAT_EQ(anim.state("Voo")->normalizedTime(), 1.0f) << "a finished clip stays at its end";
  EXPECT_NEAR(model.transform().localPosition().x, 20.0f, 1e-4f);
}

TEST_F(AnimationTest, SpeedThreeRunsThreeTimesFaster) {
  plat::Animation& anim = camera();
  anim.play();
  // 0.3 s of a 2 s clip is 0.15. At triple speed the same 0.3 s covers 0.9 clip seconds, a further
  // 0.45, which makes 0.6 in all: the new speed affects the time to come and leaves the time
  // already played alone.
  run(0.3, 0.05);
  EXPECT_NEAR(anim.state("Voo")->normalizedTime(), 0.15f, 1e-4f);
  anim.state("Voo")->setSpeed(3.0f);
  run(0.3, 0.05);
  EXPECT_NEAR(anim.state("Voo")->normalizedTime(), 0.15f + 0.45f, 1e-4f);
  anim.play();
  EXPECT_FLOAT_EQ(anim.state("Voo")->speed(), 3.0f) << "a state keeps its speed when played again";
}

// One way of stepping through the flight: the frame length in seconds and the playback speed that
// multiplies it.
struct EndCase {
  const char* what;
  double frame;
  float speed;
};

TEST_F(AnimationTest, EveryEventCallsItsOperationOncePerPassWhateverTheFrames) {
  // With 0.07 s frames the 28th stands at 1.96 and the 29th would be at 2.03. At speed 7 a frame
  // covers 0.7 clip seconds, so the first one jumps over "Hit" at 0.5 and the third, from 1.4 to
  // 2.1, over "End".
  const EndCase cases[] = {
      {"frames that land on the end", 0.1, 1.0f},
      {"a last frame that overshoots the end", 0.07, 1.0f},
      {"frames that jump over the events", 0.1, 7.0f},
      {"frames of uneven 60 Hz length", 1.0 / 60.0, 1.0f},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Animation& anim = camera();
    anim.state("Voo")->setSpeed(c.speed);
    anim.play();
    // Far longer than the clip at the slowest speed used, so an event that fired again after the
    // end would show up in the counts.
    run(5.0, c.frame);
    EXPECT_EQ(probe().hits, 1);
    EXPECT_EQ(probe().ends, 1);
    EXPECT_FALSE(anim.isPlaying());
    anim.play();
    run(5.0, c.frame);
    EXPECT_EQ(probe().hits, 2) << "played again, a clip fires its events again";
    EXPECT_EQ(probe().ends, 2);
  }
}

TEST_F(AnimationTest, ALoopingClipFiresItsEventsOncePerLoopAlsoWhenAFrameSpansLoops) {
  plat::Animation& anim = camera("loop");
  anim.play();
  run(4.4, 0.05);  // 2.2 loops: "Hit" at 0.5 and 2.5 s, "End" at 2 and 4 s
  EXPECT_EQ(probe().hits, 2);
  EXPECT_EQ(probe().ends, 2);
  EXPECT_TRUE(anim.isPlaying());
  // 4.4 s less two whole loops leaves 0.4 s of 2, which is 0.2: a looping clip reports its place
  // within the current loop.
  EXPECT_NEAR(anim.state("Voo")->normalizedTime(), 0.2f, 1e-3f);

  anim.state("Voo")->setSpeed(50.0f);  // 5 clip seconds a frame: 2.5 loops
  anim.state("Voo")->setTime(0.25f);
  // "Hit" falls at 0.5, 2.5, 4.5, 6.5 and 8.5, and "End" at 2, 4, 6, 8 and 10. The next "Hit", at
  // 10.5, is just out of reach.
  run(0.2, 0.1);  // clip time 0.25 -> 10.25: five loops
  EXPECT_EQ(probe().hits, 2 + 5);
  EXPECT_EQ(probe().ends, 2 + 5);
}

TEST_F(AnimationTest, ClipsAdvanceAfterEveryLateUpdateOfTheFrame) {
  plat::Animation& anim = camera();
  std::vector<std::string> journal;
  probe().journal = &journal;
  anim.play();
  engine.frame(0.6);  // a long frame is cut to 0.1 s
  engine.frame(0.6);
  EXPECT_EQ(probe().hits, 0);
  EXPECT_NEAR(anim.state("Voo")->time(), 0.2f, 1e-5f);
  // Three more frames bring the clip from 0.2 to 0.5 s, where "Hit" is due. It is journalled after
  // the fifth frame's "late", which shows that clips advance once the behaviours are done.
  run(0.3, 0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "update", "late", "update", "late", "update", "late",
                                               "update", "late", "event"}));
}

// What a wrap mode should leave behind after 3 s of the 2 s flight.
struct WrapCase {
  const char* wrap;
  bool playing;
  float normalizedTime;
  float modelX;
};

TEST_F(AnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
  // 3 s is 1.5 lengths. "once" stops at 1, "clampForever" keeps counting to 1.5 while the pose
  // stays at the last key, and "loop" is halfway through its second pass, at x 10. The end has
  // been passed one time in all three.
  const WrapCase cases[] = {
      {"once", false, 1.0f, 20.0f},
      {"clampForever", true, 1.5f, 20.0f},
      {"loop", true, 0.5f, 10.0f},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.wrap);
    plat::Animation& anim = camera(c.wrap);
    anim.play();
    run(3.0, 0.1);
    EXPECT_EQ(anim.isPlaying(), c.playing);
    EXPECT_NEAR(anim.state("Voo")->normalizedTime(), c.normalizedTime, 1e-3f);
    EXPECT_NEAR(anim.gameObject().children().front()->transform().localPosition().x, c.modelX, 1e-2f);
    EXPECT_EQ(probe().ends, 1);
    // Finished, stopped or still going: played again, it starts over and moves.
    anim.stop();
    // Frames run while stopped must not count towards the replay: one second after play() the
    // model has to be at 10, half of its way.
    run(0.5, 0.1);
    anim.play();
    run(1.0, 0.1);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(anim.gameObject().children().front()->transform().localPosition().x, 10.0f, 1e-2f);
  }
}

TEST_F(AnimationTest, AnOperationMayReplayStopOrDestroyItsOwnAnimation) {
  // Replayed from its end event: one event per pass, no double firing in the frame.
  plat::Animation& anim = camera();
  probe().onEnd = [&anim] { anim.play(); };
  anim.play();
  // The passes end at about 2, 4 and 6 s and "Hit" comes at 0.5, 2.5 and 4.5 s. Stopping at 6.3 s
  // keeps clear of the fourth "Hit" at 6.5.
  run(6.3, 0.1);
  EXPECT_EQ(probe().ends, 3);
  EXPECT_EQ(probe().hits, 3);
  EXPECT_TRUE(anim.isPlaying());

  // Both events due in one frame, and the first stops the clip: the second does not fire.
  plat::Animation& stopped = camera();
  probe().onHit = [&stopped] { stopped.stop(); };
  // A frame now covers 10 clip seconds and passes both events. "Hit" still comes first although
  // the clip's text lists "End" before it, so events go out in order of time and not as written.
  stopped.state("Voo")->setSpeed(100.0f);
  stopped.play();
  run(1.0, 0.1);
  EXPECT_EQ(probe().hits, 1);
  EXPECT_EQ(probe().ends, 0);

  // The object destroyed from an event: gone at the end of the frame, nothing else runs.
  plat::Animation& doomed = camera();
  Probe& p = probe();
  plat::GameObject& object = doomed.gameObject();
  p.onEnd = [&object] { object.world().destroy(object); };
  doomed.play();
  // "End" destroys the object at about 2 s and frames go on for another second. From then on
  // doomed, p and object refer to something that is gone, so the checks ask the engine instead.
  run(3.0, 0.1);
  EXPECT_EQ(engine.world().find("Camera"), nullptr);
  EXPECT_EQ(engine.animation().animatedCount(), 0u);
}

TEST_F(AnimationTest, PausedGamesFreezeAnimationsUnlessTheyRunInRealTime) {
  const std::string clip = R"({"name": "Voo", "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [2, 2, 2, 2]]}]})";
  load(R"({"name": "T", "objects": [
      {"name": "Scaled", "components": [{"type": "Animation", "clips": [)" + clip + R"(]}]},
      {"name": "Real", "components": [{"type": "Animation", "unscaledTime": true, "clips": [)" + clip + R"(]}]}]})");
  // Set after loading, when both clips are already playing by themselves. The scaled one gets no
  // time from these frames, while the one on unscaled time advances the full second.
  engine.time().setTimeScale(0.0f);
  run(1.0, 0.1);
  EXPECT_FLOAT_EQ(engine.world().find("Scaled")->getComponent<plat::Animation>()->state("Voo")->time(), 0.0f);
  EXPECT_NEAR(engine.world().find("Real")->getComponent<plat::Animation>()->state("Voo")->time(), 1.0f, 1e-4f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheSceneStartsUnlessTurnedOff) {
  const std::string a = R"({"name": "A", "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [1, 2, 2, 2]]}]})";
  const std::string b = R"({"name": "B", "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [1, 3, 3, 3]]}]})";

  // No "clip" field is given here, so the first entry of the list is the default; the next scene
  // names "B" to override that.
  plat::Animation* anim = load(sceneWith(R"("clips": [)" + a + "," + b + "]")).getComponent<plat::Animation>();
  EXPECT_TRUE(anim->isPlaying("A")) << "the first clip by default";

  anim = load(sceneWith(R"("clip": "B", "clips": [)" + a + "," + b + "]")).getComponent<plat::Animation>();
  EXPECT_TRUE(anim->isPlaying("B"));
  // Twice the length of "B", whose last key is at 1 s, so the scale read below is the held end
  // value of 3.
  run(2.0, 0.1);
  EXPECT_NEAR(anim->transform().localScale().x, 3.0f, 1e-5f);

  anim = load(sceneWith(R"("playAutomatically": false, "clips": [)" + a + "]")).getComponent<plat::Animation>();
  EXPECT_FALSE(anim->isPlaying());
  // Started after the load, so the lines it holds come from the failing play() alone.
  plat::log::Capture capture;
  EXPECT_FALSE(anim->play("Nope"));
  EXPECT_FALSE(capture.lines().empty());
}

// Animation fields that must be refused, with a piece of text the error has to contain.
struct BadClip {
  const char* what;
  std::string fields;
  const char* mustMention;
};

TEST_F(AnimationTest, BadClipsFailTheSceneLoadNamingThePlace) {
  // The expected texts include the index of the track, key or event where there is one. The number
  // 1e300 is valid JSON but does not fit a float, so it is turned down like a key of the wrong
  // length.
  const BadClip cases[] = {
      {"not a list", R"("clips": {})", "expected a list"},
      {"no name", R"("clips": [{"tracks": []}])", "needs a \"name\""},
      {"unknown wrap", R"("clips": [{"name": "A", "wrap": "bounce"}])", "\"wrap\" must be"},
      {"unknown property", R"("clips": [{"name": "A", "tracks": [{"property": "size", "keys": [[0, 1]]}]}])",
       "track 0: unknown property \"size\""},
      {"short key", R"("clips": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1, 2]]}]}])",
       "key 0: expected the time and 3 numbers"},
      {"time going back",
       R"("clips": [{"name": "A", "tracks": [{"property": "ui.scale", "keys": [[1, 1, 1], [0.5, 2, 2]]}]}])",
       "key 1: times must not go back"},
      {"huge number", R"("clips": [{"name": "A", "tracks": [{"property": "scale", "keys": [[0, 1e300, 1, 1]]}]}])",
       "expected the time and 3 numbers"},
      {"unknown key", R"("clips": [{"name": "A", "speed": 2}])", "unknown key \"speed\""},
      {"unknown operation",
       R"("clips": [{"name": "A", "events": [{"time": 0, "component": "Probe", "method": "Kick"}]}])",
       "event 0: \"Probe\" has no operation \"Kick\""},
      {"event past the end",
       R"("clips": [{"name": "A", "length": 1, "events": [{"time": 2, "component": "Probe", "method": "Hit"}]}])",
       "beyond the clip's length"},
  };
  for (const BadClip& c : cases) {
    SCOPED_TRACE(c.what);
    // The same scene name serves each case. That works because these loads fail: each rewritten
    // file is read again and yields its own message.
    temp.write("scenes/Bad.json", sceneWith(c.fields));
    plat::log::Capture capture;
    EXPECT_FALSE(engine.scenes().loadNow("Bad"));
    // One fault gives one log line. This has to be an ASSERT, since the checks below read the
    // first line and would run off an empty list.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("Camera Animation.clips"), std::string::npos) << capture.lines()[0].text;
    EXPECT_NE(capture.lines()[0].text.find(c.mustMention), std::string::npos) << capture.lines()[0].text;
  }
}

TEST_F(AnimationTest, SmoothTracksPassThroughTheirKeysWithoutCorners) {
  plat::AnimationTrack track;
  // The spacing is uneven on purpose: (10 - 0) / 1 and (30 - 10) / 2 both give a slope of 10, so a
  // tangent that ignored the key times would be caught at key 1.
  track.keys = {{0.0f, glm::vec4(0.0f)}, {1.0f, glm::vec4(10.0f)}, {3.0f, glm::vec4(30.0f)}, {4.0f, glm::vec4(0.0f)}};
  track.smooth = true;
  for (const auto& k : track.keys) EXPECT_FLOAT_EQ(track.sample(k.time).x, k.value.x);
  // Times outside the keys give the nearest end key's value, with no extrapolation.
  EXPECT_FLOAT_EQ(track.sample(-1.0f).x, 0.0f);
  EXPECT_FLOAT_EQ(track.sample(9.0f).x, 0.0f);
  // On the straight run from 0 through 10 to 30 the curve keeps the slope of 10 a second at key 1.
  const float h = 1e-3f;
  // One-sided slopes just before and just after key 1; a corner there would make them differ.
  const float before = (track.sample(1.0f).x - track.sample(1.0f - h).x) / h;
  const float after = (track.sample(1.0f + h).x - track.sample(1.0f).x) / h;
  EXPECT_NEAR(before, after, 0.1f);
  EXPECT_NEAR(before, 10.0f, 0.1f);
  track.smooth = false;
  // Without smoothing the values lie on straight lines: halfway from 10 to 30 is 20, and halfway
  // from 30 to 0 is 15.
  EXPECT_FLOAT_EQ(track.sample(2.0f).x, 20.0f);
  EXPECT_FLOAT_EQ(track.sample(3.5f).x, 15.0f);
}

}  // namespace
