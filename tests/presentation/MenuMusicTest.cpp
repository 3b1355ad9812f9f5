/*
 * Takes the game through its menu scenes and a race, watching the object tagged "Music". One
 * instance has to live on between Inicio and Resultados and be gone once AirRace opens. The other
 * tests stay in Inicio and check how its AudioSource answers to the musica setting and to a clip
 * that is over. Changes are checked after a frame has run, since the music reacts during frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/GameFlowFixture.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Weak.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/core/World.hpp"

namespace {

class MenuMusicTest : public flowtest::GameFlowFixture {
 protected:
  std::vector<plat::GameObject*> musicObjects() const {
    std::vector<plat::GameObject*> found;
    engine->world().findAllWithTag("Music", found);
    return found;
  }
  // Gives an empty handle unless exactly one object has the tag, so a duplicate fails a null check
  // just as missing music does.
  plat::Weak<plat::AudioSource> theMusic() const {
    const auto found = musicObjects();
    if (found.size() != 1) return {};
    return found[0]->weak(found[0]->getComponent<plat::AudioSource>());
  }
};

TEST_F(MenuMusicTest, OneMusicObjectPlaysOnThroughTheMenusAndGoesWhenTheRaceOpens) {
  openScene("Inicio");
  // This one handle is kept across the scene changes. While it is not null the original source is
  // still alive, which a fresh lookup could not tell from a replacement.
  const plat::Weak<plat::AudioSource> music = theMusic();
  ASSERT_NE(music.get(), nullptr);
  const plat::SoundAsset* intro = music.get()->clip;
  ASSERT_TRUE(music.get()->isPlaying());

  component<plat::InputField>("Canvas/InputField").setText("Ace");
  tap("Canvas/PilotoF");
  tap("Canvas/Iniciar");
  waitForScene("Resultados");
  frame();
  EXPECT_EQ(musicObjects().size(), 1u) << "the results scene's own copy removed itself";
  ASSERT_NE(music.get(), nullptr) << "the menu's music object was kept";
  EXPECT_EQ(music.get()->clip, intro);
  EXPECT_TRUE(music.get()->isPlaying());

  tap("Canvas/Voltar");
  waitForScene("Inicio");
  frame();
  EXPECT_EQ(musicObjects().size(), 1u);
  ASSERT_NE(music.get(), nullptr);
  EXPECT_EQ(music.get()->clip, intro) << "one uninterrupted track";
  EXPECT_TRUE(music.get()->isPlaying());

  component<plat::InputField>("Canvas/InputField").setText("Ace");
  tap("Canvas/PilotoF");
  tap("Canvas/Iniciar");
  waitForScene("Resultados");
  pressContinue();
  waitForScene("AirRace");
  EXPECT_EQ(music.get(), nullptr) << "removed on the first frame of the race";
  EXPECT_TRUE(musicObjects().empty());

  // The old handle is already null here, so the music is looked up anew.
  finishRace(20000);
  frame();
  EXPECT_NE(theMusic().get(), nullptr) << "the results scene after a race brings its own music";
}

TEST_F(MenuMusicTest, MusicOffPausesWithinAFrameAndOnResumesTheSameClip) {
  openScene("Inicio");
  // Lets the clip play a little before the pause, so that a restart from the beginning can be told
  // from a resume.
  frames(3);
  plat::AudioSource* music = theMusic().get();
  ASSERT_NE(music, nullptr);
  const plat::SoundAsset* clip = music->clip;

  s().Inicio.musica = false;
  frame();
  EXPECT_FALSE(music->isPlaying());
  const float pausedAt = music->time();
  frames(10);
  // An exact comparison is right here, because a paused source must not move at all in ten frames.
  EXPECT_EQ(music->time(), pausedAt);

  s().Inicio.musica = true;
  frame();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip, clip);
  EXPECT_GE(music->time(), pausedAt);
}

TEST_F(MenuMusicTest, ASourceThatEndsGoesOnWithTheLoop) {
  openScene("Inicio");
  plat::AudioSource* music = theMusic().get();
  ASSERT_NE(music, nullptr);
  const plat::SoundAsset* intro = music->clip;
  // Stopping the source stands in for playing the clip to its end. The setting is still on, so the
  // next frame has to start a different clip.
  music->stop();
  frame();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NE(music->clip, intro) << "otherClip follows once the first clip is over";
}

}  // namespace
