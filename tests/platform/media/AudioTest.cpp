/*
 * Tests sound loading and playback, mostly on silent output, where plays end on the app clock and
 * can be timed exactly. The helpers build WAV and MP3 data in memory with known lengths; the tests
 * load it, start channels, move the clock and count completion events. The tests on the real mixer
 * check only what happens at once and skip when there is no device. The engine is made on first
 * use, so settings that steer its start must be in place before getInstance() is called.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/io/SharedLibrary.h"
#include "platform/media/Audio.h"
#include "platform/media/AudioDevices.h"
#include "platform/media/AudioProbe.h"
#include "platform/media/MixerLibrary.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

using namespace platform::media;

namespace {

// PCM WAV, 16-bit mono at 8000 Hz: 16 bytes per ms.
std::vector<uint8_t> wav(int ms) {
  const uint32_t data = static_cast<uint32_t>(ms) * 16;
  std::vector<uint8_t> v;
  auto put = [&](uint32_t x, int n) {
    // Writes the low byte first, as RIFF files require.
    for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header, then the samples.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);      // PCM
  put(1, 2);      // mono
  put(8000, 4);   // rate
  put(16000, 4);  // bytes per second
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  // A sawtooth that climbs to 39 * 800 = 31200, inside the signed 16-bit range, and repeats 200
  // times a second.
  for (uint32_t i = 0; i < data / 2; ++i) put(static_cast<uint16_t>((i % 40) * 800), 2);
  return v;
}

// MPEG-1 layer III frames of silence, 128 kbit/s at 44.1 kHz: 417 bytes and 1152 samples each.
std::vector<uint8_t> mp3(int frames, bool id3 = false) {
  std::vector<uint8_t> v;
  // The tag's header takes 10 bytes and announces 20 more, so the frames start at byte 30.
  if (id3) v = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20}, v.resize(30, 0);
  for (int i = 0; i < frames; ++i) {
    size_t at = v.size();
    // The frame size is 144 * 128000 / 44100, cut down to 417 as the frames carry no padding.
    v.resize(at + 417, 0);
    v[at] = 0xff;
    v[at + 1] = 0xfb;
    v[at + 2] = 0x90;
    v[at + 3] = 0xc4;  // joint stereo... any mode works for timing
  }
  return v;
}

// About 26.12 ms.
constexpr double kFrameMs = 1152 * 1000.0 / 44100;

class SilentAudioTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    AudioEngine::setForceSilent(true);
  }
  // The flag is static and outlives the test, so it is cleared for the mixer tests, which need a
  // real device.
  void TearDown() override {
    AppFixture::TearDown();
    AudioEngine::setForceSilent(false);
  }
  // Silent output still takes a sound's length from its headers, and a play ends on the app clock.
  void expectSilentPlaysComplete(AudioEngine& engine) {
    EXPECT_TRUE(engine.silent());
    auto s = Sound::create();
    ASSERT_TRUE(s->loadBytes(wav(50)));
    auto ch = s->play();
    ASSERT_TRUE(ch);
    int done = 0;
    ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&done](platform::Event&) { ++done; });
    // Enough to pass the 50 ms of the sound.
    advance(64);
    EXPECT_EQ(done, 1);
  }
};

// Counts events of a dispatcher. The listener keeps a pointer to this object, so it must not move
// or go away while events can still come.
struct Counter {
  int n = 0;
  void on(platform::EventDispatcher& d, const char* type) {
    d.addEventListener(type, [this](platform::Event&) { ++n; });
  }
};

}  // namespace

TEST(AudioProbeTest, DurationsFromHeaders) {
  auto w = wav(250);
  EXPECT_DOUBLE_EQ(*probeSoundDurationMs(w.data(), w.size()), 250);
  auto m = mp3(40);
  EXPECT_NEAR(*probeSoundDurationMs(m.data(), m.size()), 40 * kFrameMs, 1e-6);
  auto tagged = mp3(10, true);
  EXPECT_NEAR(*probeSoundDurationMs(tagged.data(), tagged.size()), 10 * kFrameMs, 1e-6);
  // A cut-off last frame does not count.
  auto cut = mp3(10);
  // The last frame keeps 317 of its 417 bytes, leaving nine whole ones.
  cut.resize(cut.size() - 100);
  EXPECT_NEAR(*probeSoundDurationMs(cut.data(), cut.size()), 9 * kFrameMs, 1e-6);

  std::vector<uint8_t> junk(5000);
  // The values stay below 251, so the 0xff that starts an MP3 frame cannot occur.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 7919 % 251);
  EXPECT_FALSE(probeSoundDurationMs(junk.data(), junk.size()));
  auto shortWav = wav(10);
  shortWav.resize(20);  // header cut before the format chunk ends
  EXPECT_FALSE(probeSoundDurationMs(shortWav.data(), shortWav.size()));
  EXPECT_FALSE(probeSoundDurationMs(nullptr, 0));
  // The tag claims 2^28 - 1 bytes, seven bits from each size byte, while the data ends with the
  // header. The probe must not follow that size out of the buffer.
  std::vector<uint8_t> hugeId3 = {'I', 'D', '3', 3, 0, 0, 0x7f, 0x7f, 0x7f, 0x7f};
  EXPECT_FALSE(probeSoundDurationMs(hugeId3.data(), hugeId3.size()));
}

TEST_F(SilentAudioTest, PlayCompletesAfterItsDurationOnTheAppClock) {
  ASSERT_TRUE(AudioEngine::getInstance().silent());
  auto s = Sound::create();
  ASSERT_TRUE(s->loadBytes(wav(500)));
  EXPECT_DOUBLE_EQ(s->length(), 500);

  auto ch = s->play(0, 3, 0.5);  // three times through: 1500 ms
  ASSERT_TRUE(ch);
  EXPECT_TRUE(ch->playing());
  Counter done;
  done.on(*ch, SoundChannel::SOUND_COMPLETE);
  advance(600);
  // 600 ms into a 500 ms sound is 100 ms into the second pass.
  EXPECT_NEAR(ch->position(), 100, 1);
  // Now at 1480 ms, 20 short of the end; the next step reaches 1520.
  advance(880);
  EXPECT_EQ(done.n, 0);
  advance(40);
  EXPECT_EQ(done.n, 1);
  EXPECT_FALSE(ch->playing());
  advance(3000);
  EXPECT_EQ(done.n, 1);

  // A start position shortens every loop.
  auto late = s->play(400, 2);
  Counter lateDone;
  lateDone.on(*late, SoundChannel::SOUND_COMPLETE);
  // Each loop runs from 400 to 500 ms, so two of them last 200 ms: nothing at 190, done at 210.
  advance(190);
  EXPECT_EQ(lateDone.n, 0);
  advance(20);
  EXPECT_EQ(lateDone.n, 1);
}

TEST_F(SilentAudioTest, StopAndNewMusicEndWithoutCompletion) {
  auto a = Sound::create(Sound::Kind::Music);
  auto b = Sound::create(Sound::Kind::Music);
  ASSERT_TRUE(a->loadBytes(mp3(40)));
  ASSERT_TRUE(b->loadBytes(mp3(40)));
  auto ca = a->play(0, 2147483647, 0.7);  // endless
  ASSERT_TRUE(ca);
  Counter aDone;
  aDone.on(*ca, SoundChannel::SOUND_COMPLETE);
  // The track lasts about 1045 ms, so this covers more than four passes.
  advance(5000);
  EXPECT_TRUE(ca->playing());
  EXPECT_TRUE(AudioEngine::getInstance().musicPlaying());

  auto cb = b->play();
  EXPECT_FALSE(ca->playing());  // one music at a time
  Counter bDone;
  bDone.on(*cb, SoundChannel::SOUND_COMPLETE);
  cb->stop();
  cb->stop();
  // Longer than the track, so a completion left pending for the stopped channel would be counted.
  advance(5000);
  EXPECT_EQ(aDone.n + bDone.n, 0);
  EXPECT_FALSE(AudioEngine::getInstance().musicPlaying());
  // Volume is clamped to 1, and setting it on a stopped channel is allowed.
  cb->setVolume(2);
  EXPECT_EQ(cb->volume(), 1);
}

TEST_F(SilentAudioTest, ChannelLimitCountsEffectsOnly) {
  AudioEngine& engine = AudioEngine::getInstance();
  engine.setChannelLimit(2);
  auto fx = Sound::create();
  ASSERT_TRUE(fx->loadBytes(wav(100)));
  auto music = Sound::create(Sound::Kind::Music);
  ASSERT_TRUE(music->loadBytes(mp3(40)));
  EXPECT_TRUE(music->play());
  auto c1 = fx->play();
  auto c2 = fx->play();
  EXPECT_TRUE(c1 && c2);
  // Over the limit a play is refused with null and no running effect is cut off. The music playing
  // alongside takes no place.
  EXPECT_EQ(fx->play(), nullptr);
  EXPECT_EQ(engine.playingEffects(), 2);
  c1->stop();
  EXPECT_TRUE(fx->play());  // a stop frees its channel at once
  advance(120);
  EXPECT_EQ(engine.playingEffects(), 0);  // completions free theirs
  EXPECT_TRUE(fx->play());
}

TEST_F(SilentAudioTest, LoadEventsComeOnTheLoopAndBadFilesFail) {
  testsupport::TempDir dir;
  const auto good = (dir.path() / "button.mp3").string();
  const auto bad = (dir.path() / "broken.mp3").string();
  {
    auto bytes = mp3(20);
    // The temporary streams close at the end of each statement, so both files are complete before
    // they are loaded.
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ofstream(bad, std::ios::binary) << "<html>404</html>";
  }
  AudioEngine& engine = AudioEngine::getInstance();
  auto s = engine.effect(good);
  EXPECT_EQ(engine.effect(good), s);  // cached by path
  Counter complete, failed;
  complete.on(*s, Sound::COMPLETE);
  failed.on(*s, Sound::IO_ERROR);
  // The event waits for the next loop turn, so listeners added after effect() returns still
  // receive it.
  EXPECT_EQ(complete.n, 0);
  app().runOnce();
  EXPECT_EQ(complete.n, 1);
  EXPECT_TRUE(s->loaded());

  // One file exists but holds no sound, the other does not exist; both must fail with a reason.
  for (const std::string& path : {bad, (dir.path() / "missing.mp3").string()}) {
    auto b = Sound::create();
    std::string reason;
    b->addEventListener(Sound::IO_ERROR, [&](platform::Event& e) {
      if (auto* r = e.dataAs<std::string>()) reason = *r;
    });
    b->load(path);
    app().runOnce();
    EXPECT_TRUE(b->failed()) << path;
    EXPECT_FALSE(reason.empty()) << path;
    EXPECT_EQ(b->play(), nullptr);
  }
  EXPECT_FALSE(Sound::create()->loadBytes({1, 2, 3}));
}

TEST_F(SilentAudioTest, PlaysSurviveTheEngineGoingAway) {
  auto s = Sound::create();
  ASSERT_TRUE(s->loadBytes(wav(100)));
  auto ch = s->play();
  // The sound and its channel outlive the engine: calls on the channel must do no harm, and a new
  // play gives null.
  platform::resetSingletonsForTests();
  ch->stop();
  ch->setVolume(0.2);
  EXPECT_EQ(s->play(), nullptr);
}

TEST_F(SilentAudioTest, NoDeviceFallsBackToSilentOutput) {
  // Undoes the fixture's setting, so that the silence comes from the failed device and not from
  // the flag.
  AudioEngine::setForceSilent(false);
  // Override priority beats a driver set in the environment. The hint is needed only while the
  // engine is made and is reset right after, so later tests are not affected.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  AudioEngine& engine = AudioEngine::getInstance();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  expectSilentPlaysComplete(engine);
}

TEST_F(SilentAudioTest, WithoutTheMixerLibraryOutputIsSilent) {
  AudioEngine::setForceSilent(false);
  // The override lasts only while the engine is made; clearing it lets later tests load the real
  // mixer.
  platform::setLibraryFileForTests(MixerLibrary::SONAME, "libquor-no-such-mixer.so.0");
  AudioEngine& engine = AudioEngine::getInstance();
  platform::setLibraryFileForTests(MixerLibrary::SONAME, "");
  expectSilentPlaysComplete(engine);
}

// The real mixer on SDL's dummy driver (the tests' environment); completion there runs on the device's own
// time, so only what happens at once is checked.
class MixerAudioTest : public testsupport::AppFixture {};

TEST_F(MixerAudioTest, DecodesAndPlaysOnTheDevice) {
  AudioEngine& engine = AudioEngine::getInstance();
  if (engine.silent()) GTEST_SKIP() << "no audio device here";
  auto fx = Sound::create();
  ASSERT_TRUE(fx->loadBytes(wav(300)));
  EXPECT_NEAR(fx->length(), 300, 1);
  auto music = Sound::create(Sound::Kind::Music);
  ASSERT_TRUE(music->loadBytes(mp3(80)));
  // The tolerance of 60 ms is a little over two frames.
  EXPECT_NEAR(music->length(), 80 * kFrameMs, 60);
  auto mp3Effect = Sound::create();
  EXPECT_TRUE(mp3Effect->loadBytes(mp3(20)));
  // It has the right tag, but the header is cut off.
  EXPECT_FALSE(Sound::create()->loadBytes({'R', 'I', 'F', 'F', 0, 0}));

  engine.setChannelLimit(2);
  // A thousand loops last minutes, so neither channel can finish and free its place before the
  // limit is checked.
  auto c1 = fx->play(0, 1000);
  auto c2 = fx->play(150, 1000);
  ASSERT_TRUE(c1 && c2);
  EXPECT_EQ(fx->play(), nullptr);
  Counter done;
  done.on(*c1, SoundChannel::SOUND_COMPLETE);
  c1->setVolume(0.3);
  c1->stop();
  auto c3 = fx->play();
  EXPECT_TRUE(c3);
  auto m = music->play(0, 5, 0.5);
  ASSERT_TRUE(m);
  EXPECT_TRUE(engine.musicPlaying());
  m->stop();
  // Turns the loop so that a completion wrongly queued by the stop would be delivered before the
  // check.
  app().runOnce();
  app().runOnce();
  EXPECT_EQ(done.n, 0);  // a stop never completes
  EXPECT_FALSE(engine.musicPlaying());
}

TEST(AudioDevicesTest, WithoutACardOnlySoundServersAreTried) {
  EXPECT_TRUE(platform::media::soundCardListed(" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"));
  EXPECT_FALSE(platform::media::soundCardListed("--- no soundcards ---\n"));
  EXPECT_FALSE(platform::media::soundCardListed(""));
  // Only the sound servers are kept, in the order given; drivers that need a card, and the disk
  // and dummy outputs, are left out.
  EXPECT_EQ(platform::media::driversWithoutCard({"pipewire", "pulseaudio", "alsa", "sndio", "dsp", "disk", "dummy"}),
            "pipewire,pulseaudio");
  EXPECT_EQ(platform::media::driversWithoutCard({"alsa", "dummy"}), "");
}

// At quit the engine leaves the device open instead of waiting for SDL's drain; an engine made later in the
// same process closes it and opens its own.
TEST_F(MixerAudioTest, QuittingLeavesThePausedDeviceToTheProcessEnd) {
  if (AudioEngine::getInstance().silent()) GTEST_SKIP() << "no audio device here";
  auto fx = Sound::create();
  ASSERT_TRUE(fx->loadBytes(wav(300)));
  ASSERT_TRUE(fx->play());
  // Quitting comes before the reset, so the engine goes away knowing that the app is ending, with
  // an effect still playing.
  app().quit(0);
  platform::resetSingletonsForTests();
  auto opened = [] {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return MixerLibrary::get()->QuerySpec(&frequency, &format, &channels);  // how many opens are in force
  };
  EXPECT_EQ(opened(), 1);

  AudioEngine& again = AudioEngine::getInstance();
  ASSERT_FALSE(again.silent());
  // A count of 2 would mean that the device left by the first engine was still open.
  EXPECT_EQ(opened(), 1);
  auto fx2 = Sound::create();
  ASSERT_TRUE(fx2->loadBytes(wav(300)));
  EXPECT_TRUE(fx2->play());
}
