/*
 * Plays one background track with fades and a cache of short effects keyed by URL. A new track is
 * loaded first; the current one then fades out, switchBg starts the new one silently and a fade-in
 * raises it. Effects load on first use, play when loading completes and are replayed from
 * _effectSoundDic after that. The fades and repeated skill sounds run on TimerManager with
 * callbacks bound to this object, so the destructor has to remove them.
 */
#include "shell/audio/SoundManager.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/Files.h"
#include "shell/config/UrlManager.h"
#include "shell/events/ParamEvent.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "shell/timer/TimerManager.h"

namespace game {

using platform::media::Sound;
using platform::media::SoundChannel;
using Fn = TimerDriver::TimerFn;

namespace {

int liveInstances = 0;
// Absorbs rounding in the fades: ten additions of 0.1 give slightly less than 1, which a plain
// comparison would miss.
constexpr double kEpsilon = 1e-9;

bool timersExist() { return platform::Singleton<TimerDriver>::exists(); }

// Only a stored Boolean false switches a sound kind off.
bool switchOf(const char* key) {
  auto v = CookiesManager::getInstance().getObject(key);
  return !(v && v->isBool() && !v->asBool());
}

}  // namespace

SoundManager& SoundManager::getInstance() { return platform::Singleton<SoundManager>::getInstance(); }

SoundManager::SoundManager() {
  // The count drops again in the destructor, so a new instance is allowed once the old one is
  // gone.
  if (liveInstances > 0) throw std::logic_error("Error:SoundManager is singleton");
  ++liveInstances;
  const bool bg = switchOf(CookiesType::BG_SOUND);
  const bool effect = switchOf(CookiesType::EFFECT_SOUND);
  // No channel exists yet, so these calls in effect only set the two switches.
  toggleBgSound(bg);
  toggleEffectSound(effect);
}

SoundManager::~SoundManager() {
  --liveInstances;
  if (timersExist()) {
    auto& timers = TimerManager::getInstance();
    timers.remove(Fn::bind(this, &SoundManager::fadeInStep));
    timers.remove(Fn::bind(this, &SoundManager::fadeOutStep));
    // The key must be built exactly as in playMulSkillEffectSound; for the name "hit" both give
    // "mulSkill:hit".
    for (auto& [name, unused] : mulSkillNames_) timers.remove(platform::CallbackId::keyed(this, "mulSkill:" + name));
  }
}

std::string SoundManager::appPath(const std::string& url) const {
  auto p = platform::Files::instance().resolve(platform::Files::Root::App, url);
  return p ? p->string() : std::string();
}

void SoundManager::playBgSound(const std::string& name, int loops) {
  const std::string url = UrlManager::getUISoundUrl(name);
  auto sound = Sound::create(Sound::Kind::Music);
  _newBgSound = sound;
  _newBgLoops = loops;
  // The listeners are stored in the sound itself, so a strong pointer in them would form a cycle
  // and keep it alive. While it loads, pendingBg_ holds it.
  std::weak_ptr<Sound> weak = sound;
  auto done = [this, weak](bool ok) {
    if (auto s = weak.lock()) {
      pendingBg_.erase(s);
      onBgLoaded(s, ok);
    }
  };
  sound->addEventListener(Sound::COMPLETE, [done](platform::Event&) { done(true); });
  sound->addEventListener(Sound::IO_ERROR, [done](platform::Event&) { done(false); });
  // Inserted before load, so that a completion arriving during the call finds the entry to erase.
  pendingBg_.insert(sound);
  const std::string path = appPath(url);
  // When the app folder gives no path, the URL itself is loaded.
  sound->load(path.empty() ? url : path);
}

void SoundManager::onBgLoaded(const std::shared_ptr<Sound>&, bool ok) {
  if (!ok) {
    // A failed load fades out the current track without starting another.
    minBgSound();
    return;
  }
  if (_bgSoundChannel)
    startFadeOut(true);
  else
    switchBg();
}

void SoundManager::switchBg() {
  _bgSound = _newBgSound;
  if (!_bgSound) return;
  _bgSoundChannel = _bgSound->play(0, _newBgLoops, 0);
  if (!_bgSoundChannel) return;
  // The track starts silent. With the music switched off it keeps running at volume 0, so that
  // toggleBgSound(true) can make it heard at once.
  _bgSoundChannel->setVolume(0);
  if (_bgOpen) startFadeIn();
}

void SoundManager::closebgSound() {
  // The stopped channel stays in _bgSoundChannel, so the next track still goes through
  // startFadeOut.
  if (_bgSoundChannel) _bgSoundChannel->stop();
}

void SoundManager::minBgSound() {
  if (!_bgSoundChannel) return;
  startFadeOut(false);
}

void SoundManager::startFadeIn() {
  auto& timers = TimerManager::getInstance();
  // One fade at a time: a fade-in and a fade-out running together would hold the volume still for ever.
  timers.remove(Fn::bind(this, &SoundManager::fadeOutStep));
  switchAfterFade_ = false;
  timers.add(fadeStepMs, Fn::bind(this, &SoundManager::fadeInStep));
}

void SoundManager::startFadeOut(bool thenSwitch) {
  auto& timers = TimerManager::getInstance();
  timers.remove(Fn::bind(this, &SoundManager::fadeInStep));
  const bool running = timers.hasTimer(Fn::bind(this, &SoundManager::fadeOutStep));
  // A switch already waiting survives a later request that only fades out. If a new track has
  // loaded and another load then fails during the fade, the switch still happens.
  switchAfterFade_ = thenSwitch || (running && switchAfterFade_);
  timers.add(fadeStepMs, Fn::bind(this, &SoundManager::fadeOutStep));
}

void SoundManager::fadeInStep() {
  if (!_bgSoundChannel) {
    TimerManager::getInstance().remove(Fn::bind(this, &SoundManager::fadeInStep));
    return;
  }
  // One step is a fixed share of the full volume: with stepMaxVolume at 10, a fade from silence
  // takes ten steps.
  double v = _bgSoundChannel->volume() + _bgSoundVolume / stepMaxVolume;
  if (v >= _bgSoundVolume - kEpsilon) {
    v = _bgSoundVolume;
    TimerManager::getInstance().remove(Fn::bind(this, &SoundManager::fadeInStep));
  }
  _bgSoundChannel->setVolume(v);
}

void SoundManager::fadeOutStep() {
  if (!_bgSoundChannel) {
    TimerManager::getInstance().remove(Fn::bind(this, &SoundManager::fadeOutStep));
    return;
  }
  double v = _bgSoundChannel->volume() - _bgSoundVolume / stepMaxVolume;
  if (v > kEpsilon) {
    _bgSoundChannel->setVolume(v);
    return;
  }
  _bgSoundChannel->setVolume(0);
  TimerManager::getInstance().remove(Fn::bind(this, &SoundManager::fadeOutStep));
  closebgSound();
  const bool doSwitch = switchAfterFade_;
  // Reset before switchBg, so the waiting switch is carried out only once.
  switchAfterFade_ = false;
  if (doSwitch) switchBg();
}

void SoundManager::toggleBgSound(bool open) {
  _bgOpen = open;
  ParamEvent e(VOLUMNBG_EVENT, open);
  dispatchEvent(e);
  // A running fade-in would raise the volume again after the mute. A fade-out is left alone
  // because a track switch may depend on it.
  if (!open && timersExist()) TimerManager::getInstance().remove(Fn::bind(this, &SoundManager::fadeInStep));
  if (_bgSoundChannel) _bgSoundChannel->setVolume(open ? _bgSoundVolume : 0);
}

void SoundManager::toggleEffectSound(bool open) {
  _effectOpen = open;
  ParamEvent e(VOLUMNEFFECT_EVENT, open);
  dispatchEvent(e);
  // Muting leaves the sounds running; only the latest channel of each URL is reached.
  for (auto& [url, info] : _effectSoundDic)
    if (info.soundChannel) info.soundChannel->setVolume(open ? _effectSoundVolume : 0);
}

void SoundManager::playLoadedEffect(SoundInfo& info, int loops) {
  auto channel = info.sound->play(0, loops, _effectSoundVolume);
  if (!channel) return;  // no free channel
  channel->setVolume(_effectSoundVolume);
  // Replaces the earlier channel, so an older play of the same sound can no longer be stopped or
  // muted from here. When no channel is free, the earlier one stays recorded.
  info.soundChannel = channel;
}

void SoundManager::playEffectByUrl(const std::string& url, int loops) {
  auto it = _effectSoundDic.find(url);
  if (it != _effectSoundDic.end()) {
    // Still loading, or failed to load: nothing.
    if (it->second.type && it->second.sound) playLoadedEffect(it->second, loops);
    return;
  }
  // The empty entry marks the URL as requested, so further calls during loading do not start a
  // second load. It also stays after a failure, which means that URL is not tried again.
  _effectSoundDic[url];
  auto sound = Sound::create(Sound::Kind::Effect);
  std::weak_ptr<Sound> weak = sound;
  sound->addEventListener(Sound::COMPLETE, [this, weak, url, loops](platform::Event&) {
    auto s = weak.lock();
    // The local pointer keeps the sound alive while its pendingEffects_ entry is erased, until the
    // cache takes it over.
    if (!s) return;
    pendingEffects_.erase(url);
    SoundInfo& info = _effectSoundDic[url];
    info.sound = s;
    info.id = url;
    info.url = url;
    info.type = true;
    playLoadedEffect(info, loops);
  });
  sound->addEventListener(Sound::IO_ERROR, [this, url](platform::Event&) { pendingEffects_.erase(url); });
  pendingEffects_[url] = sound;
  const std::string path = appPath(url);
  sound->load(path.empty() ? url : path);
}

void SoundManager::playUIEffectSound(const std::string& name, int loops) {
  // Interface sounds restart rather than overlap, and the old play stops even when effects are
  // switched off. Skill sounds have no such stop.
  stopUIEffectSound(name);
  if (_effectOpen) playEffectByUrl(UrlManager::getUISoundUrl(name), loops);
}

void SoundManager::stopUIEffectSound(const std::string& name) {
  auto it = _effectSoundDic.find(UrlManager::getUISoundUrl(name));
  if (it != _effectSoundDic.end() && it->second.soundChannel) it->second.soundChannel->stop();
}

void SoundManager::playSkillEffectSound(const std::string& name, int loops) {
  // The name "0" plays nothing.
  if (_effectOpen && name != "0") playEffectByUrl(UrlManager::getSkillSoundUrl(name), loops);
}

void SoundManager::playMulSkillEffectSound(const std::string& name, int times) {
  if (!_effectOpen || name == "0" || times < 1) return;
  // A single play needs no timer and starts at once.
  if (times == 1) {
    playSkillEffectSound(name);
    return;
  }
  // One task per sound name, so that two different struck sounds run side by side.
  mulSkillNames_[name] = true;
  TimerManager::getInstance().add(
      mulSkillStepMs, Fn::keyed(this, "mulSkill:" + name, [this, name] { playSkillEffectSound(name); }), times);
}

std::string SoundManager::currentBgUrl() const { return _bgSound ? _bgSound->url() : std::string(); }

// Null means the URL was never requested. A non-null entry may still be loading or have failed, so
// check its type before using the sound.
const SoundInfo* SoundManager::effectInfo(const std::string& url) const {
  auto it = _effectSoundDic.find(url);
  return it == _effectSoundDic.end() ? nullptr : &it->second;
}

}  // namespace game
