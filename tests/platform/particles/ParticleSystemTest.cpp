/*
 * Runs particle effects loaded from small scene files through whole engine frames, then counts and
 * measures the live particles. It covers emission by rate and burst, death by age, the particle
 * budget, emitters that move, shapes and gravity, and the way an effect stops, rests and is played
 * again. Expected counts follow from rate, lifetime and elapsed time, so the number and length of
 * the frames are part of each test. Positions, colours and ages are asked of the system, with the
 * particle as argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/particles/ParticleComponents.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/TestEngine.hpp"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : engine(testsupport::optionsIn(temp), registry()) {}
  // Static because it runs while the members are still being built. Without this registration the
  // scenes could not name a ParticleSystem.
  static plat::ComponentRegistry registry() {
    plat::ComponentRegistry r;
    plat::registerParticleComponents(r);
    return r;
  }
  // An effect made from a scene file, with these fields; each under a name of its own,
  // as the engine reads a scene file once and keeps it.
  plat::ParticleSystem& effect(const std::string& fields) {
    const std::string name = "T" + std::to_string(effects_++);
    // The fields are pasted in after a comma, so they must be at least one JSON member, with no
    // comma at the end. The file has to be written before the scene is loaded.
    temp.write("scenes/" + name + ".json", R"({"name": "T", "objects": [{"name": "pFrente", "components": [
        {"type": "ParticleSystem", )" + fields + "}]}]}");
    EXPECT_TRUE(engine.scenes().loadNow(name));
    // Each of these scenes calls its object by the same name, so a test uses only the newest
    // effect and drops the earlier reference once it has made another.
    return *engine.world().find("pFrente")->getComponent<plat::ParticleSystem>();
  }
  void run(double seconds, double frame = 0.02) {
    // The small slack absorbs the rounding error of the repeated sum, which could otherwise add a
    // frame: one second at 0.02 is 50 frames. A span that is no multiple of the frame is rounded
    // up.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) engine.frame(frame);
  }

  testsupport::TempFolder temp;
  plat::Engine engine;
  int effects_ = 0;
};

// One row of the table below: the effect's fields, how long to run it and in what frames, and how
// many particles must then be alive.
struct EmissionCase {
  const char* what;
  std::string fields;
  double seconds;
  double frame;
  std::size_t live;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsAtTheStartOfEachCycle) {
  // At 25 a second and 60 frames a second each frame owes about 0.42 of a particle, so the
  // fraction must carry over to reach 50. Cycles of 0.5 s begin at 0, 0.5 and 1.0 within 1.2 s,
  // hence three bursts of 4. A single cycle of 0.5 s at 10 a second gives 5. With one birth every
  // 0.02 s and a life of 0.21 s, the ages 0 to 0.20 are alive, which makes 11.
  const EmissionCase cases[] = {
      {"rate over one second", R"("emissionRate": 10, "startLifetime": 100)", 1.0, 0.02, 10},
      {"rate over uneven frames", R"("emissionRate": 25, "startLifetime": 100)", 2.0, 1.0 / 60.0, 50},
      {"burst and rate", R"("emissionRate": 10, "burst": 5, "startLifetime": 100)", 1.0, 0.02, 15},
      {"a burst per cycle", R"("emissionRate": 0, "burst": 4, "duration": 0.5, "startLifetime": 100)", 1.2, 0.02, 12},
      {"one cycle only", R"("emissionRate": 10, "looping": false, "duration": 0.5, "startLifetime": 100)", 2.0, 0.02, 5},
      {"particles that die", R"("emissionRate": 50, "startLifetime": 0.21)", 3.0, 0.02, 11},
  };
  for (const EmissionCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat::ParticleSystem& ps = effect(c.fields);
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake by default";
    run(c.seconds, c.frame);
    EXPECT_EQ(ps.particles().size(), c.live);
  }
}

TEST_F(ParticleSystemTest, StoppingLetsTheLiveParticlesFadeOutAndDie) {
  plat::ParticleSystem& ps =
      effect(R"("emissionRate": 40, "startLifetime": 0.49, "startColour": [1, 1, 1, 1], "endColour": [1, 1, 1, 0],
                "startSize": 1, "endSize": 3)");
  run(1.0);
  // Births are 0.025 s apart, so the ages 0 to 0.475 fit within a life of 0.49 s: 20 particles.
  ASSERT_EQ(ps.particles().size(), 20u);
  for (const plat::Particle& p : ps.particles()) {
    // Colour and size run linearly with the share of life used up: halfway through, alpha is 0.5
    // and size is 2.
    EXPECT_NEAR(ps.colourOf(p).w, 1.0f - ps.ageOf(p) / p.lifetime, 1e-4f);
    EXPECT_NEAR(ps.sizeOf(p), 1.0f + 2.0f * ps.ageOf(p) / p.lifetime, 1e-4f);
  }
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  std::size_t last = ps.particles().size();
  float oldestAlpha = 1.0f;
  // Thirty frames are 0.6 s, longer than any life of 0.49 s, so even a particle born just before
  // the stop is gone by the end.
  for (int frame = 0; frame < 30; ++frame) {
    engine.frame(0.02);
    EXPECT_LE(ps.particles().size(), last) << "no emission after stop";
    last = ps.particles().size();
    // Keeps the lowest alpha seen in any frame, to show that particles go by fading and are not
    // cut off while still bright.
    for (const plat::Particle& p : ps.particles()) oldestAlpha = std::min(oldestAlpha, ps.colourOf(p).w);
  }
  EXPECT_LT(oldestAlpha, 0.1f) << "the last ones faded nearly to nothing before going";
  EXPECT_TRUE(ps.particles().empty());

  ps.play();
  run(0.5);
  EXPECT_EQ(ps.particles().size(), 20u) << "played again";
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsBudgetNorReallocates) {
  // Both the rate and the burst ask for far more than 50, so the budget is what limits the count
  // in each frame.
  plat::ParticleSystem& ps = effect(R"("maxParticles": 50, "emissionRate": 100000, "burst": 1000000, "startLifetime": 0.3)");
  EXPECT_EQ(ps.maxParticles(), 50);
  engine.frame(0.02);
  // Set aside up front, twice the budget, along which the live ones move as the oldest go.
  const plat::Particle* storage = ps.particles().data();
  for (int frame = 0; frame < 100; ++frame) {
    // Long and short frames alternate, so that particles die in groups of different sizes while
    // new ones take their place.
    engine.frame(frame % 3 == 0 ? 0.1 : 0.016);
    ASSERT_LE(ps.particles().size(), 50u);
    EXPECT_GE(ps.particles().data(), storage);
    EXPECT_LE(ps.particles().data() + ps.particles().size(), storage + 2 * 50);
  }
  EXPECT_EQ(ps.particles().size(), 50u);

  // A budget beyond the limit is cut down to it.
  plat::ParticleSystem& huge = effect(R"("maxParticles": 2000000000)");
  EXPECT_EQ(huge.maxParticles(), plat::ParticleSystem::kLargestBudget);
}

TEST_F(ParticleSystemTest, AMovingEmitterLeavesItsParticlesBehindAlongItsPath) {
  plat::ParticleSystem& ps = effect(R"("emissionRate": 500, "startSpeed": 0, "startLifetime": 10, "radius": 0)");
  plat::Transform& emitter = ps.transform();
  // Flying along +x at 160 units a second, 3.2 units a frame.
  for (int frame = 1; frame <= 10; ++frame) {
    // Moved before the frame, so the frame's births are spread over the stretch from the last
    // position to this one.
    emitter.setPosition({3.2f * static_cast<float>(frame), 0.0f, 0.0f});
    engine.frame(0.02);
  }
  ASSERT_EQ(ps.particles().size(), 100u);
  std::vector<float> xs;
  // Sorted so that the check does not depend on the order in which particles are stored. At 500 a
  // second births are 0.002 s apart, which is 0.32 units at this speed.
  for (const plat::Particle& p : ps.particles()) xs.push_back(ps.positionOf(p).x);
  std::sort(xs.begin(), xs.end());
  // Spread evenly from where the emitter was at the start to where it is now, not in clumps per frame.
  EXPECT_NEAR(xs.front(), 0.32f, 1e-3f);
  EXPECT_NEAR(xs.back(), 32.0f, 1e-3f);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.32f, 1e-3f);

  emitter.setPosition({500.0f, 0.0f, 0.0f});
  ps.stop();
  engine.frame(0.02);
  EXPECT_NEAR(ps.positionOf(*std::min_element(ps.particles().begin(), ps.particles().end(),
                                              [&](const auto& a, const auto& b) {
                                                return ps.positionOf(a).x < ps.positionOf(b).x;
                                              })).x,
              0.32f, 1e-3f)
      << "simulated in world space: moving the emitter moves none of them";
}

TEST_F(ParticleSystemTest, ShapesAimTheParticlesAndGravityBendsThem) {
  // A cone turned to face +x (heading 90) with a 20 degree spread.
  plat::ParticleSystem& cone = effect(R"("emissionRate": 200, "startSpeed": 10, "startLifetime": 5, "angle": 20, "radius": 0.5)");
  cone.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  // Restarted after the turn, so that the one frame below begins with an empty effect and the new
  // heading: 200 a second for 0.05 s gives 10.
  cone.stop();
  cone.clear();
  cone.play();
  engine.frame(0.05);
  ASSERT_EQ(cone.particles().size(), 10u);
  for (const plat::Particle& p : cone.particles()) {
    const float off = glm::degrees(std::acos(glm::dot(glm::normalize(cone.velocityOf(p)), glm::vec3(1, 0, 0))));
    EXPECT_LE(off, 20.0f + 1e-3f);
    EXPECT_NEAR(glm::length(cone.velocityOf(p)), 10.0f, 1e-3f);
  }

  plat::ParticleSystem& ball = effect(R"("shape": "sphere", "emissionRate": 0, "burst": 50, "startSpeed": 2,
                                          "startLifetime": 5, "radius": 3, "gravity": [0, -9.8, 0])");
  ball.transform().setPosition({10.0f, 20.0f, 30.0f});
  ball.stop();
  ball.play();
  engine.frame(0.02);
  ASSERT_EQ(ball.particles().size(), 50u);
  // The radius of 3 plus a little for the first frame: at speed 2 a particle covers at most 0.04
  // in 0.02 s, and gravity adds about 0.002.
  for (const plat::Particle& p : ball.particles())
    EXPECT_LE(glm::length(ball.positionOf(p) - glm::vec3(10, 20, 30)), 3.05f);
  std::vector<glm::vec3> at, v;
  for (const plat::Particle& p : ball.particles()) {
    at.push_back(ball.positionOf(p));
    v.push_back(ball.velocityOf(p));
  }
  run(0.5);
  const glm::vec3 g(0.0f, -9.8f, 0.0f);
  // Pairs each particle with its earlier reading by index. That holds because none is born after
  // the burst and none dies, with a life of 5 s.
  for (std::size_t i = 0; i < v.size(); ++i) {
    const plat::Particle& p = ball.particles()[i];
    EXPECT_NEAR(ball.velocityOf(p).y, v[i].y - 9.8f * 0.5f, 1e-3f);
    // The last term is half of g times 0.5 squared, so the fall adds 1.225 to the straight path.
    // Stepping the velocity frame by frame would miss this by more than the tolerance.
    EXPECT_NEAR(glm::length(ball.positionOf(p) - (at[i] + v[i] * 0.5f + g * 0.125f)), 0.0f, 1e-3f) << "a thrown ball's arc";
  }
}

TEST_F(ParticleSystemTest, ShorterLivesAfterLongerOnesStillDieOnTime) {
  plat::ParticleSystem& ps = effect(R"("emissionRate": 50, "startLifetime": 1)");
  run(0.4);
  ASSERT_EQ(ps.particles().size(), 20u);
  // Applies to births from here on; those already alive keep the lifetime they were born with.
  // Short-lived particles thus sit behind long-lived ones, and must still die first.
  ps.startLifetime = 0.11f;
  run(0.4);
  // Of the last 0.4 s only the particles of its last 0.11 s live; those of the first 0.4 s all do.
  EXPECT_EQ(ps.particles().size(), 26u);
  for (const plat::Particle& p : ps.particles()) EXPECT_LT(ps.ageOf(p), p.lifetime);
  run(1.0);
  EXPECT_EQ(ps.particles().size(), 6u);
}

TEST_F(ParticleSystemTest, AOneShotEffectPlaysUntilItsLastParticleIsGone) {
  plat::ParticleSystem& splash =
      effect(R"("playOnAwake": false, "looping": false, "duration": 0.1, "emissionRate": 0, "burst": 30, "startLifetime": 0.4)");
  EXPECT_FALSE(splash.isPlaying());
  run(0.5);
  EXPECT_TRUE(splash.particles().empty());
  splash.play();
  engine.frame(0.02);
  EXPECT_EQ(splash.particles().size(), 30u);
  // About 0.32 s after play the cycle of 0.1 s is over, but the burst lives for 0.4 s: the effect
  // still counts as playing though it no longer emits.
  run(0.3);
  EXPECT_TRUE(splash.isPlaying());
  EXPECT_FALSE(splash.isEmitting());
  run(0.2);
  EXPECT_FALSE(splash.isPlaying());
  EXPECT_TRUE(splash.particles().empty());

  // With time standing still, even the burst due at the start of the cycle must not appear.
  engine.time().setTimeScale(0.0f);
  splash.play();
  run(1.0);
  EXPECT_TRUE(splash.particles().empty()) << "a paused game simulates nothing";
}

TEST_F(ParticleSystemTest, UnknownShapesAreRefused) {
  temp.write("scenes/T.json", R"({"name": "T", "objects": [{"name": "p", "components": [{"type": "ParticleSystem", "shape": "cube"}]}]})");
  // Set up before the load, so that it catches the message the load writes.
  plat::log::Capture capture;
  EXPECT_FALSE(engine.scenes().loadNow("T"));
  ASSERT_EQ(capture.lines().size(), 1u);
  // The message names the object, the component and the field, so that whoever wrote the scene can
  // find the mistake.
  EXPECT_NE(capture.lines()[0].text.find("p ParticleSystem.shape: expected \"cone\" or \"sphere\""), std::string::npos)
      << capture.lines()[0].text;
}

}  // namespace

TEST_F(ParticleSystemTest, AnEffectAtRestWakesOnPlayWhateverWasDoneToItMeanwhile) {
  plat::ParticleSystem& confetti =
      effect(R"("playOnAwake": false, "looping": false, "duration": 0.1, "emissionRate": 0, "burst": 20, "startLifetime": 0.4)");
  run(1.0);
  // Handled while at rest: none of these may keep it from waking, nor make it wake.
  confetti.stop();
  confetti.clear();
  // Lowered below the burst of 20 while nothing is alive, so the next burst is cut to 12.
  confetti.setMaxParticles(12);
  run(0.2);
  EXPECT_TRUE(confetti.particles().empty());
  EXPECT_FALSE(confetti.isPlaying());

  // Woken, it plays its cycle and rests again, as often as it is played.
  for (int rest = 1; rest <= 2; ++rest) {
    SCOPED_TRACE(rest);
    // Played twice in the same way, since going back to rest must leave the effect able to wake
    // again.
    confetti.play();
    engine.frame(0.02);
    ASSERT_EQ(confetti.particles().size(), 12u) << "the burst, within the budget set while at rest";
    run(0.2);
    // Its clock kept running while it rested: the burst has aged by the frames since.
    for (const plat::Particle& p : confetti.particles()) EXPECT_NEAR(confetti.ageOf(p), 0.2, 1e-4);
    // Now 0.52 s after play, beyond the life of 0.4 s.
    run(0.3);
    EXPECT_TRUE(confetti.particles().empty());
    EXPECT_FALSE(confetti.isPlaying());
  }
}
