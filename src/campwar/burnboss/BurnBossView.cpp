/*
 * Draws the boss fight from the state in BurnBossModel and PlayerCtrl and runs the cooling
 * countdown. configUI() builds the parts and then calls the event handlers by hand, so the first
 * picture and later updates take the same path; listen() connects those handlers to the model and
 * to GameDispatcher. A cooling event stores a deadline and starts a timer, whose tick() greys the
 * scene layer and shows the countdown until endCooling() undoes both. Handlers use the labels
 * without checking them, so configUI() must have run before events arrive.
 */
#include "campwar/burnboss/BurnBossView.h"

#include <cmath>
#include <string>

#include "battle/figures/CardHp.h"
#include "campwar/burnboss/BurnBossCtrl.h"
#include "campwar/burnboss/BurnBossFormat.h"
#include "campwar/burnboss/BurnBossLabel.h"
#include "campwar/burnboss/BurnBossLists.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "campwar/burnboss/BurnBossPlayerSelectView.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {

using platform::Listener;
using TimerFn = TimerDriver::TimerFn;

// dispose() asks this before it touches the model, because the view can outlive the managers at
// shutdown.
bool alive() { return platform::Singleton<ModenManager>::exists(); }

}  // namespace

BurnBossModel& BurnBossView::model() { return BurnBossModel::getInstance(); }

BurnBossView::BurnBossView() = default;
BurnBossView::~BurnBossView() = default;

void BurnBossView::configUI() {
  if (built_) return;
  built_ = true;
  setReturnBtn(false);
  setTopView(false);
  setCloseBtn(true);
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); }, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0,
             0, 900, 10);
  setViewPanleBg(false);
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  // Two layers, because the grey filter is set on layer_ as a whole. The countdown and its button
  // sit in top_, added later, and so stay above the scene and in colour.
  layer_ = std::make_shared<platform::Sprite>();
  top_ = std::make_shared<platform::Sprite>();
  addChild(layer_);
  addChild(top_);

  // The boss, twice its size, with its HP.
  figure_ = ComponentsFactory::createMC("Boss_Fire");
  // The figure may be missing; the screen then works without it, and dispose() checks for it
  // again.
  if (figure_) {
    figure_->setScale(2);
    figure_->setPosition(320, 90);
    figure_->setTouchable(false);
    layer_->addChild(figure_);
    figure_->play();
    // The juggler advances the clip's frames, so the clip has to be removed from it in dispose().
    platform::Juggler::main().add(figure_);
  }
  hpText_ = BurnBossLabel::make(380, 56, 200, 0xFFFFFF, 18, "center");
  layer_->addChild(hpText_);
  hpGauge_ = std::make_shared<CardHp>(CardHp::HpType_Boss);
  hpGauge_->setPosition(407, 86);
  layer_->addChild(hpGauge_);

  count_ = BurnBossLabel::make(20, 20, 220, 0xFFFF00, 18);
  layer_->addChild(count_);
  rank_ = ComponentsFactory::createButton("burnboss.rankBtn1", "burnboss.rankBtn2", "", "",
                                          [this](platform::Event&) { openDamageView(); });
  rank_->setPosition(20, 56);
  layer_->addChild(rank_);
  own_ = BurnBossLabel::make(180, 410, 600, 0x00FF00, 18, "center");
  // This text stays until onPlayerMessage() finds a standing with an order above 0.
  own_->setText(lan(122));
  layer_->addChild(own_);

  // The currency bar of its own: diamonds to the recharge list, gold to the gold-tree prayer.
  auto bar = std::make_shared<platform::Sprite>();
  bar->setPosition(560, 14);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("stone_icon", 0, 0)) bar->addChild(icon);
  diamonds_ = BurnBossLabel::make(44, 8, 80, 0xFFFFFF, 18);
  bar->addChild(diamonds_);
  addDiamonds_ = ComponentsFactory::createButton("add_btn_default", "add_btn_down", "", "", [](platform::Event&) {
    SessionHooks::fire(SessionHooks::instance().payforweb);
  });
  addDiamonds_->setPosition(124, 4);
  bar->addChild(addDiamonds_);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("gold_icon", 170, 0)) bar->addChild(icon);
  gold_ = BurnBossLabel::make(214, 8, 80, 0xFFFFFF, 18);
  bar->addChild(gold_);
  addGold_ = ComponentsFactory::createButton("add_btn_default", "add_btn_down", "", "",
                                             [](platform::Event&) { CtrlRegistry::open("BlessTreesCtrl"); });
  addGold_->setPosition(294, 4);
  bar->addChild(addGold_);
  layer_->addChild(bar);

  top3_ = std::make_shared<BurnbossTopView>();
  top3_->setPosition(710, 80);
  layer_->addChild(top3_);
  feed_ = std::make_shared<BurnBossGainCoinView>();
  feed_->setPosition(20, 110);
  layer_->addChild(feed_);
  options_ = std::make_shared<BurnBossPlayerSelectView>();
  options_->setPosition(0, 450);
  layer_->addChild(options_);

  // The cooling, above the grey.
  coolingBg_ = ComponentsFactory::createCommonInstanceImg("burnboss.coolingTimeBg", 330, 330);
  if (coolingBg_) top_->addChild(coolingBg_);
  coolingText_ = BurnBossLabel::make(330, 346, 300, 0xFF4040, 20, "center");
  top_->addChild(coolingText_);
  coolingBtn_ = ComponentsFactory::createButton("burnboss.coolingTimeBtn1", "burnboss.coolingTimeBtn2", "", "",
                                                [this](platform::Event&) { askBuyCooling(); });
  coolingBtn_->setPosition(640, 334);
  top_->addChild(coolingBtn_);
  // These parts start hidden and are shown by tick(). The loop skips null because the background
  // image may not have been created.
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(coolingBg_), platform::DisplayObjectPtr(coolingText_),
        platform::DisplayObjectPtr(coolingBtn_)})
    if (d) d->setVisible(false);
  // The close button stays above the scene layer and keeps its colours.
  if (auto close = getCloseBtn()) addChild(close);

  // The handlers read the models and ignore the event, so one made-up event serves them. They need
  // the labels and the gauge, hence the place after the building.
  platform::Event e("build");
  onPlayerCount(e);
  onPlayerData(e);
  onHp(e);
  onPlayerMessage(e);
  onCooling(e);
  BaseModuleView::configUI();
}

void BurnBossView::addEvent() { listen(true); }
void BurnBossView::removeEvent() { listen(false); }

void BurnBossView::listen(bool on) {
  // A repeated call with the same state does nothing, so handlers are not registered twice, and
  // dispose() may call listen(false) after removeEvent() has already done so.
  if (on == listening_) return;
  listening_ = on;
  auto& m = model();
  const std::pair<const char*, void (BurnBossView::*)(platform::Event&)> all[] = {
      {BurnBossModel::BURNBOSS_PLAYER_COUNT, &BurnBossView::onPlayerCount},
      {BurnBossModel::BURNBOSS_HP, &BurnBossView::onHp},
      {BurnBossModel::BURNBOSS_PLAYER_MESSGE, &BurnBossView::onPlayerMessage},
      {BurnBossModel::BURNBOSS_LEFT_TIME, &BurnBossView::onCooling},
  };
  // Removal binds the same object and method afresh, so it relies on two such bindings counting as
  // the same listener.
  for (const auto& [type, fn] : all) {
    if (on)
      m.addEventListener(type, Listener::bind(this, fn));
    else
      m.removeEventListener(type, Listener::bind(this, fn));
  }
  auto& bus = GameDispatcher::getInstance();
  if (on)
    bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &BurnBossView::onPlayerData));
  else
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &BurnBossView::onPlayerData));
}

void BurnBossView::onPlayerCount(platform::Event&) { BurnBossLabel::set(*count_, lan(131, model()._playerCount)); }

void BurnBossView::onPlayerData(platform::Event&) {
  // Without a player record both amounts keep their last text.
  if (!PlayerCtrl::exists()) return;
  const auto& p = PlayerCtrl::getInstance().playerData;
  BurnBossLabel::set(*diamonds_, Utils::getValueFormat(p.Player_Money));
  BurnBossLabel::set(*gold_, Utils::getValueFormat(p.Player_Gold));
}

void BurnBossView::onHp(platform::Event&) {
  const auto& hp = model().bossHp();
  if (!hp) return;
  // The model's own _curHP is kept in step with the record shown here.
  model()._curHP = hp->curHP;
  // A full HP of 0 says nothing of the share: the gauge stays as it was.
  if (hp->MaxHP > 0) {
    // The cast keeps the fraction: 300 of 1200 gives 0.25, where integer division would give 0.
    hpRatio_ = static_cast<double>(hp->curHP) / hp->MaxHP;
    hpGauge_->setProgress(hpRatio_);
  }
  BurnBossLabel::set(*hpText_, std::to_string(hp->curHP) + "/" + std::to_string(hp->MaxHP));
  // A dead boss ends the countdown at once, even if the deadline is still ahead.
  if (hp->curHP <= 0) endCooling();
}

void BurnBossView::onPlayerMessage(platform::Event&) {
  const auto& m = model().playerMessage();
  // An order of 0 or less is no standing yet, so the line keeps its present text.
  if (!m || m->order <= 0) return;
  BurnBossLabel::set(*own_, lan(127, BurnBossFormat::tenThousandsOrPlain(m->damage),
                                BurnBossFormat::tenThousandsOrPlain(m->gainCoin), m->order));
}

void BurnBossView::onCooling(platform::Event&) {
  deadline_ = model().coolingTimeCd();
  auto& timers = TimerManager::getInstance();
  // Removing first keeps a second cooling event from adding another timer; the running countdown
  // simply takes the new deadline.
  timers.remove(TimerFn::bind(this, &BurnBossView::tick));
  timers.add(TICK_MS, TimerFn::bind(this, &BurnBossView::tick), 0);
}

void BurnBossView::tick() {
  // The deadline and getTimer2() are in milliseconds, and the part of a second is dropped: 2500 ms
  // left shows 2, and 999 ms gives 0 and ends the cooling.
  const double left = std::trunc((deadline_ - getTimer2()) / 1000);
  if (left <= 0) {
    endCooling();
    return;
  }
  // The grey is set here and not in onCooling(), so a deadline that has already passed never greys
  // the scene.
  layer_->setFilter(DisplayFilters::gray());
  BurnBossLabel::set(*coolingText_, lan(128, static_cast<int64_t>(left)));
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(coolingBg_), platform::DisplayObjectPtr(coolingText_),
        platform::DisplayObjectPtr(coolingBtn_)})
    if (d) d->setVisible(true);
}

// Undoes what tick() shows and stops the timer. It may run when no cooling is on, as from onHp()
// during the building.
void BurnBossView::endCooling() {
  if (layer_) layer_->setFilter(nullptr);
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(coolingBg_), platform::DisplayObjectPtr(coolingText_),
        platform::DisplayObjectPtr(coolingBtn_)})
    if (d) d->setVisible(false);
  TimerManager::getInstance().remove(TimerFn::bind(this, &BurnBossView::tick));
}

bool BurnBossView::greyed() const { return layer_ && layer_->filter(); }

bool BurnBossView::counting() const {
  // The const_cast is there because the timer is found by the same non-const binding it was added
  // with; nothing is changed through it.
  return TimerManager::getInstance().hasTimer(TimerFn::bind(const_cast<BurnBossView*>(this), &BurnBossView::tick));
}

void BurnBossView::askBuyCooling() {
  const auto row = CoefInfo::getRecord("BurnBoss_CleanCD");
  // A missing row shows a price of 0. The number serves the question alone and is not passed to
  // buyCD().
  const int32_t price = row ? row->getInt32("Csv_Param1") : 0;
  Alert::show(
      lan(130, price), "提示", 0, [] { BurnBossCtrl::getInstance().buyCD(0); }, {}, lan(440), lan(437));
}

void BurnBossView::openDamageView() {
  // The former panel is taken off and disposed first, so touching the button again does not stack
  // panels.
  if (damage_) {
    damage_->removeFromParent();
    damage_->dispose();
  }
  // The panel gets the standing as the line reads at this moment. As the last child added, it lies
  // above both layers.
  damage_ = std::make_shared<BurnBossDamageView>(own_->text());
  addChild(damage_);
}

void BurnBossView::dispose() {
  if (isDisposed()) return;
  // Events and the timer are cut off first, since their handlers use labels and layers that the
  // base dispose may tear down.
  listen(false);
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerFn::bind(this, &BurnBossView::tick));
  if (figure_) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(figure_.get());
    figure_->stop();
  }
  // A view that was never built leaves the model's lists alone.
  if (alive() && built_) {
    // The next opening shows the best three and the feed empty until the server sends them again.
    model().setCoinList(std::nullopt);
    model().setGainList(std::nullopt);
  }
  // These copies hold the parts through the base dispose, so any it did not reach can still be
  // disposed below; damage_ is null if the ranking was never opened.
  const platform::DisplayObjectPtr parts[] = {top3_, feed_, damage_, options_};
  BaseModuleView::dispose();
  for (const auto& d : parts)
    if (d && !d->isDisposed()) d->dispose();
}

}  // namespace game
