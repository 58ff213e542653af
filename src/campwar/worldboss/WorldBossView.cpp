/*
 * Runs the battlefield screen: configUI() builds it once, fills it by calling the handlers
 * directly, and then subscribes the same handlers to the model's events. The scene message leads,
 * since scene_ decides which bars show and which HP messages are drawn. Three one-second timers
 * count the start, the time left and the relive wait between messages; the first and last can set
 * off a fight when autoFight is on. dispose() leaves the event, stops listeners and timers, and
 * then disposes of the parts.
 */
#include "campwar/worldboss/WorldBossView.h"

#include <cstdlib>
#include <string>

#include "battle/figures/CardHp.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossCampBar.h"
#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossHpBar.h"
#include "campwar/worldboss/WorldBossLabel.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "campwar/worldboss/WorldBossPkNoticeView.h"
#include "campwar/worldboss/WorldBossPlayerSelectView.h"
#include "campwar/worldboss/WorldBossRankView.h"
#include "campwar/worldboss/WorldBossRecordView.h"
#include "campwar/worldboss/WorldBossSkillItem.h"
#include "campwar/worldboss/WorldBossSmallHeadView.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
using platform::Listener;
constexpr const char* BACKGROUND = "fullwarBg";

std::string twoDigits(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::shared_ptr<MyLabel> label(double x, double y, double w, uint32_t colour = 0xFFFFFF, float size = 18,
                               const std::string& align = "left") {
  auto l = std::make_shared<MyLabel>("", w, colour, align, size + 10, size);
  l->setPosition(x, y);
  return l;
}
}  // namespace

WorldBossModel& WorldBossView::model() { return WorldBossModel::getInstance(); }

WorldBossView::WorldBossView() = default;
WorldBossView::~WorldBossView() = default;

// The clip numbers do not follow the ids: 30001 takes clip 1 and 30002 clip 0. An unknown id gives
// an empty name, for which replaceFigure() draws no figure.
const char* WorldBossView::clipOf(int32_t bossId) {
  switch (bossId) {
    case 30001:
      return "worldboss1";
    case 30002:
      return "worldboss0";
    case 30003:
      return "worldboss3";
    case 30004:
      return "worldboss2";
    default:
      return "";
  }
}

void WorldBossView::configUI() {
  // A second call would build every part again and enter the event twice. built_ also tells
  // dispose() whether there is an entry to take back.
  if (built_) return;
  built_ = true;
  ProtocalWorldBossInfo::getInstance().intoWorldBoss();
  camp_ = PlayerCtrl::getInstance().playerData.Player_Camp == 2 ? 2 : 1;

  setReturnBtn(false);
  setTopView(false);
  setCloseBtn(true);
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); }, 875, 495, 40, 110, 900, 10);
  setViewPanleBg(false);
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  // setGrey() filters layer_ alone, so what lies in top_ keeps its colours and stays above: the
  // relive button, the options, the inspire buttons and the ranking list.
  layer_ = std::make_shared<platform::Sprite>();
  top_ = std::make_shared<platform::Sprite>();
  addChild(layer_);
  addChild(top_);
  campBar_ = std::make_shared<WorldBossCampBar>(camp_);
  campBar_->setPosition(230, 70);
  campBar_->setVisible(false);
  hpBar_ = std::make_shared<WorldBossHpBar>(camp_);
  hpBar_->setPosition(250, 70);
  hpBar_->setVisible(false);
  hpText_ = label(380, 130, 200, 0xFFFFFF, 18, "center");
  hpGauge_ = std::make_shared<CardHp>(CardHp::HpType_Boss);
  hpGauge_->setPosition(400, 160);
  heads_ = std::make_shared<WorldBossPlayerView>();
  heads_->setPosition(20, 470);
  heads_->setVisible(false);
  notices_ = std::make_shared<WorldBossPkNoticeView>();
  notices_->setPosition(20, 110);
  record_ = std::make_shared<WorldBossRecordView>(*top_);
  record_->setPosition(670, 110);
  if (record_->list()) record_->list()->setPosition(680, 150);
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(campBar_), platform::DisplayObjectPtr(hpBar_), platform::DisplayObjectPtr(hpText_),
        platform::DisplayObjectPtr(hpGauge_), platform::DisplayObjectPtr(heads_), platform::DisplayObjectPtr(notices_),
        platform::DisplayObjectPtr(record_)})
    layer_->addChild(d);

  options_ = std::make_shared<WorldBossPlayerSelectView>();
  options_->setPosition(670, 440);
  top_->addChild(options_);
  relive_ = ComponentsFactory::createButton(
      "worldboss.relive1", "worldboss.relive2", "worldboss.relive3", "", [this](platform::Event&) {
        Alert::show(
            lan(1158), "提示", 0, [] { WorldBossCtrl::getInstance().requiredLive(); }, {}, lan(440), lan(437));
      });
  relive_->setPosition(430, 420);
  relive_->setVisible(false);
  top_->addChild(relive_);
  reliveLabel_ = label(380, 500, 200, 0xFF4040, 18, "center");
  top_->addChild(reliveLabel_);
  leftLabel_ = label(380, 20, 200, 0xFFFF00, 20, "center");
  campLeft_ = label(20, 20, 200);
  campRight_ = label(200, 20, 200);
  for (const auto& l : {leftLabel_, campLeft_, campRight_}) layer_->addChild(l);
  gold_ = std::make_shared<WorldBossSkillItem>(0, [] { WorldBossCtrl::getInstance().inspire(0, 1); });
  gold_->setPosition(470, 540);
  diamond_ = std::make_shared<WorldBossSkillItem>(1, [this] { buyWithDiamonds(); });
  diamond_->setPosition(640, 540);
  // Its two lines left of the inspire buttons, clear of their captions; the box grows to the lines.
  inspireText_ = label(240, 572, 190, 0x00FF00, 16);
  inspireText_->setWordWrap(true);
  inspireText_->setAutoSize(platform::TextFieldAutoSize::Vertical);
  for (const platform::DisplayObjectPtr& d : {platform::DisplayObjectPtr(gold_), platform::DisplayObjectPtr(diamond_),
                                              platform::DisplayObjectPtr(inspireText_)})
    top_->addChild(d);
  startLabel_ = label(280, 280, 400, 0xFFFF00, 30, "center");
  layer_->addChild(startLabel_);

  // Set before updateReliveTime() below, which starts a fight at once when there is no relive wait
  // and both isEnter and autoFight are on.
  model().isEnter = true;
  // Built hidden and without a parent; toggleWorldBossRankView() attaches it, at once when the
  // model already asks for the board.
  board_ = std::make_shared<WorldBossRankView>();
  board_->setVisible(false);
  if (model()._rank) toggleWorldBossRankView();
  if (model().reliveTime() != 0) setGrey(true);

  // The handlers do not read the event, so one serves them all. onScene() has to come before
  // onBossHp() and onSelfBoss(), which test scene_, and it empties the inspire counts that
  // onInspires() then reads. Subscribing last keeps model events from running these handlers
  // during the first fill.
  platform::Event e("build");
  updateReliveTime(e);
  onScene(e);
  onCampCount(e);
  onInspires(e);
  onTimes(e);
  onBossHp(e);
  onSelfBoss(e);
  listen(true);
  BaseModuleView::configUI();
}

// One table serves adding and removing, so each listener taken off matches one put on. A call that
// would not change the state returns early.
void WorldBossView::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  auto& m = model();
  const std::pair<const char*, void (WorldBossView::*)(platform::Event&)> all[] = {
      {WorldBossModel::UPDATE_RELIVE_TIME, &WorldBossView::updateReliveTime},
      {WorldBossModel::UPDATE_SCENCE_MESSAGE, &WorldBossView::onScene},
      {WorldBossModel::UPDATE_CAMP_COUNT, &WorldBossView::onCampCount},
      {WorldBossModel::UPDATE_BOSS_HP, &WorldBossView::onBossHp},
      {WorldBossModel::UPDATE_TIME, &WorldBossView::onTimes},
      {WorldBossModel::UPDATE_SELFCAMP_MESSAGE, &WorldBossView::onSelfBoss},
      {WorldBossModel::UPDATE_SELF_INSPIREINFO, &WorldBossView::onInspires},
  };
  for (const auto& [type, fn] : all) {
    if (on)
      m.addEventListener(type, Listener::bind(this, fn));
    else
      m.removeEventListener(type, Listener::bind(this, fn));
  }
}

// Takes the model's request back, then turns the board over. A board closed by its own OK button
// has lost its parent but is still marked visible, so boardShown() counts it as closed and the
// next call shows it again.
void WorldBossView::toggleWorldBossRankView() {
  model()._rank = false;
  if (!board_) return;
  if (boardShown()) {
    board_->removeFromParent();
    board_->setVisible(false);
  } else {
    board_->setVisible(true);
    addChild(board_);
  }
}

bool WorldBossView::boardShown() const { return board_ && board_->parent() == this && board_->visible(); }

void WorldBossView::setGrey(bool on) {
  if (layer_) layer_->setFilter(on ? DisplayFilters::gray() : nullptr);
}

bool WorldBossView::greyed() const { return layer_ && layer_->filter(); }

// --- scene and boss -------------------------------------------------------------------------------------

void WorldBossView::onScene(platform::Event&) {
  const auto& arr = model().thisScenceArr();
  if (arr.size() < 2) return;
  const int32_t scene = arr[0];
  const int32_t boss = arr[1];
  // firstBoss_ keeps the first id seen, 0 meaning none yet. A message with another boss, say 30003
  // after 30001, ends the relive wait and lifts the grey.
  if (firstBoss_ == 0) {
    firstBoss_ = boss;
  } else if (boss != firstBoss_) {
    stopRelive();
  }
  replaceFigure(boss);
  scene_ = scene;
  campBar_->setScence(scene);
  const bool campBoss = scene == 0 || scene == 1;
  hpBar_->setVisible(campBoss);
  campBar_->setVisible(!campBoss);
  heads_->setVisible(!campBoss);
  notices_->setVisible(!campBoss);
  model().setSelfInspireInfo({});
}

// The old figure comes off the juggler, if there is one, before it is disposed of, so that a dead
// clip is not advanced. It goes even when the new id has no clip.
void WorldBossView::replaceFigure(int32_t bossId) {
  if (figure_) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(figure_.get());
    figure_->stop();
    figure_->removeFromParent();
    figure_->dispose();
    figure_.reset();
  }
  const std::string clip = clipOf(bossId);
  if (!clip.empty()) figure_ = ComponentsFactory::createMC(clip);
  if (!figure_) return;
  figure_->setScale(2);
  figure_->setPosition(330, 180);
  figure_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &WorldBossView::onFigureTouch));
  layer_->addChild(figure_);
  figure_->play();
  platform::Juggler::main().add(figure_);
  // The new figure was added last and lies over the layer, so the HP gauge is raised above it
  // first and the start count after that, which leaves the count on top.
  layer_->setChildIndex(hpGauge_.get(), layer_->numChildren() - 1);
  // The start count stays readable over the figure.
  layer_->setChildIndex(startLabel_.get(), layer_->numChildren() - 1);
}

void WorldBossView::onFigureTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te || !figure_ || !te->getTouch(figure_.get(), platform::TouchPhase::Ended)) return;
  WorldBossCtrl::getInstance().fightBoss();
}

// The values are boss id, HP and full HP. Bosses 30003 and 30004 are drawn for both camps in
// scenes 2 and 3, while 30001 in scene 0 is for camp 1 alone and 30002 in scene 1 for camp 2.
// Another pairing leaves text and gauge as they were.
void WorldBossView::onSelfBoss(platform::Event&) {
  const auto& b = model().selfCampBoss();
  if (b.size() < 3) return;
  const int32_t id = b[0];
  const bool drawn = (id == 30003 && scene_ == 2) || (id == 30004 && scene_ == 3) ||
                     (camp_ == 1 && id == 30001 && scene_ == 0) || (camp_ == 2 && id == 30002 && scene_ == 1);
  if (!drawn) return;
  WorldBossLabel::set(*hpText_, std::to_string(b[1]) + "/" + std::to_string(b[2]));
  // The cast keeps the fraction, 300 of 1200 giving 0.25, and a full HP of 0 empties the gauge
  // instead of being divided by.
  hpGauge_->setProgress(b[2] > 0 ? static_cast<double>(b[1]) / b[2] : 0);
}

void WorldBossView::onBossHp(platform::Event&) {
  if (scene_ != 0 && scene_ != 1) return;
  const auto& m = model().bossMessage();
  if (m.size() < 4) return;
  hpBar_->update(m[0], m[2]);
}

void WorldBossView::onCampCount(platform::Event&) {
  const auto& c = model().campCount();
  if (c.size() < 2) return;
  const std::string alliance = lan(1163, c[0]);
  const std::string tribe = lan(1162, c[1]);
  WorldBossLabel::set(*campLeft_, camp_ == 2 ? tribe : alliance);
  WorldBossLabel::set(*campRight_, camp_ == 2 ? alliance : tribe);
}

// Adds the third and fourth values, a missing one counting as 0: 2 and 1 give 3/5 and +30%.
void WorldBossView::onInspires(platform::Event&) {
  const auto& v = model().selfInspireInfo();
  const int32_t n = (v.size() > 2 ? v[2] : 0) + (v.size() > 3 ? v[3] : 0);
  if (n == 0) {
    WorldBossLabel::set(*inspireText_, "");
    return;
  }
  WorldBossLabel::set(*inspireText_,
                      "鼓舞次数:" + std::to_string(n) + "/5\n鼓舞效果：攻击力+" + std::to_string(n * 10) + "%");
}

// Buys without asking when detectionConsumerTips() returns false. The second argument of inspire()
// is 0 here and 1 for the gold button.
void WorldBossView::buyWithDiamonds() {
  if (!SystemCtrl::getInstance().detectionConsumerTips(DIAMOND_INSPIRE)) {
    WorldBossCtrl::getInstance().inspire(0, 0);
    return;
  }
  Alert::show("花费30钻石提升百分10攻击力，确定吗？", "提示", 0, [] { WorldBossCtrl::getInstance().inspire(0, 0); });
}

// --- countdowns -----------------------------------------------------------------------------------------

void WorldBossView::onTimes(platform::Event&) {
  // A start time inside the window restarts the start timer; outside it that timer is left alone,
  // though startCounter_ is set either way. The counter begins at EVENT_SECONDS less the start
  // time, so startTick() gets the seconds passed by subtracting it from EVENT_SECONDS again.
  auto& timers = TimerManager::getInstance();
  const int32_t s = model().startTime();
  if (s > 0 && s < START_WINDOW) {
    timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossView::startTick));
    timers.add(TICK_MS, TimerDriver::TimerFn::bind(this, &WorldBossView::startTick), 0);
  }
  WorldBossLabel::set(*startLabel_, "");
  timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossView::leftTick));
  timers.add(TICK_MS, TimerDriver::TimerFn::bind(this, &WorldBossView::leftTick), 0);
  startCounter_ = EVENT_SECONDS - s;
  secondsLeft_ = model().lefttime();
}

// With a window of 60 and a start time of 20, the first tick makes since 21 and shows 38; the
// count falls to 1 at since 58 and ends at 59. Ending sets the model's start time to 0, a value
// onTimes() starts no count from, and only then may the automatic fight begin.
void WorldBossView::startTick() {
  --startCounter_;
  const int32_t since = EVENT_SECONDS - startCounter_;
  // The count ends at the first tick a second before the minute, also when a later 584 put it past there.
  if (since >= START_WINDOW - 1) {
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossView::startTick));
    WorldBossLabel::set(*startLabel_, "");
    model().setStartTime(0);
    MessageCtrl::getInstance().showMessage(lan(1155), 1);
    if (model().autoFight) WorldBossCtrl::getInstance().fightBoss();
    return;
  }
  WorldBossLabel::set(*startLabel_, lan(1156, std::abs(START_WINDOW - since) - 1));
}

// From 125 the next tick shows 02 and 04. Zero is still drawn after the timer is taken off, so the
// text ends on 00 and 00.
void WorldBossView::leftTick() {
  --secondsLeft_;
  if (secondsLeft_ <= 0) {
    secondsLeft_ = 0;
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossView::leftTick));
  }
  WorldBossLabel::set(*leftLabel_, lan(1157, twoDigits(secondsLeft_ / 60), twoDigits(secondsLeft_ % 60)));
}

bool WorldBossView::startCounting() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<WorldBossView*>(this), &WorldBossView::startTick));
}
bool WorldBossView::leftCounting() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<WorldBossView*>(this), &WorldBossView::leftTick));
}
bool WorldBossView::reliveCounting() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<WorldBossView*>(this), &WorldBossView::reliveTick));
}

// --- relive ---------------------------------------------------------------------------------------------

void WorldBossView::stopRelive() {
  // Ends the wait for three cases: a zero from the model, the count running out, and a change of
  // boss. It also runs when no countdown is under way.
  relive_->setVisible(false);
  WorldBossLabel::set(*reliveLabel_, "");
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossView::reliveTick));
  setGrey(false);
}

// Zero ends the wait and may start the automatic fight. A new value during a running count
// replaces the number but keeps the timer's beat, unlike onTimes(), which restarts its timers.
void WorldBossView::updateReliveTime(platform::Event&) {
  const int32_t t = model().reliveTime();
  if (t == 0) {
    stopRelive();
    if (model().isEnter && model().autoFight) WorldBossCtrl::getInstance().fightBoss();
    return;
  }
  reliveLeft_ = t;
  relive_->setVisible(true);
  WorldBossLabel::set(*reliveLabel_, std::to_string(t) + lan(1161));
  if (!reliveCounting())
    TimerManager::getInstance().add(TICK_MS, TimerDriver::TimerFn::bind(this, &WorldBossView::reliveTick), 0);
}

// From 3 it shows 2, then 1, and the third tick ends the wait just as a zero from the model does,
// without waiting for that message.
void WorldBossView::reliveTick() {
  --reliveLeft_;
  if (reliveLeft_ <= 0) {
    stopRelive();
    if (model().isEnter && model().autoFight) WorldBossCtrl::getInstance().fightBoss();
    return;
  }
  WorldBossLabel::set(*reliveLabel_, std::to_string(reliveLeft_) + lan(1161));
}

// --- disposal -------------------------------------------------------------------------------------------

void WorldBossView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  if (built_) ProtocalWorldBossInfo::getInstance().outWorldBoss();
  // Listeners go before the parts, so no model event reaches a handler whose labels are gone.
  listen(false);
  if (figure_) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(figure_.get());
    figure_->stop();
  }
  auto& timers = TimerManager::getInstance();
  timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossView::startTick));
  timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossView::leftTick));
  timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossView::reliveTick));
  model().isEnter = false;
  setGrey(false);
  auto board = board_;
  auto figure = figure_;
  // These copies keep the parts alive through the base class's dispose(); isDisposed() then skips
  // those already disposed of. The board is handled apart, as it may have no parent at this point.
  const platform::DisplayObjectPtr parts[] = {campBar_, hpBar_, heads_, notices_, record_, options_, figure_};
  BaseModuleView::dispose();
  for (const auto& d : parts)
    if (d && !d->isDisposed()) d->dispose();
  if (board && !board->isDisposed()) board->dispose();
}

}  // namespace game
