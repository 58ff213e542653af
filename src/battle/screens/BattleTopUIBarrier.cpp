/*
 * Adds the stage line, the friend's captain skill and two check boxes to the base bar. The
 * constructor only starts listening for player data; the widgets are made in initHandler, which
 * the base runs when the bar enters the stage. From then on model events reach updateBount through
 * the base, player data decides whether the rest box shows, and each box hands its tick to state
 * held outside this object. dispose releases what this class added before the base takes down the
 * rest.
 */
#include "battle/screens/BattleTopUIBarrier.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "cards/CardLayoutCtrl.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* kChange = "change";
}

BattleTopUIBarrier::BattleTopUIBarrier(int32_t viewKind) : viewKind_(viewKind) {
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &BattleTopUIBarrier::onPlayerData));
}

BattleTopUIBarrier::~BattleTopUIBarrier() {
  // Covers a bar destroyed without dispose. The dispatcher may already be gone at shutdown, so it
  // is fetched only if it still exists.
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &BattleTopUIBarrier::onPlayerData));
}

void BattleTopUIBarrier::initHandler() {
  // The base ends by writing the bout, which writes this label too.
  plate_ = ComponentsFactory::skinImage("battle_barrier");
  stageTxt_ = std::make_shared<MyLabel>("", 318, 0xFFD700, "left", 30, 20);
  stageTxt_->Glow(0x2A1400);
  BattleTopUIBase::initHandler();
  plate_->setPosition(0, 594);
  stageTxt_->setPosition(12, 602);
  // Added after the base has built, so both draw over its strips; the text follows the plate to
  // stay on top of it.
  addChild(plate_);
  addChild(stageTxt_);

  friendTxt_ = makeSkillLabel(captainSkillText(_sceneModel.getBattleSkillDes().myFC, 68, 70, false), 619, 8);
  addChild(friendTxt_);

  restBox_ = ComponentsFactory::createCheck("battleZ_layoutbox_noselect", "battleZ_layoutbox_select");
  // The first state is set before the listener is attached, so it cannot come back through onRest.
  restBox_->setIsSelected(CardLayoutCtrl::getInstance().isrecess);
  restBox_->setPosition(896, 12);
  restBox_->addEventListener(kChange, Listener::bind(this, &BattleTopUIBarrier::onRest));
  addChild(restBox_);
  showRest();

  const auto& hooks = BattleHooks::instance();
  // Another view kind or an unset hook gives a null row, and autoBox_ then stays null; onAuto and
  // dispose check for that.
  auto stage = viewKind_ == 0 && hooks.selectBarrier ? hooks.selectBarrier() : CsvRowPtr();
  const auto& wanShen = hooks.isWanShen;
  if (stage && wanShen && wanShen(stage->getInt32("Csv_Id"))) {
    autoBox_ = ComponentsFactory::createCheck("battleT_layoutbox_noselect", "battleT_layoutbox_select");
    autoBox_->setIsSelected(hooks.curFubenIsAuto && hooks.curFubenIsAuto());
    autoBox_->setPosition(336, 596);
    autoBox_->addEventListener(kChange, Listener::bind(this, &BattleTopUIBarrier::onAuto));
    addChild(autoBox_);
  }
}

void BattleTopUIBarrier::updateBount() {
  BattleTopUIBase::updateBount();
  if (!stageTxt_) return;
  const int32_t wave = _sceneModel.getCurBattleBarrier() + 1;
  switch (_sceneModel.reportType()) {
    case BattleSceneModel::REPORT_TYPE_BARRIER: {
      auto row = _sceneModel.barrierInfo();
      const std::string name = row ? row->getString("Csv_Name") : std::string();
      // With getCurBattleBarrier() at 0 the text ends in 1/3. Without a row only the name part is
      // empty.
      stageTxt_->setText(name + "  " + lan(63) + std::to_string(wave) + "/3");
      break;
    }
    case BattleSceneModel::REPORT_TYPE_PVP:
      stageTxt_->setText(_sceneModel.getOtherName());
      break;
    case BattleSceneModel::REPORT_TYPE_TOWER:
      // Written on the first wave only, so later waves keep the text. With neither hook set, layer
      // 1 and floor 0 give lan(1632, 1, 1).
      if (wave == 1) {
        auto& hooks = BattleHooks::instance();
        const int32_t layer = hooks.towerNowLevel ? hooks.towerNowLevel() : 1;
        const int32_t floor = hooks.towerCurrenBarrier ? hooks.towerCurrenBarrier() : 0;
        stageTxt_->setText(lan(1632, layer, floor + 1));
      }
      break;
    default:
      break;
  }
}

void BattleTopUIBarrier::onPlayerData(platform::Event&) { showRest(); }

// Runs at build and on each player data update, so reaching level 20 while the bar is up brings
// the box in; at 19 it is hidden and untouchable. The event can arrive before initHandler has made
// the box, hence the null check.
void BattleTopUIBarrier::showRest() {
  if (!restBox_) return;
  const bool high = PlayerCtrl::getInstance().playerData.Player_Level >= REST_LEVEL;
  restBox_->setVisible(high);
  restBox_->setTouchable(high);
}

void BattleTopUIBarrier::onRest(platform::Event&) {
  if (restBox_) CardLayoutCtrl::getInstance().isrecess = restBox_->isSelected();
}

void BattleTopUIBarrier::onAuto(platform::Event&) {
  if (!autoBox_) return;
  BattleHooks::fire(BattleHooks::instance().setCurFubenIsAuto, autoBox_->isSelected());
}

// The listeners come off the boxes while the pointers are still set. With stageTxt_ cleared, a
// late updateBount stops after the base part.
void BattleTopUIBarrier::dispose() {
  if (isDisposed()) return;
  GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                    Listener::bind(this, &BattleTopUIBarrier::onPlayerData));
  if (restBox_) restBox_->removeEventListener(kChange, Listener::bind(this, &BattleTopUIBarrier::onRest));
  if (autoBox_) autoBox_->removeEventListener(kChange, Listener::bind(this, &BattleTopUIBarrier::onAuto));
  stageTxt_.reset();
  friendTxt_.reset();
  plate_.reset();
  restBox_.reset();
  autoBox_.reset();
  BattleTopUIBase::dispose();
}

}  // namespace game
