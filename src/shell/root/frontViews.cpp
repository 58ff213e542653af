#include "shell/root/frontViews.h"

#include <algorithm>
#include <cctype>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/io/NetworkInfo.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"

namespace game {

namespace {

constexpr double kWidth = GameConfig::GAME_WIDTH;
constexpr double kHeight = GameConfig::GAME_HEIGHT;
constexpr double kHalfWidth = kWidth / 2 + frontViews::OVERHANG;  // 560

const char* const kFrameKey = "frontViews.frame";
const char* const kNetKey = "frontViews.network";

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::shared_ptr<platform::DisplayObject> picture(const char* name, double w, double h) {
  if (auto t = Assets::getTexture(name)) {
    auto img = std::make_shared<platform::Image>(t);
    img->setSmoothing(false);
    if (w > 0) img->setWidth(w);
    if (h > 0) img->setHeight(h);
    return img;
  }
  platform::log::warn("curtain picture '{}' is missing; a plain one stands in", name);
  return std::make_shared<platform::Quad>(w > 0 ? w : 100, h > 0 ? h : 100, 0x101010);
}

std::shared_ptr<platform::DisplayObject> plainLoadBox(const std::string& text) {
  auto box = std::make_shared<platform::Sprite>();
  auto back = std::make_shared<platform::Quad>(150, 150, 0x000000);
  back->setAlpha(0.7);
  box->addChild(back);
  platform::TextFormat f;
  f.size = 18;
  f.color = 0xFFFFFF;
  f.hAlign = platform::HAlign::Center;
  f.vAlign = platform::VAlign::Center;
  auto label = std::make_shared<platform::TextField>(150, 31, text, f);
  label->setY(90);
  box->addChild(label);
  return box;
}

}  // namespace

void frontViews::evaluateNetwork() {
  auto& device = platform::device::Device::getInstance();
  const std::string maker = device.manufacturer();
  // A desktop (Windows, or any system that is neither Android nor iOS) counts as online with any interface.
  const bool desktop = maker.find("Windows") != std::string::npos ||
                       (maker.find("Android") == std::string::npos && maker.find("iOS") == std::string::npos);
  bool on = false;
  for (const auto& i : platform::NetworkInfo::instance().interfaces()) {
    const std::string name = lower(i.name);
    if (desktop || (i.active && (name == "wifi" || name == "mobile"))) {
      on = true;
      break;
    }
  }
  GameConfig::isActived = on;
}

frontViews::frontViews() {
  if (GameConfig::isIos) {
    GameConfig::isActived = true;
  } else {
    evaluateNetwork();
    platform::NetworkInfo::instance().addEventListener(
        platform::NetworkInfo::NETWORK_CHANGE,
        platform::Listener::keyed(this, kNetKey, [this](platform::Event& e) { onNetworkChange(e); }));
    watching_ = true;
  }
  if (GameConfig::isActived) {
    waitBox_ = createLoadBox ? createLoadBox("连接中") : plainLoadBox("连接中");
    if (waitBox_) {
      waitBox_->setPosition((kWidth - 150) / 2, (kHeight - 150) / 2);
      waitBox_->setVisible(false);
      addChild(waitBox_);
    }
    init();
  }
}

frontViews::~frontViews() {
  *alive_ = false;
  if (watching_ && platform::Singleton<platform::NetworkInfo>::exists())
    platform::NetworkInfo::instance().removeEventListener(platform::NetworkInfo::NETWORK_CHANGE,
                                                          platform::CallbackId::keyed(this, kNetKey));
}

void frontViews::onNetworkChange(platform::Event&) { evaluateNetwork(); }

void frontViews::init() { SoundManager::getInstance().playBgSound(SoundEffectKey::MAINBG); }

// Curtain

void frontViews::buildCurtain() {
  if (left_) return;
  mask_ = std::make_shared<platform::Quad>(kWidth, kHeight, 0x000000);
  mask_->setAlpha(0);
  left_ = picture("maskleft", kHalfWidth, kHeight);
  right_ = picture("maskright", kHalfWidth, kHeight);
  baby_ = picture("baby", 0, 0);
  baby_->setPosition((kWidth - baby_->width()) * 0.5, (kHeight - baby_->height()) * 0.5);
}

void frontViews::fadeIn() {
  direction_ = Direction::Closing;
  startTime_ = platform::App::instance().now();
  start();
}

void frontViews::fadeOut() {
  direction_ = Direction::Opening;
  startTime_ = platform::App::instance().now();
  if (baby_) baby_->setVisible(false);
}

void frontViews::start() {
  buildCurtain();
  for (const auto& part : {left_, right_, baby_, std::static_pointer_cast<platform::DisplayObject>(mask_)})
    addChild(part);
  place(direction_ == Direction::Closing ? 0 : 1);
  hookFrames(true);
  transiting_ = true;
  baby_->setVisible(false);
}

void frontViews::stop() {
  for (const auto& part : {baby_, left_, right_})
    if (part) part->removeFromParent();
  hookFrames(false);
  transiting_ = false;
  complete_ = nullptr;
}

void frontViews::removeMask() {
  if (mask_ && mask_->parent() == this) mask_->removeFromParent();
}

void frontViews::place(double p) {
  const double d = p * kHalfWidth;
  if (left_) left_->setX(d - kHalfWidth);
  if (right_) right_->setX(kWidth - d);
}

void frontViews::hookFrames(bool on) {
  if (on == framesOn_) return;
  framesOn_ = on;
  if (on) {
    addEventListener(platform::DisplayEvents::ENTER_FRAME,
                     platform::Listener::keyed(this, kFrameKey, [this](platform::Event&) { onFrame(); }));
  } else {
    removeEventListener(platform::DisplayEvents::ENTER_FRAME, platform::CallbackId::keyed(this, kFrameKey));
  }
}

void frontViews::onFrame() {
  const int64_t elapsed = platform::App::instance().now() - startTime_;
  if (elapsed <= 0) return;
  if (direction_ == Direction::Closing) {
    if (!transiting_ && complete_) {
      auto f = std::move(complete_);
      complete_ = nullptr;
      f();
      return;
    }
    double p = 1;
    if (elapsed < CURTAIN_MS) {
      p = static_cast<double>(elapsed) / CURTAIN_MS;
    } else {
      baby_->setVisible(true);
      transiting_ = false;
    }
    place(p);
    return;
  }
  if (elapsed >= CURTAIN_MS) {
    transiting_ = false;
    stop();
    return;
  }
  place(1 - static_cast<double>(elapsed) / CURTAIN_MS);
}

bool frontViews::maskOn() const { return mask_ && mask_->parent() == this; }

// Wait indicator

void frontViews::setLoadMcstate(bool show) {
  if (!waitBox_) return;
  auto& timers = platform::App::instance().timers();
  if (!show) {
    waitBox_->setVisible(false);
    return;
  }
  waitBox_->setVisible(true);
  std::weak_ptr<bool> alive = alive_;
  // Every armed timer hides the box; the newest one is remembered and cancelled by whichever fires.
  hideTimer_ = timers.setTimeout(
      [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        platform::App::instance().timers().clear(hideTimer_);
        waitBox_->setVisible(false);
      },
      WAIT_HIDE_MS);
}

bool frontViews::waitVisible() const { return waitBox_ && waitBox_->visible(); }

// Debug list

void frontViews::showTest(bool on) {
  if (!on) {
    if (debugBox_) {
      debugBox_->removeFromParent(true);
      debugBox_.reset();
      debugText_.reset();
    }
    return;
  }
  if (debugBox_) {
    addChild(debugBox_);
    return;
  }
  debugBox_ = std::make_shared<platform::Sprite>();
  debugBox_->setPosition(0, 100);
  debugBox_->setTouchable(false);
  platform::TextFormat f;
  f.size = 14;
  f.color = 0xFFFFFF;
  debugText_ = std::make_shared<platform::TextField>(300, 30, "", f);
  debugBox_->addChild(debugText_);
  addChild(debugBox_);
}

void frontViews::showMsg(const std::string& text) {
  if (!debugBox_ || text.empty()) return;
  pendingLine_ = text;
  std::weak_ptr<bool> alive = alive_;
  platform::App::instance().timers().setTimeout(
      [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (debugText_) debugText_->setText(pendingLine_);
      },
      DEBUG_REFRESH_MS);
}

std::string frontViews::debugLine() const { return debugText_ ? debugText_->text() : std::string(); }

}  // namespace game
