/*
 * Plays effects and music through SDL_mixer, or lets timers stand in for the sound when no output
 * could be opened. A Sound decodes its data for the current AudioBackend; playing it makes a
 * SoundChannel that the backend keeps in its table of plays until it ends. Natural ends reported
 * by the mixer arrive through callbacks, possibly on the audio thread, and are posted to the loop
 * as a play id, so the table and the channels are touched on the loop alone. The engine owns the
 * backend, while sounds and channels hold weak links to it.
 */
#include "platform/media/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/media/AudioDevices.h"
#include "platform/media/AudioProbe.h"
#include "platform/media/MixerLibrary.h"

namespace platform::media {

namespace {

// Sizes the per-channel arrays below; setLimit() clamps to it, so a mixer channel index stays
// inside them.
constexpr int kMaxMixerChannels = 256;
constexpr size_t kMaxSoundFile = 64u << 20;
// Plays longer than this (endless music) never complete.
constexpr double kEndlessMs = 1e12;

// Read when the backend opens, so it has to be set before the engine is created; changing it later
// leaves an open output as it is.
bool gForceSilent = false;
// The mixer's functions, once an output has opened them. Every chunk, music stream and open device comes from
// them, so what frees those needs no check.
const MixerLibrary* gMix = nullptr;
// A device left open (playing nothing) by a close at quit; an engine opened later in the same process closes it first.
bool gDeviceLeftOpen = false;

// Shared with SDL_mixer's callbacks, which run on the audio thread (or inside a halt on the loop thread).
std::atomic<uint64_t> gChannelPlay[kMaxMixerChannels];
std::atomic<uint64_t> gMusicPlay{0};
// Guards gHookApp and gHookBackend, which the audio thread reads while the loop thread sets or
// clears them. A null gHookApp means that ends are dropped.
std::mutex gHookMutex;
App* gHookApp = nullptr;
std::weak_ptr<AudioBackend> gHookBackend;

void postFinish(uint64_t id);

// May run on the audio thread, so it does no more than turn the channel into the id of its play
// and post that.
void SDLCALL onChannelDone(int channel) {
  if (channel < 0 || channel >= kMaxMixerChannels) return;
  postFinish(gChannelPlay[channel].load());
}

void SDLCALL onMusicDone() { postFinish(gMusicPlay.load()); }

// Maps 0..1 to the mixer's integer scale: with MIX_MAX_VOLUME at 128, 0.5 gives 64, and 1.7 is
// clamped and gives 128.
int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

// The device (or its absence) and the plays running on it. Lives as long as the engine; sounds and channels
// keep weak links, so they outlive it harmlessly.
class AudioBackend : public std::enable_shared_from_this<AudioBackend> {
 public:
  // Stays true on each early return of open(), so a failed open needs no other handling: plays
  // then run on timers.
  bool silent = true;
  int limit = AudioEngine::DEFAULT_CHANNELS;
  int frequency = 44100;
  // Bytes of one sample for all output channels together; offsets into a chunk must be multiples
  // of it.
  int frameBytes = 4;
  // Holds the strong reference to each running play, so a sound goes on, and its completion event
  // still comes, when the caller drops the channel.
  std::map<uint64_t, std::shared_ptr<SoundChannel>> plays;
  // Ids are not reused and start at 1, leaving 0 to mean "no play". A late end report therefore
  // cannot hit a newer play on the same mixer channel.
  uint64_t nextPlay = 1;
  uint64_t mixerOwner[kMaxMixerChannels] = {};  // play id per mixer channel, 0 when free
  std::shared_ptr<SoundChannel> music;

  void open() {
    if (gForceSilent) {
      log::info("audio: silent output (forced)");
      return;
    }
    if (gDeviceLeftOpen) {
      gDeviceLeftOpen = false;
      gMix->CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const MixerLibrary* mix = MixerLibrary::get();
    if (!mix) return;  // the loader's line says why: silent output
    gMix = mix;
    // Without a sound card, and unless a driver was named, only sound servers are tried: a machine without
    // sound then gets one quiet line instead of ALSA's errors.
    bool noCard = false;
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER)) {
      std::ifstream in("/proc/asound/cards");
      std::string cards((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!soundCardListed(cards)) {
        noCard = true;
        std::vector<std::string> drivers;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
        std::string servers = driversWithoutCard(drivers);
        if (servers.empty()) {
          log::info("audio: no sound card and no sound server; silent output");
          return;
        }
        SDL_SetHint(SDL_HINT_AUDIODRIVER, servers.c_str());
      }
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (noCard)
        log::info("audio: no sound card and no sound server; silent output");
      else
        log::warn("audio: no audio subsystem ({}); silent output", SDL_GetError());
      return;
    }
    static bool decodersLoaded = false;  // Mix_Init does not stack: once per process
    if (!decodersLoaded) {
      // Set before the attempt, so a missing decoder is reported once. Opening goes on regardless,
      // as other formats may still load.
      decodersLoaded = true;
      if ((gMix->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log::warn("audio: no MP3 decoder ({})", Mix_GetError());
    }
    if (gMix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      if (noCard)
        log::info("audio: no sound card and no sound server ({}); silent output", Mix_GetError());
      else
        log::warn("audio: cannot open a device ({}); silent output", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other settings than those asked for, and lengths and start
    // offsets are computed from the real ones. Two channels of 16 bits give 2 * (16 / 8) = 4 bytes
    // a frame.
    gMix->QuerySpec(&frequency, &format, &channels);
    frameBytes = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    gMix->AllocateChannels(limit);
    silent = false;
    {
      std::lock_guard<std::mutex> lock(gHookMutex);
      gHookApp = &App::instance();
      gHookBackend = weak_from_this();
    }
    gMix->ChannelFinished(onChannelDone);
    gMix->HookMusicFinished(onMusicDone);
    log::info("audio: device open, {} Hz, {} channels", frequency, channels);
  }

  void close() {
    if (silent) {
      for (auto& [id, ch] : plays)
        if (ch->timer_) App::instance().timers().clear(ch->timer_);
      plays.clear();
      return;
    }
    {
      // The lock is released before the mixer is called. Mixer callbacks run under the mixer's own
      // audio lock and then take gHookMutex, so holding both in the opposite order could deadlock.
      std::lock_guard<std::mutex> lock(gHookMutex);
      gHookApp = nullptr;
      gHookBackend.reset();
    }
    // The order matters: callbacks are detached first so the halts post nothing, and all playback
    // is halted before release() frees chunk tails the mixer might still be reading.
    gMix->ChannelFinished(nullptr);
    gMix->HookMusicFinished(nullptr);
    gMix->HaltChannel(-1);
    gMix->HaltMusic();
    for (auto& [id, ch] : plays) release(*ch);
    plays.clear();
    music.reset();
    silent = true;
    if (App::exists() && App::instance().quitRequested()) {
      // Quitting: closing would wait for SDL to drain the last buffers and stop its thread (some 80 ms). With
      // every play halted the device mixes silence; the process's end takes it down.
      gDeviceLeftOpen = true;
      return;
    }
    gMix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int playingEffects() const {
    int n = 0;
    for (auto& [id, ch] : plays) n += ch->music_ ? 0 : 1;
    return n;
  }

  // Returns nullptr when no channel is free or the mixer refuses the sound; a play enters the
  // table only after it has started. loops counts total passes, at least one.
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs, int loops, double volume) {
    loops = std::max(1, loops);
    volume = std::clamp(volume, 0.0, 1.0);
    startMs = std::clamp(startMs, 0.0, sound->lengthMs_);
    const bool isMusic = sound->kind_ == Sound::Kind::Music;

    int mixer = -1;
    if (!isMusic) {
      if (playingEffects() >= limit) {
        log::debug("audio: no free channel for {}", sound->url_);
        return nullptr;
      }
      if (!silent) {
        for (int i = 0; i < limit; ++i) {
          // An owner is cleared on the loop, when finish() or stop() runs, not when the mixer
          // falls silent. A channel whose end is still queued is therefore not handed out again
          // too early.
          if (mixerOwner[i] == 0) {
            mixer = i;
            break;
          }
        }
        if (mixer < 0) return nullptr;
      }
    } else if (music) {
      // Happens before the new music is tried, so the old one is gone even if the new one cannot
      // start.
      stop(*music);  // one music at a time
    }

    std::shared_ptr<SoundChannel> ch(new SoundChannel());
    ch->backend_ = weak_from_this();
    ch->sound_ = sound;
    ch->id_ = nextPlay++;
    ch->music_ = isMusic;
    ch->volume_ = volume;
    ch->startedAt_ = App::instance().now();
    ch->startMs_ = startMs;
    // A pass runs from the start position to the end: a 5000 ms sound started at 2000 has passes
    // of 3000 ms, and three of them give a total of 9000.
    ch->loopMs_ = sound->lengthMs_ - startMs;
    ch->endPosition_ = sound->lengthMs_;
    const double total = ch->loopMs_ * loops;

    // Nothing to hear (silent output, or a start at the very end): the clock alone ends the play.
    if (silent || ch->loopMs_ <= 0) {
      // Without a timer the play lasts until it is stopped. A 5000 ms sound with 2147483647 loops
      // comes to about 1.07e13 ms, which is over the bound; the bound also keeps the cast to
      // int64_t in range.
      if (total < kEndlessMs) {
        uint64_t id = ch->id_;
        std::weak_ptr<AudioBackend> self = weak_from_this();
        ch->timer_ = App::instance().timers().setTimeout(
            [self, id] {
              if (auto b = self.lock()) b->finish(id);
            },
            static_cast<int64_t>(std::ceil(total)));
      }
    } else if (isMusic) {
      // Stored before the start, so that an end reported right away already carries the new id.
      gMusicPlay = ch->id_;
      gMix->VolumeMusic(mixVolume(volume));
      auto* m = static_cast<Mix_Music*>(sound->music_);
      // The music calls take the number of passes, while PlayChannel below takes the number of
      // repeats: three loops are passed as 3 here and as 2 there. The position is in seconds.
      int rc = startMs > 0 ? gMix->FadeInMusicPos(m, loops, 0, startMs / 1000.0) : gMix->PlayMusic(m, loops);
      if (rc != 0) {
        log::warn("audio: cannot play {} ({})", sound->url_, Mix_GetError());
        return nullptr;
      }
    } else {
      auto* chunk = static_cast<Mix_Chunk*>(sound->chunk_);
      if (startMs > 0) {
        // Counts whole frames first, so the tail cannot begin in the middle of one: 1500 ms at
        // 44100 Hz is 66150 frames, or 264600 bytes with 4 bytes a frame.
        size_t offset = static_cast<size_t>(startMs / 1000.0 * frequency) * static_cast<size_t>(frameBytes);
        if (offset >= chunk->alen) offset = chunk->alen - chunk->alen % static_cast<Uint32>(frameBytes);
        // The tail points into the sound's own buffer without copying it, so the channel must keep
        // its sound until the tail is freed.
        Mix_Chunk* tail = gMix->QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset));
        if (tail) {
          tail->volume = chunk->volume;
          ch->partial_ = tail;
          chunk = tail;
        }
      }
      gChannelPlay[mixer] = ch->id_;
      mixerOwner[mixer] = ch->id_;
      gMix->Volume(mixer, mixVolume(volume));
      if (gMix->PlayChannel(mixer, chunk, loops - 1) < 0) {
        log::warn("audio: cannot play {} ({})", sound->url_, Mix_GetError());
        // Cleared by hand, because release() looks at mixer_, which is not set until the start has
        // succeeded.
        mixerOwner[mixer] = 0;
        release(*ch);
        return nullptr;
      }
      ch->mixer_ = mixer;
    }
    if (isMusic) music = ch;
    plays[ch->id_] = ch;
    return ch;
  }

  // On the loop: a play ended by itself.
  void finish(uint64_t id) {
    auto it = plays.find(id);
    if (it == plays.end()) return;  // stopped meanwhile
    // Keeps the channel alive after it leaves the table. All bookkeeping is done before the event
    // goes out, so a listener can start another sound in the slot just freed.
    auto ch = it->second;
    plays.erase(it);
    if (music == ch) music.reset();
    ch->timer_ = 0;
    release(*ch);
    ch->state_ = SoundChannel::State::Finished;
    ch->sound_.reset();
    ch->dispatchEventWith(SoundChannel::SOUND_COMPLETE);
  }

  void stop(SoundChannel& ch) {
    if (ch.state_ != SoundChannel::State::Playing) return;
    // Must be read while the state is still Playing and the music still runs; afterwards
    // position() merely returns endPosition_.
    ch.endPosition_ = ch.position();
    ch.state_ = SoundChannel::State::Stopped;
    if (ch.timer_) App::instance().timers().clear(ch.timer_);
    ch.timer_ = 0;
    if (!silent) {
      // A halt reports the end through the callback at once; finish() then finds the play gone.
      if (ch.music_ && gMusicPlay == ch.id_) gMix->HaltMusic();
      if (ch.mixer_ >= 0 && mixerOwner[ch.mixer_] == ch.id_) gMix->HaltChannel(ch.mixer_);
    }
    // The table may hold the last reference to ch, so this copy keeps it alive until the function
    // is done with it.
    auto keep = plays.count(ch.id_) ? plays[ch.id_] : nullptr;
    plays.erase(ch.id_);
    if (music.get() == &ch) music.reset();
    // Comes before the sound is let go, since a tail chunk still points into that sound's buffer.
    release(ch);
    ch.sound_.reset();
  }

  void setVolume(SoundChannel& ch) {
    if (silent || ch.state_ != SoundChannel::State::Playing) return;
    // The id checks keep a channel from changing the volume of a later play that has taken over
    // its output.
    if (ch.music_ && gMusicPlay == ch.id_) gMix->VolumeMusic(mixVolume(ch.volume_));
    if (ch.mixer_ >= 0 && mixerOwner[ch.mixer_] == ch.id_) gMix->Volume(ch.mixer_, mixVolume(ch.volume_));
  }

  void setLimit(int n) {
    n = std::clamp(n, 1, kMaxMixerChannels);
    // Plays on channels that go away end silently, as a stop would.
    std::vector<std::shared_ptr<SoundChannel>> cut;
    // Collected first, because stop() erases from plays and would break this loop. Going from 8 to
    // 4 stops the effects on channels 4 to 7. Silent plays have no mixer channel, so they run on
    // even above the new limit.
    for (auto& [id, ch] : plays)
      if (!ch->music_ && ch->mixer_ >= n) cut.push_back(ch);
    for (auto& ch : cut) stop(*ch);
    limit = n;
    if (!silent) gMix->AllocateChannels(n);
  }

 private:
  void release(SoundChannel& ch) {
    if (ch.mixer_ >= 0 && mixerOwner[ch.mixer_] == ch.id_) mixerOwner[ch.mixer_] = 0;
    ch.mixer_ = -1;
    if (ch.partial_) {
      gMix->FreeChunk(static_cast<Mix_Chunk*>(ch.partial_));
      ch.partial_ = nullptr;
    }
  }
};

namespace {

// The lock is held while posting, so close() cannot clear gHookApp halfway. The posted task holds
// a weak link and an id, and does nothing if the backend or the play has gone by then.
void postFinish(uint64_t id) {
  if (id == 0) return;
  std::lock_guard<std::mutex> lock(gHookMutex);
  if (!gHookApp) return;
  std::weak_ptr<AudioBackend> backend = gHookBackend;
  gHookApp->post([backend, id] {
    if (auto b = backend.lock()) b->finish(id);
  });
}

}  // namespace

// SoundChannel

SoundChannel::~SoundChannel() {
  if (partial_) gMix->FreeChunk(static_cast<Mix_Chunk*>(partial_));
}

void SoundChannel::stop() {
  if (auto b = backend_.lock()) {
    b->stop(*this);
  } else if (state_ == State::Playing) {
    state_ = State::Stopped;
  }
}

void SoundChannel::setVolume(double v) {
  volume_ = std::clamp(v, 0.0, 1.0);
  if (auto b = backend_.lock()) b->setVolume(*this);
}

// While playing, music asks the mixer; a negative answer means the position is unknown and the
// clock is used. From 2000 ms with passes of 3000, 7000 ms elapsed gives 2000 + 1000 = 3000.
double SoundChannel::position() const {
  if (state_ != State::Playing) return endPosition_;
  if (music_ && sound_ && sound_->music_ && gMusicPlay == id_) {
    double s = gMix->GetMusicPosition(static_cast<Mix_Music*>(sound_->music_));
    if (s >= 0) return s * 1000.0;
  }
  double elapsed = static_cast<double>(App::instance().now() - startedAt_);
  if (loopMs_ <= 0) return startMs_;
  return startMs_ + std::fmod(std::max(0.0, elapsed), loopMs_);
}

// Sound

std::shared_ptr<Sound> Sound::create(Kind kind) { return std::shared_ptr<Sound>(new Sound(kind)); }

// The music stream is freed here, before the member bytes_ that it reads from is destroyed.
Sound::~Sound() {
  if (chunk_) gMix->FreeChunk(static_cast<Mix_Chunk*>(chunk_));
  if (music_) gMix->FreeMusic(static_cast<Mix_Music*>(music_));
}

// Ties the sound to the present backend, since a decoded chunk is in that device's format. In
// silent output the length is all that is needed, so the bytes are probed and not kept.
bool Sound::decode(std::vector<uint8_t> bytes, std::string* error) {
  auto backend = AudioEngine::getInstance().backend();
  backend_ = backend;
  auto probed = probeSoundDurationMs(bytes.data(), bytes.size());
  if (backend->silent) {
    if (!probed) {
      *error = "not an MP3 or WAV sound";
      return false;
    }
    lengthMs_ = *probed;
    return true;
  }
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    *error = "sound too large";
    return false;
  }
  if (kind_ == Kind::Music) {
    // Music is decoded while it plays and the RWops does not copy, so the encoded bytes must live
    // as long as the stream. An effect is decoded whole below and can let them go.
    bytes_ = std::move(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Mix_Music* m = rw ? gMix->LoadMUS_RW(rw, 1) : nullptr;
    if (!m) {
      *error = Mix_GetError();
      bytes_.clear();
      return false;
    }
    music_ = m;
    double d = gMix->MusicDuration(m);
    lengthMs_ = d > 0 ? d * 1000.0 : probed.value_or(0);
    return true;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* c = rw ? gMix->LoadWAV_RW(rw, 1) : nullptr;
  if (!c) {
    *error = Mix_GetError();
    return false;
  }
  chunk_ = c;
  // The integer division gives whole frames: 441000 bytes at 4 a frame are 110250 frames, which is
  // 2500 ms at 44100 Hz.
  lengthMs_ = static_cast<double>(c->alen / static_cast<Uint32>(backend->frameBytes)) * 1000.0 / backend->frequency;
  return true;
}

// Works at once and raises no event; the result is the return value. A sound that failed before
// may be tried again.
bool Sound::loadBytes(std::vector<uint8_t> bytes) {
  if (state_ == State::Loading || state_ == State::Loaded) {
    log::warn("audio: sound {} is already loaded", url_);
    return false;
  }
  std::string error;
  if (!decode(std::move(bytes), &error)) {
    log::warn("audio: cannot decode sound bytes ({})", error);
    state_ = State::Failed;
    return false;
  }
  state_ = State::Loaded;
  return true;
}

// Reading and decoding finish before this returns, so the state is final by then. Only the event
// waits for the loop, which gives the caller time to add listeners after the call.
void Sound::load(const std::string& path) {
  if (state_ == State::Loading || state_ == State::Loaded) {
    log::warn("audio: sound {} is already loaded", url_);
    return;
  }
  url_ = path;
  state_ = State::Loading;
  std::string error;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path;
  } else if (size > kMaxSoundFile) {
    error = path + " is too large for a sound";
  } else {
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
      error = "cannot read " + path;
    } else if (!decode(std::move(bytes), &error)) {
      error = path + ": " + error;
    }
  }
  if (error.empty()) {
    state_ = State::Loaded;
  } else {
    state_ = State::Failed;
    log::warn("audio: {}", error);
  }
  // A weak link, so a sound dropped before the loop gets there is not kept alive for its event.
  std::weak_ptr<Sound> self = weak_from_this();
  App::instance().post([self, error] {
    auto s = self.lock();
    if (!s) return;
    if (error.empty())
      s->dispatchEventWith(COMPLETE);
    else
      s->dispatchEventWith(IO_ERROR, false, error);
  });
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
  if (state_ != State::Loaded) return nullptr;
  auto backend = backend_.lock();
  if (!backend) {
    log::warn("audio: {} was loaded for an audio output that has closed", url_);
    return nullptr;
  }
  return backend->play(shared_from_this(), startMs, loops, volume);
}

// AudioEngine

AudioEngine& AudioEngine::getInstance() { return Singleton<AudioEngine>::getInstance(); }
void AudioEngine::setForceSilent(bool on) { gForceSilent = on; }
bool AudioEngine::forceSilent() { return gForceSilent; }

AudioEngine::AudioEngine() : backend_(std::make_shared<AudioBackend>()) {
  App::instance();  // the loop outlives the engine: created first, destroyed last
  // Needs the shared_ptr from make_shared to exist already, because open() hands out
  // weak_from_this().
  backend_->open();
}

AudioEngine::~AudioEngine() {
  // Cached sounds go while the device is still open; those held by a running play follow when
  // close() empties the table.
  effects_.clear();
  backend_->close();
}

bool AudioEngine::silent() const { return backend_->silent; }
int AudioEngine::channelLimit() const { return backend_->limit; }
void AudioEngine::setChannelLimit(int n) { backend_->setLimit(n); }
int AudioEngine::playingEffects() const { return backend_->playingEffects(); }
// Holds for silent output too, where the music counts as playing until its timer ends it or it is
// stopped.
bool AudioEngine::musicPlaying() const { return backend_->music != nullptr; }

// Loads a path once and then shares the same Sound, ready to play on return. A failed load stays
// cached as well, and play() on it returns nullptr.
std::shared_ptr<Sound> AudioEngine::effect(const std::string& path) {
  auto& s = effects_[path];
  if (!s) {
    s = Sound::create(Sound::Kind::Effect);
    s->load(path);
  }
  return s;
}

}  // namespace platform::media
