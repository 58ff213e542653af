/*
 * Runs a two-leaf curtain, a timed wait box and developer read-outs as children of one sprite.
 * fadeIn() builds the curtain on first use, adds its parts and hooks onFrame(), which turns the
 * time since startTime_ into a leaf position through place(). The closed curtain keeps its frame
 * hook until fadeOut() has played and stop() removes it, so a completion function can still run.
 * Listeners on the network, stage and runtime objects are keyed by this and a name so that they
 * can be taken off again, while timer callbacks check alive_ before they touch the object.
 */
#include "shell/root/frontViews.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/display/TouchEvent.h"
#include "platform/io/NetworkInfo.h"
#include "platform/render/TextureData.h"
#include "shell/ShellHooks.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/root/Game.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"

namespace game {

namespace {

constexpr double kWidth = GameConfig::GAME_WIDTH;
constexpr double kHeight = GameConfig::GAME_HEIGHT;
// Each leaf is half the stage plus the overhang, 480 + 80, so the closed leaves overlap by 160 in
// the middle and leave no gap.
constexpr double kHalfWidth = kWidth / 2 + frontViews::OVERHANG;  // 560

const char* const kFrameKey = "frontViews.frame";
const char* const kNetKey = "frontViews.network";
const char* const kMemoryKey = "frontViews.memory";
const char* const kStageTouchKey = "frontViews.stageTouch";

// The cast to unsigned char is required: std::tolower is undefined for a negative char, which
// bytes above 127 can be.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A width or height of 0 keeps the texture's own size, or becomes 100 when the texture is missing.
// The result is never null, so buildCurtain() uses it unchecked.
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

// The 150 by 150 size has to agree with the constructor, which centres the wait box by that
// figure.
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

// Two decimals: a figure that fits the row and reads at a glance.
std::string mebibytes(size_t bytes) {
  // to_chars writes no terminating zero, so the string is cut at r.ptr. 1572864 bytes give "1.50",
  // and even the largest 64-bit size needs far fewer than 64 characters.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(bytes) / 1048576.0, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

}  // namespace

// Recomputes the flag from scratch: it falls back to false when no interface qualifies. Names are
// compared in lower case, so on a phone an active "WIFI" counts, while an inactive one or one with
// another name does not.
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
  // iOS is taken as online without a check and gets no network listener, so watching_ stays false
  // and the destructor has nothing to remove.
  if (GameConfig::isIos) {
    GameConfig::isActived = true;
  } else {
    evaluateNetwork();
    platform::NetworkInfo::instance().addEventListener(
        platform::NetworkInfo::NETWORK_CHANGE,
        platform::Listener::keyed(this, kNetKey, [this](platform::Event& e) { onNetworkChange(e); }));
    watching_ = true;
  }
  // Decided once, at construction. A network that comes up later changes the flag through
  // onNetworkChange(), but neither builds the wait box nor runs init().
  if (GameConfig::isActived) {
    waitBox_ = createLoadBox ? createLoadBox("连接中") : plainLoadBox("连接中");
    // The hook may return null. The box is then absent, and setLoadMcstate() and waitVisible()
    // both allow for that.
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
  // The frame, touch and network callbacks capture this, so they must be off their longer-lived
  // owners before the members go. The stage is held weakly and may already be gone, and the
  // exists() test keeps this destructor from creating the network singleton anew.
  watchTextureMemory(false);
  if (auto stage = touchStage_.lock())
    stage->removeEventListener(platform::TouchEvent::TOUCH, platform::CallbackId::keyed(this, kStageTouchKey));
  if (watching_ && platform::Singleton<platform::NetworkInfo>::exists())
    platform::NetworkInfo::instance().removeEventListener(platform::NetworkInfo::NETWORK_CHANGE,
                                                          platform::CallbackId::keyed(this, kNetKey));
}

void frontViews::onNetworkChange(platform::Event&) { evaluateNetwork(); }

void frontViews::init() {
  SoundManager::getInstance().playBgSound(SoundEffectKey::MAINBG);
  if (GameConfig::isWindow && GameConfig::testMode) addDeveloperButtons();
}

// Curtain

void frontViews::buildCurtain() {
  // The parts are made once and reused by later runs; left_ stands for the whole set.
  if (left_) return;
  mask_ = std::make_shared<platform::Quad>(kWidth, kHeight, 0x000000);
  mask_->setAlpha(0);
  left_ = picture("maskleft", kHalfWidth, kHeight);
  right_ = picture("maskright", kHalfWidth, kHeight);
  baby_ = picture("baby", 0, 0);
  baby_->setPosition((kWidth - baby_->width()) * 0.5, (kHeight - baby_->height()) * 0.5);
}

// Sets direction and start time before start(), because start() places the leaves according to
// direction_.
void frontViews::fadeIn() {
  direction_ = Direction::Closing;
  startTime_ = platform::App::instance().now();
  start();
}

void frontViews::fadeOut() {
  if (complete_) {
    platform::log::debug("curtain kept closing: a screen waits to be shown behind it");
    return;
  }
  // Opening relies on the frame hook that start() left in place, so it needs an earlier fadeIn().
  // Only the direction and the clock change here, and the centre picture goes at once instead of
  // moving with the leaves.
  direction_ = Direction::Opening;
  startTime_ = platform::App::instance().now();
  if (baby_) baby_->setVisible(false);
}

void frontViews::start() {
  buildCurtain();
  // The cast gives the mask the same pointer type as the other parts, which the braced list needs.
  // The mask is added last, after both leaves and the picture.
  for (const auto& part : {left_, right_, baby_, std::static_pointer_cast<platform::DisplayObject>(mask_)})
    addChild(part);
  place(direction_ == Direction::Closing ? 0 : 1);
  hookFrames(true);
  transiting_ = true;
  // The centre picture stays hidden while the leaves move; onFrame() shows it when they meet.
  baby_->setVisible(false);
}

// Clears the curtain except for the mask, which stays a child until removeMask() is called. A
// completion function still waiting is dropped without being run.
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

// Progress runs from 0 (open) to 1 (closed). At 0 the leaves sit just outside the stage, at x -560
// and 960; at 0.5 they are at -280 and 680; at 1 they are at 0 and 400.
void frontViews::place(double p) {
  const double d = p * kHalfWidth;
  if (left_) left_->setX(d - kHalfWidth);
  if (right_) right_->setX(kWidth - d);
}

void frontViews::hookFrames(bool on) {
  // Repeated calls with the same state do nothing, so a second fadeIn() during a run does not add
  // a second frame listener.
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
  // A frame in the same millisecond as the start, or a clock that stepped back, leaves the leaves
  // where they are.
  if (elapsed <= 0) return;
  if (direction_ == Direction::Closing) {
    // transiting_ was cleared on an earlier frame, so the leaves have already been placed fully
    // closed before the function runs and changes what is behind them.
    if (!transiting_ && complete_) {
      // Moved out before the call: with complete_ empty, the function may itself call fadeOut(),
      // which would otherwise be refused, or set a new completion function that is not wiped
      // afterwards.
      auto f = std::move(complete_);
      complete_ = nullptr;
      f();
      return;
    }
    double p = 1;
    if (elapsed < CURTAIN_MS) {
      // After 100 of the 250 ms p is 0.4, which puts the leaves at x -336 and 736. From 250 ms on
      // p stays 1, however late the frame arrives.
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
  // The closing sum in reverse: 100 ms into the opening the progress is 0.6.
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
        // The timer can outlive the object. The token is tested first, because reading hideTimer_
        // or waitBox_ through a destroyed this would be undefined.
        if (auto a = alive.lock(); !a || !*a) return;
        platform::App::instance().timers().clear(hideTimer_);
        waitBox_->setVisible(false);
      },
      WAIT_HIDE_MS);
}

bool frontViews::waitVisible() const { return waitBox_ && waitBox_->visible(); }

// Debug list

void frontViews::showTest(bool on) {
  // Closing drops the list and the waiting text, so a showMsg() timer that is still armed finds no
  // list and does nothing.
  if (!on) {
    if (debugBox_) {
      debugBox_->removeFromParent(true);
      debugBox_.reset();
      debugList_.reset();
      pending_.clear();
    }
    watchTextureMemory(false);
    return;
  }
  // Opening an open list only adds the box again and keeps its rows; the memory watch is still
  // running from the first time.
  if (debugBox_) {
    addChild(debugBox_);
    return;
  }
  debugBox_ = std::make_shared<platform::Sprite>();
  debugBox_->setPosition(0, DEBUG_Y);
  debugBox_->setTouchable(false);
  debugList_ = std::make_shared<platform::List>();
  auto layout = std::make_shared<platform::VerticalLayout>();
  layout->setGap(5);
  debugList_->setLayout(layout);
  debugList_->setIsSelectable(false);
  debugList_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  // The developer tools' row; without them the list's plain cell.
  if (createDebugCell) debugList_->setItemRendererFactory(createDebugCell);
  debugList_->setDataProvider(std::make_shared<platform::ListCollection>());
  debugList_->setSize(300, 320);
  debugBox_->addChild(debugList_);
  addChild(debugBox_);
  watchTextureMemory(true);
}

void frontViews::showMsg(const std::string& text) {
  if (!debugList_ || text.empty()) return;
  // Holds one message, the newest. Two texts within the 500 ms arm two timers, but both show the
  // second text, since the callback reads pending_ when it fires.
  pending_ = {platform::DataItem(text)};
  std::weak_ptr<bool> alive = alive_;
  platform::App::instance().timers().setTimeout(
      [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (debugList_) debugList_->setDataProvider(std::make_shared<platform::ListCollection>(pending_));
      },
      DEBUG_REFRESH_MS);
}

std::string frontViews::debugLine() const {
  if (!debugList_ || !debugList_->dataProvider() || debugList_->dataProvider()->length() == 0) return {};
  return debugList_->dataProvider()->getItemAt(0).toText();
}

// Texture memory notices: the registry is polled on the runtime's frame, which keeps running in the background.
void frontViews::watchTextureMemory(bool on) {
  if (on == memoryWatch_ || !platform::App::exists()) return;
  memoryWatch_ = on;
  auto& runtime = platform::App::instance().runtime();
  if (on) {
    // The starting total is taken before the listener goes on, so textures already loaded are not
    // announced as an addition.
    textureBytes_ = platform::TextureRegistry::totalBytes();
    runtime.addEventListener(
        platform::App::ENTER_FRAME,
        platform::Listener::keyed(this, kMemoryKey, [this](platform::Event& e) { onRuntimeFrame(e); }));
  } else {
    runtime.removeEventListener(platform::App::ENTER_FRAME, platform::CallbackId::keyed(this, kMemoryKey));
  }
}

void frontViews::onRuntimeFrame(platform::Event&) {
  const size_t now = platform::TextureRegistry::totalBytes();
  // Totals are compared once per frame, so a load and a release of equal size between two frames
  // give no notice.
  if (now == textureBytes_) return;
  const bool added = now > textureBytes_;
  textureBytes_ = now;
  // The figure is the new total, not the difference: going from 1 MiB to 2 MiB prints "ADD SIZE:
  // 2.00*".
  showMsg((added ? "ADD SIZE: " : "DEc SIZE: ") + mebibytes(now) + "*");
}

// Developer buttons

void frontViews::addDeveloperButtons() {
  for (int i = 0; i < 2; ++i) {
    devButtons_[i] = std::make_shared<platform::Quad>(90, 30, 0x808080);
    devButtons_[i]->setPosition(0, i * 50);
    devButtons_[i]->addEventListener(platform::TouchEvent::TOUCH,
                                     platform::Listener::bind(this, &frontViews::onDevButtonTouch));
    addChild(devButtons_[i]);
  }
  // Without a running game on a stage the two buttons still work; only the touch read-out is left
  // out.
  if (!Global::currentGame || !Global::currentGame->stage()) return;
  platform::TextFormat f;
  f.size = 10;
  f.color = 0xFFFFFF;
  f.hAlign = platform::HAlign::Center;
  touchReadout_ = std::make_shared<platform::TextField>(90, 25, "", f);
  touchReadout_->setPosition(0, 60);
  // The read-out lies over the second button, which spans y 50 to 80, so it must not take that
  // button's touches.
  touchReadout_->setTouchable(false);
  addChild(touchReadout_);
  auto stage = std::static_pointer_cast<platform::Stage>(Global::currentGame->stage()->shared_from_this());
  // Kept weakly so that this layer does not prolong the stage's life; the destructor uses it to
  // find the listener's owner.
  touchStage_ = stage;
  stage->addEventListener(
      platform::TouchEvent::TOUCH,
      platform::Listener::keyed(this, kStageTouchKey, [this](platform::Event& e) { onStageTouch(e); }));
}

void frontViews::onDevButtonTouch(platform::Event& e) {
  // The cast holds because this handler is registered for TOUCH events only. Both buttons share it
  // and act when a touch ends on them, the first button being tested first.
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (devButtons_[0] && te.getTouch(devButtons_[0].get(), platform::TouchPhase::Ended)) {
    CtrlRegistry::open("TestToolCtrl");
  } else if (devButtons_[1] && te.getTouch(devButtons_[1].get(), platform::TouchPhase::Ended)) {
    ScreenManager::getInstance().gotoMainScene();
  }
}

void frontViews::onStageTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  const platform::Touch* t = te.getTouch(nullptr, platform::TouchPhase::Began);
  if (!t || !touchReadout_) return;
  auto fmt = [](double v) {
    char buf[64];
    // Without a precision to_chars gives the shortest text that reads back as the same number, so
    // 12.5 prints as "12.5".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  };
  touchReadout_->setText("x=" + fmt(t->globalX) + ",y=" + fmt(t->globalY) +
                         ",len=" + std::to_string(te.touches().size()));
}

}  // namespace game
