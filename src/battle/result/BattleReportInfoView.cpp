/*
 * Fills the left panel of the result screen from the reward record and runs the experience
 * count-up. The constructor builds the labels, icons, bar and loot list once; setData resets the
 * panel, writes title, gold and level, and loads the figures the animation starts from.
 * beginAnimate then drains _getExpValue frame by frame through onFrame, which moves bar and label
 * together and goes over to the new level's maximum when the old one is filled. setData must come
 * before beginAnimate, which does nothing without a record.
 */
#include "battle/result/BattleReportInfoView.h"

#include <cmath>
#include <string>

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "battle/result/BattleRewardItem.h"
#include "battle/result/ResultPicture.h"
#include "platform/controls/ListCollection.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "tables/managers/ExpManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double BAR_BACK_X = 105, BAR_BACK_Y = 290;
constexpr double LOOT_W = 380, LOOT_H = 80, LOOT_GAP = 10;

MyLabelPtr label(double width, float size, const char* item, const std::string& halign = "left") {
  auto l = std::make_shared<MyLabel>("", width, 0xFFFFFF, halign, 30, size, true);
  Assets::positionDisplay(l.get(), BattleReportInfoView::GROUP, item);
  return l;
}
// The fraction is cut, not rounded: 12.9 gives "+12".
std::string plus(double v) { return "+" + std::to_string(static_cast<int64_t>(v)); }
int32_t maxExp(int32_t level) { return ExpManager::getInstance().getPlayerMaxExpByLevel(level); }
}  // namespace

std::shared_ptr<platform::Image> BattleReportInfoView::picture(const char* name, const char* item) {
  auto img = resultPicture(name);
  Assets::positionDisplay(img.get(), GROUP, item);
  addChild(img);
  return img;
}

BattleReportInfoView::BattleReportInfoView() {
  picture("reward.barrierPic", "barrierNameIcon");
  title_ = label(400, 24, "fubenName");
  addChild(title_);
  goldIcon_ = picture("reward.goldcoinPic", "goldIcon");
  goldIcon_->setScale(0.7);
  gold_ = label(221, 22, "getGoldenLabel");
  addChild(gold_);
  expIcon_ = picture("reward.expPic", "expIcon");
  exp_ = label(221, 22, "getExpLabel");
  addChild(exp_);
  picture("reward.levelWord", "levelIcon");
  level_ = label(150, 22, "levelNum");
  addChild(level_);
  auto back = resultPicture("BattleReward_tiliCBg");
  back->setPosition(BAR_BACK_X, BAR_BACK_Y);
  addChild(back);
  bar_ = ComponentsFactory::createGauge("BattleReward_tiliC");
  if (bar_) {
    Assets::positionDisplay(bar_.get(), GROUP, "ExpImage");
    bar_->setRatio(0);
    addChild(bar_);
  }
  auto heading = std::make_shared<MyLabel>("战利品", 380, 0xFFFFFF, "center", 30, 20);
  Assets::positionDisplay(heading.get(), GROUP, "hdzlLabel");
  addChild(heading);
  loot_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<BattleRewardItem>(); }, LOOT_GAP, {},
      false, false, false);
  loot_->setSize(LOOT_W, LOOT_H);
  // The list is placed but stays out of the display tree until setData adds it, which is why
  // dispose has a case for a list without a parent.
  Assets::positionDisplay(loot_.get(), GROUP, "rewardPanel");
}

BattleReportInfoView::~BattleReportInfoView() = default;

void BattleReportInfoView::clear() {
  loot_->removeFromParent();
  gold_->setText("");
  exp_->setText("");
  showIcons(false, false);
  stopCount();
}

// An icon stands only beside a value: a fight that gave no gold or no experience shows neither icon nor figure.
void BattleReportInfoView::showIcons(bool gold, bool exp) {
  goldIcon_->setVisible(gold);
  expIcon_->setVisible(exp);
}

void BattleReportInfoView::setData(const std::shared_ptr<BattleRewardPacker>& packer) {
  // Clearing first stops a count still running on the old figures and detaches the list, so that
  // it is added afresh below.
  clear();
  packer_ = packer;
  std::vector<platform::DataItem> items;
  if (packer)
    for (const auto& g : packer->goodsList) items.emplace_back(g);
  // A null record gets this far too, so the loot row is then empty rather than left with the
  // previous goods.
  loot_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
  addChild(loot_);
  if (!packer) return;

  auto& model = ModenManager::getInstance().initBattleSceneModel();
  auto& hooks = BattleHooks::instance();
  // The tower and default cases leave the title as it was when they have no text to show, while an
  // arena without a name blanks it.
  switch (model.reportType()) {
    case BattleSceneModel::REPORT_TYPE_PVP: {
      const std::string name = hooks.arenaTypeName ? hooks.arenaTypeName() : std::string();
      title_->setText(name.empty() ? "" : name + "--" + name);
      break;
    }
    case BattleSceneModel::REPORT_TYPE_TOWER:
      if (hooks.getTowerInfoDes) {
        const auto des = hooks.getTowerInfoDes();
        if (!des.layer.empty() || !des.level.empty()) title_->setText(des.layer + "---" + des.level);
      }
      break;
    case BattleSceneModel::REPORT_TYPE_WORLDBOSS:
      title_->setText("   世界boss -- 世界boss");
      break;
    case BattleSceneModel::REPORT_TYPE_RESFIGHT:
      title_->setText(RESFIGHT_TITLE);
      break;
    default:
      if (const auto stage = model.barrierInfo())
        title_->setText(stage->getString("Csv_Name") + "--" + stage->getString("Csv_SubName"));
  }

  auto& player = PlayerCtrl::getInstance();
  level_->setText(std::to_string(player.Player_PreLevel));
  if (packer->goldnum > 0) {
    gold_->setText(plus(packer->goldnum));
  } else if (packer->goldnum == 0) {
    gold_->setText("");
    exp_->setText("");
  }
  // The bar starts from the level and experience held before the fight; the current level's
  // maximum is kept ready for when the count crosses into it.
  _preLevelExpValue = maxExp(player.Player_PreLevel);
  _curLevelExpValue = maxExp(player.playerData.Player_Level);
  _curExpValue = player.Player_PreExp;
  _getExpValue = packer->getexp;
  showIcons(packer->goldnum > 0, packer->getexp > 0);
  showBar(_preLevelExpValue);
}

void BattleReportInfoView::showBar(double max) {
  // A maximum of 0 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25, and 210
  // of 200 is held at 1.
  if (bar_) bar_->setRatio(max > 0 ? std::clamp(_curExpValue / max, 0.0, 1.0) : 0.0);
}

void BattleReportInfoView::beginAnimate() {
  if (!packer_) return;
  if (_getExpValue > 0) {
    _stepExpValue = _getExpValue / MAX_STEP;
    _getAddExpValue = 0;
    counting_ = true;
    addEventListener(platform::DisplayEvents::ENTER_FRAME,
                     platform::Listener::bind(this, &BattleReportInfoView::onFrame));
  } else {
    showBar(_curLevelExpValue);
  }
}

// Example: 90 of 100 before the fight and a gain of 30 give steps of 1. After ten frames the bar
// reaches 100 and restarts at 0; if the new maximum is 300, the step becomes 10, the 20 left take
// two more frames and the bar rests at 20 of 300.
void BattleReportInfoView::onFrame(platform::Event&) {
  // The frame after the last step does the closing: it writes the record's own figure, so the
  // label doesn't depend on how the steps added up.
  if (_getExpValue <= 0) {
    stopCount();
    showBar(_curLevelExpValue);
    exp_->setText(plus(packer_ ? packer_->getexp : 0));
    return;
  }
  _getExpValue -= _stepExpValue;
  _curExpValue = static_cast<int32_t>(_curExpValue + _stepExpValue);
  _getAddExpValue += _stepExpValue;
  exp_->setText(plus(std::floor(_getAddExpValue)));
  showBar(_preLevelExpValue);
  if (_preLevelExpValue > 0 && _curExpValue >= _preLevelExpValue) {
    _curExpValue = 0;
    _preLevelExpValue = _curLevelExpValue;
    _stepExpValue = static_cast<double>(_curLevelExpValue) / MAX_STEP;
    level_->setText(std::to_string(PlayerCtrl::getInstance().playerData.Player_Level));
  }
}

// Does nothing when no count runs, so clear and dispose call it without checking. The listener is
// bound again from the same object and method to match the one beginAnimate added.
void BattleReportInfoView::stopCount() {
  if (!counting_) return;
  counting_ = false;
  removeEventListener(platform::DisplayEvents::ENTER_FRAME,
                      platform::Listener::bind(this, &BattleReportInfoView::onFrame));
}

void BattleReportInfoView::dispose() {
  if (isDisposed()) return;
  stopCount();
  if (loot_ && !loot_->parent()) loot_->dispose();
  Sprite::dispose();
}

}  // namespace game
