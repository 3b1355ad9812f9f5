// What makes the race read from the side camera, on small scenes of their own with the
// game's registry and real physics: the shadow on the water under the aeroplane, and
// the burst at the finish line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/GameComponents.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/components/Material.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "presentation/AeroplaneShadow.hpp"
#include "state/GameState.hpp"
#include "support/TestEngine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"

namespace presentation {
namespace {

constexpr double kFrame = 0.02;

// The finish box is centred 550 above its object, so it spans x 97 to 103, y 0 to 1100 and z -155
// to 405; a body at x 100 is inside it in lane 250 as well as in lane 0. The aeroplane has two
// colliders, so one crossing can enter the trigger twice. The camera stands 536 behind the
// aeroplane along z.
const char* kCourse = R"({"name": "Course", "objects": [
  {"name": "Aviao", "tag": "Player", "position": [0, 40, 250], "components": [
      {"type": "RigidBody", "useGravity": false},
      {"type": "CapsuleCollider", "radius": 2, "height": 12, "direction": 2},
      {"type": "CapsuleCollider", "radius": 2, "height": 12, "direction": 0}]},
  {"name": "Boia", "position": [0, 40, 0], "components": [
      {"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider", "size": [4, 4, 4]}]},
  {"name": "Camera", "position": [0, 40, -286]},
  {"name": "Sombra", "components": [
      {"type": "MeshRenderer", "mesh": "plane"},
      {"type": "AeroplaneShadow", "target": "Aviao", "view": "Camera", "lowSize": 10, "highSize": 30, "depthStretch": 2,
       "lowAlpha": 0.8, "fadeHeight": 100}]},
  {"name": "Linha", "position": [100, 0, 125], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [6, 1100, 560], "center": [0, 550, 0]},
      {"type": "AudioSource", "clip": "audio/celebration.ogg"},
      {"type": "FinishBurst", "celebration": "."}],
   "children": [{"name": "Confete", "components": [
      {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.3, "burst": 20,
       "emissionRate": 0, "startLifetime": 2}]}]}
]})";

class RaceLookTest : public ::testing::Test {
 protected:
  // The shared state outlives a single test, so it is reset before the scene loads. The scene and
  // its sound must be on disk before loadNow, and one frame then lets the components run before a
  // test looks at them.
  RaceLookTest() : engine(testsupport::optionsIn(temp), game::makeComponentRegistry()) {
    state::resetToProgramStart();
    temp.write("scenes/Course.json", kCourse);
    // Writing an empty file first gives the destination path, so the copy has to be allowed to
    // overwrite it.
    std::filesystem::copy_file(std::filesystem::path(AIRRACE_SOURCE_ASSETS) / "audio/celebration.ogg",
                               temp.write("audio/celebration.ogg", ""), std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(engine.scenes().loadNow("Course"));
    engine.frame(kFrame);
  }
  plat::GameObject& object(const char* name) { return *engine.world().find(name); }
  // Steps one frame after the move, so checks that follow see what the components made of the new
  // position.
  void moveTo(const char* name, glm::vec3 at) {
    object(name).transform().setPosition(at);
    engine.frame(kFrame);
  }
  plat::ParticleSystem& confetti() { return *object("Confete").getComponent<plat::ParticleSystem>(); }
  plat::MeshRenderer& patch() { return *object("Sombra").getComponent<plat::MeshRenderer>(); }

  // The engine's options are made from this folder, so it is declared first and destroyed last.
  testsupport::TempFolder temp;
  plat::Engine engine;
};

TEST_F(RaceLookTest, TheShadowLiesUnderTheAeroplaneGrowingAndFadingWithItsHeight) {
  struct Case {
    float height;
    float size;
    float alpha;
    bool shown;
  };
  // Size and alpha run linearly up to the fade height of 100. At height 50 the size is 10 + (30 -
  // 10) * 0.5 = 20 and the alpha 0.8 * (1 - 0.5) = 0.4. From 100 upwards the alpha is 0 and the
  // patch is switched off, as it also is below the water at -2.
  for (const Case& c : {Case{0.0f, 10.0f, 0.8f, true}, Case{50.0f, 20.0f, 0.4f, true}, Case{100.0f, 30.0f, 0.0f, false},
                        Case{400.0f, 30.0f, 0.0f, false}, Case{-2.0f, 10.0f, 0.0f, false}}) {
    moveTo("Aviao", {321.0f, c.height, 250.0f});
    EXPECT_EQ(patch().enabled(), c.shown) << c.height;
    // A hidden patch is not drawn, so its place, size and colour are left unchecked.
    if (!c.shown) continue;
    const plat::Transform& t = object("Sombra").transform();
    EXPECT_NEAR(t.position().x, 321.0f, 1e-3f) << "follows in the same frame";
    EXPECT_NEAR(t.position().z, 250.0f, 1e-3f);
    EXPECT_GT(t.position().y, 0.0f) << "just above the water";
    EXPECT_LT(t.position().y, 1.0f);
    EXPECT_NEAR(t.localScale().x, c.size, 1e-3f) << c.height;
    EXPECT_NEAR(t.localScale().z, c.size * 2.0f, 1e-3f) << "stretched along the line of sight";
    EXPECT_NEAR(patch().material().color.w, c.alpha, 1e-3f) << c.height;
  }
  // Its long side points away from the camera, also when the camera is left behind.
  for (const float x : {0.0f, 536.0f, -300.0f}) {
    moveTo("Aviao", {x, 10.0f, 250.0f});
    const glm::vec3 along = object("Sombra").transform().forward();
    // The camera stays at x 0, z -286, so x 536 puts the aeroplane 45 degrees off the z axis.
    // Height is left out because the patch lies flat.
    const glm::vec3 away = glm::normalize(glm::vec3(x, 0.0f, 250.0f + 286.0f));
    EXPECT_NEAR(glm::dot(along, away), 1.0f, 1e-4f) << x;
  }
  EXPECT_TRUE(patch().enabled());
  object("Aviao").setActive(false);
  engine.frame(kFrame);
  EXPECT_FALSE(patch().enabled()) << "no shadow without its aeroplane";
}

// The turn is kept while the line of sight stays, so each thing that changes it must
// turn the patch again: the aeroplane changing lanes, the camera moving on its own, the
// line of sight along x either way, and a hand turning the patch.
TEST_F(RaceLookTest, TheShadowTurnsAgainWheneverTheLineOfSightOrItsOwnTurnChanges) {
  // Works out the expected direction from where both objects stand now, with height left out. A
  // dot product within 1e-4 of 1 allows a turn of about 0.8 degrees.
  const auto pointsAway = [&](const char* what) {
    const glm::vec3 plane = object("Aviao").transform().position();
    const glm::vec3 camera = object("Camera").transform().position();
    const glm::vec3 away = glm::normalize(glm::vec3(plane.x - camera.x, 0.0f, plane.z - camera.z));
    EXPECT_NEAR(glm::dot(object("Sombra").transform().forward(), away), 1.0f, 1e-4f) << what;
  };
  moveTo("Aviao", {100.0f, 10.0f, 250.0f});
  // Nothing moves in this second frame, so the check covers a turn that was kept as well as one
  // just made.
  engine.frame(kFrame);
  pointsAway("ahead of the camera");
  moveTo("Aviao", {100.0f, 10.0f, 0.0f});
  pointsAway("after a lane change");
  moveTo("Camera", {0.0f, 40.0f, 300.0f});
  pointsAway("the camera crossed to the other side");
  // The aeroplane is at x 100, z 0, so the line of sight is (300, 0, 0) here and (-100, 0, 0)
  // after the next move. With no z part, a turn worked out from a ratio over z would break.
  moveTo("Camera", {-200.0f, 40.0f, 0.0f});
  pointsAway("the camera level with the aeroplane's lane, away along x");
  moveTo("Camera", {200.0f, 40.0f, 0.0f});
  pointsAway("and the other way along x");
  // Neither the aeroplane nor the camera moves here, so comparing the line of sight alone would
  // miss this change.
  object("Sombra").transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  engine.frame(kFrame);
  pointsAway("turned by hand in between");
}

TEST_F(RaceLookTest, CrossingTheFinishLineBurstsOnceWithTheCelebrationOnlyWhenSoundIsOn) {
  plat::AudioSource& celebration = *object("Linha").getComponent<plat::AudioSource>();
  // The buoy ends up well inside the finish box, so the burst stays quiet because of what entered
  // and not for want of contact.
  moveTo("Boia", {100.0f, 40.0f, 0.0f});
  EXPECT_FALSE(confetti().isPlaying()) << "only the aeroplane sets it off";
  moveTo("Aviao", {100.0f, 40.0f, 250.0f});
  EXPECT_TRUE(confetti().isPlaying());
  EXPECT_TRUE(celebration.isPlaying());
  // Ten frames are 0.2 s, well within the 2 s lifetime, so a second burst would show as 40
  // particles.
  for (int i = 0; i < 10; ++i) engine.frame(kFrame);
  EXPECT_EQ(confetti().particles().size(), 20u) << "one burst for both of its colliders";

  // The aeroplane must leave the box before it can enter it again. The sound is stopped by hand so
  // that, if it plays later, only the second crossing can have started it.
  moveTo("Aviao", {300.0f, 40.0f, 250.0f});
  celebration.stop();
  state::shared().Inicio.som = false;
  // 150 frames are 3 s, longer than the 0.3 s duration and the 2 s lifetime together, so nothing
  // of the first burst is left.
  for (int i = 0; i < 150; ++i) engine.frame(kFrame);
  moveTo("Aviao", {100.0f, 40.0f, 250.0f});
  EXPECT_TRUE(confetti().isEmitting()) << "a second crossing bursts again";
  EXPECT_FALSE(celebration.isPlaying()) << "the sound effects are off";
}

}  // namespace
}  // namespace presentation
