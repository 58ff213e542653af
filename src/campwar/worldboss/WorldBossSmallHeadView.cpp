/*
 * Draws enemy heads from the model's player list. WorldBossPlayerView makes its fixed set of heads
 * once and, on each list event, passes row i to head i through setDate(), which renews name,
 * portrait, mask and countdown. Each head counts its own seconds with a TimerManager timer, and a
 * touch passes the actor id of its last row to WorldBossCtrl. Those timers are taken off in
 * dispose(), which the panel calls on each head.
 */
#include "campwar/worldboss/WorldBossSmallHeadView.h"

#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossLabel.h"
#include "platform/display/TouchEvent.h"
#include "session/records/Card.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "tables/text/Utf16.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/icons/Avatar.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
// Adding, restarting, asking for and removing the timer all build their key here, so they name the
// same object and method.
TimerDriver::TimerFn tickOf(WorldBossSmallHeadView* head, void (WorldBossSmallHeadView::*fn)()) {
  return TimerDriver::TimerFn::bind(head, fn);
}
}  // namespace

WorldBossSmallHeadView::WorldBossSmallHeadView() {
  // The small portrait and its masks are drawn 99 x 100: fitted into the head's 70 x 70.
  auto face = std::make_shared<platform::Sprite>();
  face->setScale(SIZE / 100);
  addChild(face);
  avatar_ = std::make_shared<Avatar>("small", false);
  face->addChild(avatar_);
  fightMask_ = ComponentsFactory::skinImage("boss.fightMask");
  reliveMask_ = ComponentsFactory::skinImage("boss.reliveMask");
  for (const auto& m : {fightMask_, reliveMask_}) {
    m->setVisible(false);
    face->addChild(m);
  }
  name_ = std::make_shared<MyLabel>("", SIZE + 16, 0xFFFFFF, "center", 20, 14);
  name_->setPosition(-8, SIZE);
  state_ = std::make_shared<MyLabel>("", SIZE, 0xFFFF00, "center", 20, 14);
  state_->setY(SIZE / 2 - 20);
  time_ = std::make_shared<MyLabel>("", SIZE, 0xFFFFFF, "center", 20, 14);
  time_->setY(SIZE / 2);
  for (const auto& l : {name_, state_, time_}) addChild(l);
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &WorldBossSmallHeadView::onTouch));
}

WorldBossSmallHeadView::~WorldBossSmallHeadView() = default;

// Cuts in UTF-16 units, as a cut in UTF-8 bytes could split a Chinese character. Four units stay
// whole; "abcdef" becomes "abcd...".
std::string WorldBossSmallHeadView::cutName(const std::string& name) {
  const std::u16string wide = utf16::fromUtf8(name);
  if (wide.size() <= NAME_CHARS) return name;
  return utf16::toUtf8(wide.substr(0, NAME_CHARS)) + "...";
}

void WorldBossSmallHeadView::setDate(const WorldBossHeadRow& row) {
  actorId_ = row.actorId;
  WorldBossLabel::set(*name_, cutName(row.name));
  // The portrait depends on the head card alone: redrawn only when that changes.
  if (!drawn_ || row.cardId != cardId_) {
    // drawn_ lets the first row through even when its card id is 0, the value cardId_ starts with.
    drawn_ = true;
    cardId_ = row.cardId;
    if (auto record = Card::getRecord(row.cardId))
      avatar_->updateData(record);
    else
      avatar_->setDefAvatar();
  }
  maskHead(row.state, row.seconds);
}

void WorldBossSmallHeadView::hideMasks() {
  fightMask_->setVisible(false);
  reliveMask_->setVisible(false);
}

// Starts from no mask and no text, then applies the state: 1 and 2 show a mask, 3 shows a text
// over a grey portrait, others nothing. The filter is touched only when it has to change. Zero
// seconds leave the counter and a running timer as they are.
void WorldBossSmallHeadView::maskHead(int32_t state, int32_t seconds) {
  hideMasks();
  WorldBossLabel::set(*state_, "");
  if (state == 1) fightMask_->setVisible(true);
  if (state == 2) reliveMask_->setVisible(true);
  if (state == 3) {
    WorldBossLabel::set(*state_, lan(1149));
    if (!avatar_->filter()) avatar_->setFilter(DisplayFilters::gray());
  } else if (avatar_->filter()) {
    avatar_->setFilter(nullptr);
  }
  if (seconds != 0) {
    seconds_ = seconds;
    // The countdown starts over from this value, a full second to its first tick; a running timer is
    // restarted where it is rather than given up and taken again on every list.
    auto& timers = TimerManager::getInstance();
    const auto fn = tickOf(this, &WorldBossSmallHeadView::tick);
    if (!timers.restart(fn)) timers.add(TICK_MS, fn, 0);
  }
}

bool WorldBossSmallHeadView::ticking() const {
  return TimerManager::getInstance().hasTimer(
      tickOf(const_cast<WorldBossSmallHeadView*>(this), &WorldBossSmallHeadView::tick));
}

// The time shows from the first tick on: 3 seconds give 2, then 1, then the third tick clears the
// texts and masks and takes the timer off. A negative start ends at the first tick.
void WorldBossSmallHeadView::tick() {
  --seconds_;
  if (seconds_ <= 0) {
    TimerManager::getInstance().remove(tickOf(this, &WorldBossSmallHeadView::tick));
    WorldBossLabel::set(*time_, "");
    WorldBossLabel::set(*state_, "");
    hideMasks();
    return;
  }
  WorldBossLabel::set(*time_, std::to_string(seconds_) + lan(1150));
}

void WorldBossSmallHeadView::onTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te || !te->getTouch(this, platform::TouchPhase::Ended)) return;
  WorldBossCtrl::getInstance().killPeople(actorId_);
}

void WorldBossSmallHeadView::dispose() {
  if (isDisposed()) return;
  TimerManager::getInstance().remove(tickOf(this, &WorldBossSmallHeadView::tick));
  if (avatar_) avatar_->setFilter(nullptr);
  platform::Sprite::dispose();
}

WorldBossPlayerView::WorldBossPlayerView() {
  for (size_t i = 0; i < HEADS; ++i) {
    auto head = std::make_shared<WorldBossSmallHeadView>();
    head->setScale(0.8);
    // Six to a row: index 7 falls in column 1 of row 1, at 76, 78. At scale 0.8 the 86-wide name
    // takes 68.8, so neighbours do not overlap.
    head->setPosition(static_cast<double>(i % 6) * 76, static_cast<double>(i / 6) * 78);
    head->setVisible(false);
    addChild(head);
    heads_.push_back(head);
  }
  model().addEventListener(WorldBossModel::UPDATE_PLAYER_LIST,
                           platform::Listener::bind(this, &WorldBossPlayerView::onList));
  platform::Event e(WorldBossModel::UPDATE_PLAYER_LIST);
  onList(e);
}

WorldBossPlayerView::~WorldBossPlayerView() = default;

// Hiding all heads first drops those a shorter list no longer fills, and all of them when there is
// no list. Rows past the last head are not shown.
void WorldBossPlayerView::onList(platform::Event&) {
  for (const auto& h : heads_) h->setVisible(false);
  const auto& list = model().playerList();
  if (!list) return;
  for (size_t i = 0; i < list->size() && i < heads_.size(); ++i) {
    heads_[i]->setDate((*list)[i]);
    heads_[i]->setVisible(true);
  }
}

void WorldBossPlayerView::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(WorldBossModel::UPDATE_PLAYER_LIST,
                              platform::Listener::bind(this, &WorldBossPlayerView::onList));
  for (const auto& h : heads_) h->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
