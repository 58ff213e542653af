/*
 * Checks how background music and sound effects behave, on a manual clock with the audio engine
 * forced silent. A test asks for a sound, advances the clock so that loading and fades can run,
 * then reads the channel's volume and playing state. Music has one current channel that fades
 * between tracks, while effects are looked up by their path below the application folder. The
 * engine's silent switch is static, so the fixture turns it on before a test and off again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ShellFixture.h"
#include "SoundFiles.h"
#include "platform/media/Audio.h"
#include "shell/audio/SoundManager.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace {

using game::SoundManager;
using platform::media::AudioEngine;

class SoundManagerTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    AudioEngine::setForceSilent(true);
    // Twenty seconds outlasts the longest run below, so a music channel that no longer plays was
    // stopped and did not simply reach its end.
    for (const char* n : {"background", "fight", "button"})
      put(appDir, std::string("res/sound/interface/") + n + ".mp3", shelltest::wavBytes(20000));
    // Shorter than the 80 ms between repeated plays, so one play has run out before the next
    // begins.
    put(appDir, "res/sound/skill/hit.mp3", shelltest::wavBytes(50));
  }
  void TearDown() override {
    ShellFixture::TearDown();
    AudioEngine::setForceSilent(false);
  }
  SoundManager& sound() { return SoundManager::getInstance(); }
  // -1 stands for no channel, so an expected 0 means a channel that exists and is silent.
  double volume() { return sound().bgSoundChannel() ? sound().bgSoundChannel()->volume() : -1; }
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the tail.
  static bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(SoundManagerTest, StoredSwitchesAbsentMeansOn) {
  EXPECT_TRUE(sound().bgOpen());
  EXPECT_TRUE(sound().effectOpen());
  game::CookiesManager::getInstance().saveItem(game::CookiesType::BG_SOUND, false);
  game::CookiesManager::getInstance().saveItem(game::CookiesType::EFFECT_SOUND, "false");  // not a Boolean
  // The new launch keeps the storage directory but drops the singletons, so the switches read
  // below come from what was saved.
  restart();
  AudioEngine::setForceSilent(true);
  EXPECT_FALSE(sound().bgOpen());
  EXPECT_TRUE(sound().effectOpen());
}

TEST_F(SoundManagerTest, FirstTrackFadesInToItsLevel) {
  sound()._bgSoundVolume = 0.7;
  sound().playBgSound("background");
  EXPECT_EQ(sound().bgSoundChannel(), nullptr);  // nothing before the file has loaded
  advance(16);
  ASSERT_NE(sound().bgSoundChannel(), nullptr);
  EXPECT_TRUE(endsWith(sound().currentBgUrl(), "background.mp3"));
  EXPECT_EQ(volume(), 0);
  // 160 ms after the channel appeared the fade is still under way; 400 ms later it must have ended
  // exactly on the level.
  advance(160);
  EXPECT_GT(volume(), 0);
  EXPECT_LT(volume(), 0.7);
  advance(400);
  EXPECT_DOUBLE_EQ(volume(), 0.7);
  EXPECT_TRUE(sound().bgSoundChannel()->playing());
}

TEST_F(SoundManagerTest, MusicOffStartsSilentAndOnRestoresAtOnce) {
  sound()._bgSoundVolume = 0.7;
  sound().toggleBgSound(false);
  sound().playBgSound("fight");
  advance(500);
  ASSERT_NE(sound().bgSoundChannel(), nullptr);
  EXPECT_EQ(volume(), 0);
  // The muted track has a channel already, so its level returns without a load or a fade; the
  // clock does not move before the check.
  sound().toggleBgSound(true);
  EXPECT_DOUBLE_EQ(volume(), 0.7);
}

TEST_F(SoundManagerTest, SwitchingOffDuringTheFadeInKeepsItSilent) {
  sound().playBgSound("background");
  advance(100);
  // Falls inside the fade-in, whose remaining steps must not raise the volume again.
  sound().toggleBgSound(false);
  advance(500);
  EXPECT_EQ(volume(), 0);
}

TEST_F(SoundManagerTest, TheNewestRequestWins) {
  sound().playBgSound("background");
  sound().playBgSound("fight");
  advance(1500);
  EXPECT_TRUE(endsWith(sound().currentBgUrl(), "fight.mp3"));
  ASSERT_NE(sound().bgSoundChannel(), nullptr);
  EXPECT_TRUE(sound().bgSoundChannel()->playing());
  EXPECT_DOUBLE_EQ(volume(), sound()._bgSoundVolume);

  // A change of track fades the old one out first, then starts the new one.
  auto old = sound().bgSoundChannel();
  sound().playBgSound("background");
  advance(16);
  advance(100);
  EXPECT_LT(old->volume(), sound()._bgSoundVolume);
  advance(1000);
  EXPECT_FALSE(old->playing());
  EXPECT_TRUE(endsWith(sound().currentBgUrl(), "background.mp3"));
}

TEST_F(SoundManagerTest, AMissingTrackFadesTheCurrentOneOut) {
  sound().playBgSound("background");
  advance(500);
  auto current = sound().bgSoundChannel();
  sound().playBgSound("no_such_track");
  advance(1000);
  // The old channel stays the current one after its fade, so the volume below reads 0 and not -1.
  EXPECT_EQ(sound().bgSoundChannel(), current);
  EXPECT_FALSE(current->playing());
  EXPECT_EQ(volume(), 0);
}

TEST_F(SoundManagerTest, Effects) {
  const std::string button = "res/sound/interface/button.mp3";
  sound().playUIEffectSound("button");
  advance(16);
  auto first = sound().effectInfo(button)->soundChannel;
  ASSERT_NE(first, nullptr);
  // The file is loaded by now, so the new channel is there without advancing the clock.
  sound().playUIEffectSound("button");  // restarts instead of overlapping
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(sound().effectInfo(button)->soundChannel->playing());

  // The name "0" means no sound: not even a record is made for it.
  sound().playSkillEffectSound("0");
  EXPECT_EQ(sound().effectInfo("res/sound/skill/0.mp3"), nullptr);

  // Effects off silences the latest plays and starts no new ones; music is not touched.
  sound().playBgSound("background");
  advance(500);
  const double music = volume();
  sound().toggleEffectSound(false);
  EXPECT_EQ(sound().effectInfo(button)->soundChannel->volume(), 0);
  auto latest = sound().effectInfo(button)->soundChannel;
  sound().playUIEffectSound("button");
  EXPECT_EQ(sound().effectInfo(button)->soundChannel, latest);
  EXPECT_EQ(volume(), music);

  // A file that cannot be loaded stays silent.
  sound().toggleEffectSound(true);
  sound().playEffectByUrl("res/sound/interface/missing.mp3");
  advance(16);
  sound().playEffectByUrl("res/sound/interface/missing.mp3");
  EXPECT_EQ(sound().effectInfo("res/sound/interface/missing.mp3")->soundChannel, nullptr);
}

TEST_F(SoundManagerTest, RepeatedSkillSound) {
  const std::string hit = "res/sound/skill/hit.mp3";
  sound().playSkillEffectSound("hit");
  advance(16);
  // The set holds shared pointers, which keeps earlier channels alive; a new channel can't reuse
  // an old address and be counted as the same play.
  std::set<std::shared_ptr<platform::media::SoundChannel>> plays{sound().effectInfo(hit)->soundChannel};
  sound().playMulSkillEffectSound("hit", 0);
  sound().playMulSkillEffectSound("0", 3);
  advance(200);
  EXPECT_EQ(plays.size(), 1u);

  sound().playMulSkillEffectSound("hit", 3);
  // Samples every 10 ms for 300 ms, finer than the 80 ms spacing, so no play is missed between two
  // looks.
  for (int i = 0; i < 30; ++i) {
    advance(10, 10);
    plays.insert(sound().effectInfo(hit)->soundChannel);
  }
  EXPECT_EQ(plays.size(), 4u);  // the first play and three more, 80 ms apart
}

TEST_F(SoundManagerTest, TogglesAnnounceAndSingleInstance) {
  bool last = true;
  int calls = 0;
  sound().addEventListener(SoundManager::VOLUMNBG_EVENT, [&](platform::Event& e) {
    ++calls;
    last = *e.dataAs<bool>();
  });
  sound().toggleBgSound(false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(last);
  // sound() has already created the one instance, so constructing another must throw.
  EXPECT_THROW(SoundManager second, std::logic_error);
}

}  // namespace
