#include "uikit/icons/EffectObject.h"

#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "shell/resources/Assets.h"
#include "shell/resources/ResAssetManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

// How many live effects show each sheet: the sheet is unloaded when the last of them goes.
struct SheetUsers {
  std::map<std::string, int> count;
  // Callbacks of loads still under way, per effect.
  std::map<const EffectObject*, std::vector<std::function<void()>>> pending;
  // Effects waiting for a sheet that is being loaded: one load per sheet, however many effects ask.
  struct Waiter {
    EffectObject* effect;
    std::weak_ptr<bool> alive;
  };
  std::map<std::string, std::vector<Waiter>> inFlight;
};
SheetUsers& users() { return platform::Singleton<SheetUsers>::getInstance(); }

std::string trimmed(const std::string& file) {
  std::string name = file;
  if (auto at = name.find(".atf"); at != std::string::npos) {
    name.erase(at, 4);
  } else if (auto png = name.find(".png"); png != std::string::npos) {
    name.erase(png, 4);
  }
  return name;
}

platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}

}  // namespace

EffectObject::EffectObject(const std::string& atlasName, std::optional<std::string> subTexturePrefix)
    : _atlasName(atlasName),
      _trimatlasName(trimmed(atlasName)),
      _xmlName(trimmed(atlasName) + ".xml"),
      _subTexturePrefix(std::move(subTexturePrefix)) {
  setTouchable(false);
  ++users().count[_trimatlasName];
}

EffectObject::~EffectObject() {
  if (!_disposed) {
    *_alive = false;
    if (platform::Singleton<SheetUsers>::exists()) {
      auto& u = users();
      u.pending.erase(this);
      if (auto it = u.count.find(_trimatlasName); it != u.count.end() && --it->second <= 0) u.count.erase(it);
    }
    if (_mc)
      if (auto* j = juggler()) j->remove(_mc.get());
  }
}

int EffectObject::usersOf(const std::string& atlasName) {
  if (!platform::Singleton<SheetUsers>::exists()) return 0;
  auto& c = users().count;
  auto it = c.find(trimmed(atlasName));
  return it == c.end() ? 0 : it->second;
}

void EffectObject::play() {
  if (_disposed) return;
  _wantPlay = true;
  if (_isLoaded) {
    buildAndStart();
    return;
  }
  load([this] {
    if (_wantPlay) buildAndStart();
  });
}

void EffectObject::load(std::function<void()> then) {
  auto& u = users();
  u.pending[this].push_back(std::move(then));
  if (_loading) return;
  _loading = true;
  auto& waiters = u.inFlight[_trimatlasName];
  const bool first = waiters.empty();
  waiters.push_back({this, _alive});
  // A second effect of a sheet that is loading waits for that load instead of finding it half done.
  if (!first) return;
  const std::string sheet = _trimatlasName;
  // A sheet already held goes straight to its frames, as the queue would have completed at once; each pound of a
  // fight plays a new effect of the same sheet.
  if (sheetHeld()) {
    sheetLoaded(sheet);
    return;
  }
  Assets::enqueue(
      {}, [sheet](const std::any&) { sheetLoaded(sheet); }, {}, _isrefresh,
      {Assets::getResFile(std::string(PATH) + _atlasName), Assets::getResFile(std::string(PATH) + _xmlName)});
}

bool EffectObject::sheetHeld() const {
  if (_isrefresh || !Assets::getTextureAtlas(_trimatlasName)) return false;
  // The queue's own marks: it skips a file whose mark is set.
  auto picture = ResAssetManager::markKey(_atlasName);
  auto xml = ResAssetManager::markKey(_xmlName);
  return picture && xml && Assets::hasRes(*picture) && Assets::hasRes(*xml);
}

void EffectObject::sheetLoaded(const std::string& sheet) {
  if (!platform::Singleton<SheetUsers>::exists()) return;
  auto& u = users();
  auto it = u.inFlight.find(sheet);
  if (it == u.inFlight.end()) return;
  auto waiters = std::move(it->second);
  u.inFlight.erase(it);
  for (auto& w : waiters) {
    // An effect disposed while its sheet was loading stays as it was left.
    auto alive = w.alive.lock();
    if (alive && *alive) w.effect->onLoaded();
  }
}

void EffectObject::onLoaded() {
  _loading = false;
  _isLoaded = true;
  auto& u = users();
  auto callbacks = std::move(u.pending[this]);
  u.pending.erase(this);
  for (auto& cb : callbacks)
    if (cb) cb();
}

void EffectObject::buildAndStart() {
  if (_disposed) return;
  if (!_mc) {
    _mc = ComponentsFactory::createMC(_trimatlasName, _subTexturePrefix.value_or(""), _fps);
    if (!_mc) {
      platform::log::debug("effect {}: no frames found", _trimatlasName);
      auto cb = std::move(_completeCallback);
      _completeCallback = nullptr;
      if (cb) cb();
      return;
    }
    _mc->addEventListener(platform::DisplayEvents::COMPLETE,
                          platform::Listener::bind(this, &EffectObject::onClipComplete));
    _mc->setLoop(_isLoop);
    _mc->setScaleX(_scaleMCX);
    _mc->setScaleY(_scaleMCY);
  }
  _mc->setFps(_fps);
  syncBlankFrames();
  _mc->play();
  addChild(_mc);
  platform::Juggler::main().add(_mc);
}

void EffectObject::syncBlankFrames() {
  if (!_mc) return;
  // The pause between passes is the interval, however often the clip is replayed.
  while (_blankFrames > _interval && _mc->numFrames() > 1) {
    _mc->removeFrameAt(_mc->numFrames() - 1);
    --_blankFrames;
  }
  if (_blankFrames < _interval && !_blank) _blank = platform::Texture::fromColor(1, 1, 0x000000, 0.f, "blank");
  while (_blankFrames < _interval) {
    _mc->addFrame(_blank);
    ++_blankFrames;
  }
}

void EffectObject::onClipComplete(platform::Event&) {
  if (_isLoop) return;
  --_loopTimes;
  if (_loopTimes == 0) {
    stop();
    auto cb = std::move(_completeCallback);
    _completeCallback = nullptr;
    if (cb) cb();
  } else if (_loopTimes > 0 && _mc) {
    // More passes to go: the clip starts over.
    _mc->setCurrentFrame(0);
    _mc->play();
  }
}

void EffectObject::stop() {
  _wantPlay = false;
  if (!_mc) return;
  if (auto* j = juggler()) j->remove(_mc.get());
  _mc->stop();
  _mc->removeFromParent(false);
}

void EffectObject::reset() {
  if (_mc) _mc->setCurrentFrame(0);
}

void EffectObject::loadMC(std::function<void()> callback) {
  if (_isLoaded || _disposed) return;
  load(std::move(callback));
}

void EffectObject::fps(double fps) {
  _fps = fps;
  if (_mc) _mc->setFps(fps);
}

void EffectObject::interval(int frames) {
  _interval = frames < 0 ? 0 : frames;
  syncBlankFrames();
}

void EffectObject::setEffectScale(double scale) { _scaleMCX = _scaleMCY = scale; }

void EffectObject::setLoopTimes(int n) {
  _loopTimes = n;
  _isLoop = n == 0;
}

bool EffectObject::isPlaying() const { return _mc && _mc->parent() == this && _mc->isPlaying(); }

void EffectObject::dispose() {
  if (_disposed) return;
  _disposed = true;
  *_alive = false;
  _wantPlay = false;
  _completeCallback = nullptr;
  if (_mc) {
    _mc->removeEventListener(platform::DisplayEvents::COMPLETE,
                             platform::Listener::bind(this, &EffectObject::onClipComplete));
    if (auto* j = juggler()) j->remove(_mc.get());
    _mc->removeFromParent(true);
    _mc.reset();
  }
  if (_blank) {
    _blank->dispose();
    _blank.reset();
  }
  auto& u = users();
  u.pending.erase(this);
  auto it = u.count.find(_trimatlasName);
  const bool last = it == u.count.end() || --it->second <= 0;
  if (it != u.count.end() && it->second <= 0) u.count.erase(it);
  // Another live effect may still show this sheet; only the last one unloads it.
  if (last) Assets::removeTextureAtlas(_trimatlasName, true);
  FixedSizeSprite::dispose();
}

}  // namespace game
