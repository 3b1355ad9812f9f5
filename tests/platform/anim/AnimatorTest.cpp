/*
 * Checks the state machine that picks which clip poses an object, by loading a controller inside a
 * small scene, setting triggers and running engine frames of 0.02 s. Triggers wait until the
 * current state has a transition for them, and a clip that runs to its end hands over to the
 * default state. Expected rolls and positions follow from the number of frames run. The last test
 * loads faulty controllers and looks at the one log line each leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimationComponents.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"

namespace {

// The aeroplane's banking: level while flying straight, a half-second roll to either
// side on a lane change, only from level flight. Euler keys turn through every angle
// between them, so a roll to the right goes to -30, not to 330.
const char* kBanking = R"({
  "states": [
    {"name": "Nivelado", "clip": {"wrap": "loop", "tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}]}},
    {"name": "Direita", "clip": {"tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [0.25, 0, 0, -30], [0.5, 0, 0, 0]]}]}},
    {"name": "Esquerda", "speed": 2, "clip": {"tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [0.25, 0, 0, 30], [0.5, 0, 0, 0]]}]}}],
  "default": "Nivelado",
  "transitions": [{"trigger": "Direita", "from": "Nivelado", "to": "Direita"},
                  {"trigger": "Esquerda", "from": "Nivelado", "to": "Esquerda"}]})";

// Puts the animator on a child, "Modelo", so that both finding it from the parent and the full
// path in error messages can be tested. The folder is declared ahead of the engine because the
// engine's options are made from it.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : engine(testsupport::optionsIn(temp), registry()) {}
  // Static because the constructor calls it while the members are still being set up.
  static plat::ComponentRegistry registry() {
    plat::ComponentRegistry r;
    plat::registerAnimationComponents(r);
    return r;
  }
  // Returns the outcome instead of checking it, since the refusal test needs loads that fail.
  bool load(const std::string& controller) {
    temp.write("scenes/T.json", R"({"name": "T", "objects": [{"name": "Aviao", "children": [
        {"name": "Modelo", "components": [{"type": "Animator", "controller": )" + controller + "}]}]}]}");
    return engine.scenes().loadNow("T");
  }
  plat::Animator& animator() { return *engine.world().find("Aviao/Modelo")->getComponent<plat::Animator>(); }
  // The angle is read back between 0 and 360, so a roll to -28.8 appears as 331.2.
  float roll() { return animator().transform().localEulerAngles().z; }
  void run(double seconds) {
    // As the margin keeps rounding from adding a frame, 0.24 s is exactly 12 frames.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.02) engine.frame(0.02);
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(AnimatorTest, TriggersMoveToTheirStateAndAOneShotReturnsToTheDefault) {
  ASSERT_TRUE(load(kBanking));
  plat::Animator* anim = engine.world().find("Aviao")->getComponentInChildren<plat::Animator>();
  ASSERT_EQ(anim, &animator());
  EXPECT_EQ(anim->currentState(), "Nivelado");
  run(0.1);
  EXPECT_EQ(anim->currentState(), "Nivelado");

  anim->setTrigger("Direita");
  EXPECT_TRUE(anim->isTriggerSet("Direita"));
  // The frame that takes the transition also advances the new clip, so 12 frames give 0.24 s, or
  // 0.48 of the half-second clip. The roll is then -30 * 0.24 / 0.25 = -28.8.
  run(0.24);  // 12 frames
  EXPECT_EQ(anim->currentState(), "Direita");
  EXPECT_FALSE(anim->isTriggerSet("Direita")) << "the transition used the trigger up";
  EXPECT_NEAR(anim->normalizedTime(), 0.48f, 1e-3f);
  EXPECT_NEAR(roll(), 331.2f, 0.05f);

  // Reaches 0.52 s in total, just past the end of the 0.5 s roll.
  run(0.28);
  EXPECT_EQ(anim->currentState(), "Nivelado");
  // A level pose may be read as a hair under 360, so angles above 180 are folded to negative ones
  // before comparing with zero.
  EXPECT_NEAR(roll() > 180.0f ? roll() - 360.0f : roll(), 0.0f, 1e-3f);

  // "Esquerda" plays at twice the speed: back after a quarter second.
  anim->setTrigger("Esquerda");
  // 0.12 s at double speed is 0.24 clip seconds, hence 30 * 0.24 / 0.25 = 28.8. The next 0.14 s
  // bring it to 0.52, beyond the end.
  run(0.12);
  EXPECT_EQ(anim->currentState(), "Esquerda");
  EXPECT_NEAR(roll(), 28.8f, 0.05f);
  run(0.14);
  EXPECT_EQ(anim->currentState(), "Nivelado");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionFromTheCurrentStateTakesIt) {
  ASSERT_TRUE(load(kBanking));
  plat::Animator& anim = animator();
  anim.setTrigger("Direita");
  run(0.1);
  anim.setTrigger("Esquerda");  // mid-roll: no transition from "Direita"
  anim.setTrigger("Subir");     // no such trigger: ignored
  run(0.1);
  EXPECT_EQ(anim.currentState(), "Direita");
  EXPECT_TRUE(anim.isTriggerSet("Esquerda"));
  // The total is now 0.56 s. The right roll ends at 0.5, and the remaining frames are enough to
  // pass through level flight and into the left roll.
  run(0.36);  // the right roll ends, the machine is level, the waiting trigger takes it on
  EXPECT_EQ(anim.currentState(), "Esquerda");
  EXPECT_FALSE(anim.isTriggerSet("Esquerda"));

  anim.setTrigger("Direita");
  anim.resetTrigger("Direita");
  run(1.0);
  EXPECT_EQ(anim.currentState(), "Nivelado");
}

// Level flight has no clip: the machine has nothing to do until a trigger comes.
const char* kChained = R"({
  "states": [
    {"name": "Reto"},
    {"name": "Alinhado"},
    {"name": "Direita", "clip": {"tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [0.25, 0, 0, -30], [0.5, 0, 0, 0]]}]}}],
  "default": "Reto",
  "transitions": [{"trigger": "Alinhar", "from": "Reto", "to": "Alinhado"},
                  {"trigger": "Direita", "from": "Alinhado", "to": "Direita"}]})";

TEST_F(AnimatorTest, AnIdleMachineStillAnswersEveryTriggerAndPlay) {
  ASSERT_TRUE(load(kChained));
  plat::Animator& anim = animator();
  // Lets the machine go idle first, so the triggers below have to wake it.
  run(0.5);
  // Both set while idle: one transition a frame, the second from the state the first entered.
  anim.setTrigger("Direita");
  anim.setTrigger("Alinhar");
  engine.frame(0.02);
  EXPECT_EQ(anim.currentState(), "Alinhado");
  engine.frame(0.02);
  EXPECT_EQ(anim.currentState(), "Direita");
  // Longer than the 0.5 s clip. The return goes to the default "Reto" and not to "Alinhado", the
  // state it was entered from.
  run(0.6);
  EXPECT_EQ(anim.currentState(), "Reto") << "the one-shot went back to the default";

  anim.setTrigger("Direita");  // none from "Reto": it waits
  run(0.5);
  EXPECT_EQ(anim.currentState(), "Reto");
  anim.setTrigger("Alinhar");
  // Five frames, ample for the two transitions, yet too short for the roll to finish.
  run(0.1);
  EXPECT_EQ(anim.currentState(), "Direita") << "the waiting trigger taken once the first one led there";
  // Finishes the roll, so that play() below starts from the idle "Reto" again.
  run(0.6);

  // play() enters the state directly; no transition leads from "Reto" to "Direita".
  ASSERT_TRUE(anim.play("Direita"));
  run(0.24);
  EXPECT_EQ(anim.currentState(), "Direita");
  EXPECT_NEAR(roll(), 331.2f, 0.05f) << "played while idle, it poses its object";
}

TEST_F(AnimatorTest, StateMachinesThatNameMissingStatesAreRefused) {
  // Pairs of a controller and the text its error must contain. A fault inside a clip is reported
  // with the state's index in front, as in the last pair.
  const char* cases[][2] = {
      {R"({"states": []})", "needs a list of \"states\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state named \"A\""},
      {R"({"states": [{"name": "A"}], "default": "B"})", "\"default\" must name a state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"trigger": "T", "to": "B"}]})", "transition 0: \"to\" must name a state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"trigger": "T", "to": "A", "from": "C"}]})", "\"from\" must name a state"},
      {R"({"states": [{"name": "A", "clip": {"wrap": "yoyo"}}]})", "state 0: clip: \"wrap\" must be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    plat::log::Capture capture;
    EXPECT_FALSE(load(c[0]));
    // Fatal on purpose, since the lines below index the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("Aviao/Modelo Animator.controller"), std::string::npos) << capture.lines()[0].text;
    EXPECT_NE(capture.lines()[0].text.find(c[1]), std::string::npos) << capture.lines()[0].text;
  }
}

}  // namespace
