#pragma once
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/media/Audio.h"
#include "shell/audio/SoundInfo.h"

namespace game {

// Background music (one looping track, changed with a fade-out and a fade-in) and sound effects (decoded once,
// kept by URL). Sounds are read from the application directory only. The music and effects switches come from
// the settings store at construction.
class SoundManager : public platform::EventDispatcher {
 public:
  static constexpr const char* VOLUMNBG_EVENT = "volumnbg_event";
  static constexpr const char* VOLUMNEFFECT_EVENT = "volumneffect_event";
  static constexpr double defaultBgSoundVolume = 0.5;
  static constexpr double defaultEffectSoundVolume = 0.5;
  static constexpr int stepMaxVolume = 6;
  static constexpr int64_t fadeStepMs = 50;
  static constexpr int64_t mulSkillStepMs = 80;

  static SoundManager& getInstance();
  // A second live instance throws "Error:SoundManager is singleton".
  SoundManager();
  ~SoundManager() override;

  double _bgSoundVolume = defaultBgSoundVolume;

  void playBgSound(const std::string& name, int loops = INT_MAX);
  void closebgSound();
  void minBgSound();
  void toggleBgSound(bool open);
  void toggleEffectSound(bool open);
  void playUIEffectSound(const std::string& name, int loops = 1);
  void stopUIEffectSound(const std::string& name);
  void playSkillEffectSound(const std::string& name, int loops = 1);
  void playMulSkillEffectSound(const std::string& name, int times = 1);
  void playEffectByUrl(const std::string& url, int loops = 1);

  bool bgOpen() const { return _bgOpen; }
  bool effectOpen() const { return _effectOpen; }
  double effectSoundVolume() const { return _effectSoundVolume; }
  // The channel of the current track (kept after it stopped), and the URL of that track.
  const std::shared_ptr<platform::media::SoundChannel>& bgSoundChannel() const { return _bgSoundChannel; }
  std::string currentBgUrl() const;
  const SoundInfo* effectInfo(const std::string& url) const;

 private:
  void onBgLoaded(const std::shared_ptr<platform::media::Sound>& sound, bool ok);
  void switchBg();
  void startFadeIn();
  void startFadeOut(bool thenSwitch);
  void fadeInStep();
  void fadeOutStep();
  void playLoadedEffect(SoundInfo& info, int loops);
  std::string appPath(const std::string& url) const;

  double _effectSoundVolume = defaultEffectSoundVolume;
  bool _bgOpen = true;
  bool _effectOpen = true;
  std::shared_ptr<platform::media::Sound> _bgSound;
  std::shared_ptr<platform::media::Sound> _newBgSound;
  int _newBgLoops = INT_MAX;
  std::shared_ptr<platform::media::SoundChannel> _bgSoundChannel;
  bool switchAfterFade_ = false;
  std::map<std::string, SoundInfo> _effectSoundDic;
  // Sounds whose files are still loading (kept alive until they report).
  std::set<std::shared_ptr<platform::media::Sound>> pendingBg_;
  std::map<std::string, std::shared_ptr<platform::media::Sound>> pendingEffects_;
  std::map<std::string, bool> mulSkillNames_;
};

}  // namespace game
