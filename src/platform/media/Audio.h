#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform::media {

class AudioBackend;
class Sound;

// One play of a sound. Raises "soundComplete" on the loop when the play ends by itself (never after stop()).
class SoundChannel : public EventDispatcher {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  ~SoundChannel() override;

  // Ends the play at once, without "soundComplete". Stopping a finished or stopped play does nothing.
  void stop();
  bool playing() const { return state_ == State::Playing; }
  // 0 (silent) to 1.
  double volume() const { return volume_; }
  void setVolume(double v);
  // Ms into the sound.
  double position() const;

 private:
  friend class AudioBackend;
  enum class State { Playing, Stopped, Finished };
  SoundChannel() = default;
  std::weak_ptr<AudioBackend> backend_;
  std::shared_ptr<Sound> sound_;  // kept alive while it plays
  uint64_t id_ = 0;
  State state_ = State::Playing;
  bool music_ = false;
  int mixer_ = -1;           // mixer channel of an effect, -1 otherwise
  void* partial_ = nullptr;  // the tail of an effect played from a start position
  uint32_t timer_ = 0;       // completion timeout (silent output and empty plays)
  int64_t startedAt_ = 0;
  double startMs_ = 0;
  double loopMs_ = 0;
  double endPosition_ = 0;
  double volume_ = 1;
};

// A sound read from a file or from bytes. Music streams from its bytes while it plays and only one music play
// runs at a time; effects are decoded whole on load and mix on the effect channels.
class Sound : public EventDispatcher, public std::enable_shared_from_this<Sound> {
 public:
  enum class Kind { Effect, Music };
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* IO_ERROR = "ioError";

  static std::shared_ptr<Sound> create(Kind kind = Kind::Effect);
  ~Sound() override;

  // Reads and decodes a file; "complete" or "ioError" (data: the reason as std::string) follows on the loop.
  void load(const std::string& path);
  // Decodes bytes in memory at once; no events. False (with a log line) when they are not a sound.
  bool loadBytes(std::vector<uint8_t> bytes);

  Kind kind() const { return kind_; }
  const std::string& url() const { return url_; }
  bool loaded() const { return state_ == State::Loaded; }
  bool failed() const { return state_ == State::Failed; }
  // Ms; 0 until loaded.
  double length() const { return lengthMs_; }

  // Starts a play from startMs, loops times in all (1 plays once; each loop starts again at startMs), at a
  // volume from 0 to 1. nullptr when the sound is not loaded or no channel is free.
  std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1);

 private:
  friend class AudioBackend;
  friend class SoundChannel;
  enum class State { Empty, Loading, Loaded, Failed };
  explicit Sound(Kind kind) : kind_(kind) {}
  bool decode(std::vector<uint8_t> bytes, std::string* error);
  Kind kind_;
  State state_ = State::Empty;
  std::string url_;
  std::vector<uint8_t> bytes_;  // music only: the stream reads from here
  void* chunk_ = nullptr;       // decoded effect
  void* music_ = nullptr;       // opened music stream
  double lengthMs_ = 0;
  std::weak_ptr<AudioBackend> backend_;
};

// The audio output. Opens the system's audio device on first use; when none can be opened, or when silent
// output is forced, it runs silently: plays still take their time on the app clock and end with
// "soundComplete", so game logic runs the same with and without sound.
class AudioEngine {
 public:
  static constexpr int DEFAULT_CHANNELS = 32;

  static AudioEngine& getInstance();
  // Takes effect for engines created afterwards (set it before first use, or reset the singletons).
  static void setForceSilent(bool on);
  static bool forceSilent();

  AudioEngine();
  ~AudioEngine();

  bool silent() const;
  // How many effects may play at once; a play beyond it gets no channel.
  int channelLimit() const;
  void setChannelLimit(int n);
  int playingEffects() const;
  bool musicPlaying() const;

  // The effect sound of a file, loaded on first request and kept for the engine's life.
  std::shared_ptr<Sound> effect(const std::string& path);

  std::shared_ptr<AudioBackend> backend() const { return backend_; }

 private:
  std::shared_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<Sound>> effects_;
};

}  // namespace platform::media
