/*
 * Draws one cell of the town's top bar and keeps its marks up to date. The list hands it a
 * TopBarEntry; commitData builds the button from that entry, places the badge and starts or stops
 * the glow. Between commits, two bus events lead to refreshDot, which picks the red dot's rule by
 * the entry's class name. The feature states come from TownHooks, and a hook that is not set
 * counts as a fixed fallback.
 */
#include "town/MainHandleListItem.h"

#include <cmath>

#include "platform/controls/LayoutCheck.h"
#include "platform/core/Singleton.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/utils/Pub.h"
#include "town/TownHooks.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
// The count badge sits on its button's top right corner, at seven tenths of its picture: over the button's
// corner rather than over its label.
constexpr double BADGE_SCALE = 0.7;
constexpr double BADGE_SIZE = 41 * BADGE_SCALE;
const char* const kIconState = "update_icon_state";
const char* const kPlayerData = "update_playerdata";

template <class F>
auto ask(const F& hook, decltype(hook()) fallback) {
  return hook ? hook() : fallback;
}
}  // namespace

namespace topbar {

// Zero or negative once the end has passed. An unset limitEndTime counts as 0, which gives a
// negative result, so callers testing for more than 0 treat the offer as over.
double timeLeft() {
  auto& h = TownHooks::instance();
  return ask(h.limitEndTime, 0.0) - std::floor(Pub::getServerTime());
}

// One claimable gift is enough. The number gift also needs stock left, the timed gift needs time
// left, and the daily achievements count on days 1 to 7.
bool activityDot() {
  auto& h = TownHooks::instance();
  const int32_t day = ask(h.ishappen, 0);
  return (ask(h.numGiftCanGet, false) && ask(h.limitSurplus, 0) > 0) ||
         (ask(h.timeGiftCanGet, false) && timeLeft() > 0) || (day >= 1 && day <= 7 && ask(h.dayAchieveFinsh, 0) > 0) ||
         ask(h.colorfulCanGet, false);
}

}  // namespace topbar

// The virtual call runs this class's own initialize(), as a constructor does not reach overrides
// of derived classes. built_ makes a later call harmless, so the marks are not created twice.
MainHandleListItem::MainHandleListItem() {
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(kIconState, Listener::bind(this, &MainHandleListItem::onIconState));
  bus.addEventListener(kPlayerData, Listener::bind(this, &MainHandleListItem::onPlayerData));
  listening_ = true;
  initialize();
}

MainHandleListItem::~MainHandleListItem() {
  if (listening_ && platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(kIconState, Listener::bind(this, &MainHandleListItem::onIconState));
    bus.removeEventListener(kPlayerData, Listener::bind(this, &MainHandleListItem::onPlayerData));
  }
}

void MainHandleListItem::initialize() {
  if (built_) return;
  built_ = true;
  badge_ = std::make_shared<platform::Sprite>();
  auto pic = std::make_shared<platform::Image>(Assets::getTexture("main_mail_tishi"));
  if (pic->texture()) pic->readjustSize();
  badge_->addChild(pic);
  badge_->setScale(BADGE_SCALE);
  badge_->setTouchable(false);
  badge_->setVisible(false);
  addChild(badge_);
  countLabel_ = std::make_shared<MyLabel>("", 41, 0xFFFFFF, "center", 41, 20, false, "middle");
  countLabel_->setScale(BADGE_SCALE);
  countLabel_->setVisible(false);
  addChild(countLabel_);
  // A first place for an unsized cell; commitData moves the badge once the entry's width is known.
  placeBadge(DEFAULT_SIZE);
  effect_ = std::make_shared<EffectObject>("E_jiemian.png");
  effect_->setBlendMode(platform::BlendMode::Add);
  effect_->setEffectScale(2);
  effect_->setPosition(-20, -20);
  effect_->setLoopTimes(0);
  effect_->setTouchable(false);
  addChild(effect_);
  redDot_ = std::make_shared<platform::Image>(Assets::getTexture("red_Icon"));
  if (redDot_->texture()) redDot_->readjustSize();
  redDot_->setTouchable(false);
  redDot_->setVisible(false);
  addChild(redDot_);
  // The badge, its count, the glow and the red dot sit over the button's edges (and its neighbour's gap) by design.
  for (platform::DisplayObject* mark :
       {static_cast<platform::DisplayObject*>(badge_.get()), static_cast<platform::DisplayObject*>(countLabel_.get()),
        static_cast<platform::DisplayObject*>(effect_.get()), static_cast<platform::DisplayObject*>(redDot_.get())})
    platform::LayoutCheck::markDecoration(*mark);
}

void MainHandleListItem::placeBadge(double buttonWidth) {
  // For a 110 wide button x is 110 - 28.7 + 6 = 87.3, so the badge ends at 116, 6 past the
  // button's right edge.
  const double x = buttonWidth - BADGE_SIZE + 6, y = -8;
  badge_->setPosition(x, y);
  countLabel_->setPosition(x, y);
}

// Goes through commitData, so a new count also rebuilds the button. A count of 0 or less hides the
// badge and stops the glow.
void MainHandleListItem::updateTipsValue(int value) {
  count_ = value;
  glow_ = value > 0;
  commitData();
}

void MainHandleListItem::commitData() {
  auto e = entry();
  if (!e) return;
  const double w = e->w > 0 ? e->w : DEFAULT_SIZE;
  const double h = e->h > 0 ? e->h : DEFAULT_SIZE;
  setXlWidth(w);
  setXlHeight(h);
  placeBadge(w);
  // The pictures are given when a button is created, so a commit replaces the old button instead
  // of changing it.
  if (button_) {
    button_->removeFromParent();
    button_->dispose();
  }
  const auto pic = [&](size_t i) { return i < e->name.size() ? e->name[i] : std::string(); };
  button_ =
      ComponentsFactory::createButton(pic(0), pic(1), pic(2), "", Listener::bind(this, &MainHandleListItem::onButton));
  button_->setSize(w, h);
  // At index 0 the new button lies under the badge, count, glow and dot, which stay from one
  // commit to the next.
  addChildAt(button_, 0);
  badge_->setVisible(count_ > 0);
  countLabel_->setVisible(count_ > 0);
  countLabel_->setText(std::to_string(count_));
  const auto& c = e->className;
  if (c == "fp" || c == "hd" || c == "wg" || c == "tr") refreshDot(true, true);
  if (glow_)
    effect_->play();
  else
    effect_->stop();
}

void MainHandleListItem::onButton(platform::Event&) {
  auto e = entry();
  if (e && e->callfunc) e->callfunc();
}

void MainHandleListItem::onIconState(platform::Event&) { refreshDot(true, false); }
void MainHandleListItem::onPlayerData(platform::Event&) { refreshDot(false, true); }

// The flags say which state changed: "fp" and "hd" follow the icon state, "wg" and "tr" the player
// data. Other classes leave the dot as it is. "tr" shows it below two times, so also when its hook
// is not set.
void MainHandleListItem::refreshDot(bool iconState, bool playerData) {
  auto e = entry();
  if (!e || !redDot_) return;
  auto& h = TownHooks::instance();
  const auto& c = e->className;
  if (iconState && c == "fp")
    redDot_->setVisible(ask(h.firstPayCanGet, false));
  else if (iconState && c == "hd")
    redDot_->setVisible(topbar::activityDot());
  else if (playerData && c == "wg")
    redDot_->setVisible(ask(h.weekGiftCanGet, false));
  else if (playerData && c == "tr")
    redDot_->setVisible(ask(h.blessTreesTimes, 0) < 2);
}

void MainHandleListItem::dispose() {
  if (isDisposed()) return;
  if (listening_ && platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(kIconState, Listener::bind(this, &MainHandleListItem::onIconState));
    bus.removeEventListener(kPlayerData, Listener::bind(this, &MainHandleListItem::onPlayerData));
  }
  // Keeps the destructor from removing the listeners a second time.
  listening_ = false;
  if (effect_) effect_->dispose();
  if (button_) button_->dispose();
  effect_.reset();
  button_.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
