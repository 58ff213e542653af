/*
 * Shows what refining one worn item costs and gains, and sends the request when the player agrees.
 * A click event leads to setData(), which reads the rows of the item's level and the next one,
 * then either shows the price, protection offer and preview or replaces them with a cap tip.
 * refine() works from what setData() left behind: the item, the two prices and whether a cap tip
 * exists. The server's answer arrives as an event and plays the success or loss effect. dispose()
 * ends the listening.
 */
#include "equipment/box/EquipmentRefineView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEquipment.h"
#include "equipment/box/BoxTabParts.h"
#include "growth/GrowthPanels.h"
#include "session/SessionHooks.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using boxtabs::label;
using platform::Event;
using platform::Listener;

namespace {

constexpr double kIconX = 40, kIconY = 170;
constexpr double kGroupX = 190, kGroupY = 150;
constexpr double kRowStep = 26;

bool goldMode() { return GameConfig::ISNEEDCHANGE; }
std::string number(double v) { return detail::lanNumber(v); }
// An item without a table row counts as quality 0.
int32_t qualityOf(const EquipmentInfo& e) { return e.pCsv ? static_cast<int32_t>(e.pCsv->getInt("Csv_Quality")) : 0; }

// The base value with a refine gain, cut toward zero as the card's sums are, plus the growth part.
int64_t withGain(int64_t base, int64_t growth, int64_t gain) {
  // The gain is in ten-thousandths and applies to the base alone. Base 101, gain 2500 and growth
  // 10 give 1.25 * 101 = 126.25, cut to 126, plus 10 = 136.
  const double v = (static_cast<double>(gain) / 10000 + 1) * static_cast<double>(base);
  // Converting a double outside the int64_t range is undefined behaviour, so such a product is
  // dropped and the growth part returned by itself.
  if (!std::isfinite(v) || std::abs(v) >= 9.2e18) return growth;
  return static_cast<int64_t>(std::trunc(v)) + growth;
}

}  // namespace

EquipmentRefineView::EquipmentRefineView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {
  label(*this, "精炼规则：", 20, 10, 200, 0xFFFF00, 20);
  label(*this, "1.每件装备可以对基础属性进行精炼，从而大幅度提高属性数值", 20, 40, 540, 0xFFFFFF, 16);
  label(*this, "2.装备品质越高精炼后属性越高", 20, 64, 540, 0xFFFFFF, 16);
  label(*this, "3.使用装备保护可以在精炼失败时保护精炼等级不降低", 20, 88, 540, 0xFFFFFF, 16);
  label(*this, "从左侧装备栏中选择要精炼的装备", 20, 122, 400, 0x00FF00, 16);

  icon_ = std::make_shared<SingleEquipment>();
  icon_->setPosition(kIconX, kIconY);
  addChild(icon_);
  name_ = label(*this, "", kIconX - 40, kIconY + SingleEquipment::SIZE + 6, 160, 0xFFFFFF, 16, "center");

  // Holds all that must vanish together when no refine can be bought; the icon and name stay
  // outside it and remain visible. Children use its coordinates: the button at 120, 272 lands at
  // 310, 422 in the view.
  group_ = std::make_shared<platform::Sprite>();
  group_->setPosition(kGroupX, kGroupY);
  addChild(group_);
  arrow_ = ComponentsFactory::createCommonInstanceImg("Recast.Arrows", 150, 40);
  group_->addChild(arrow_);
  price_ = label(*group_, "", 0, 170, 340);
  protect_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1");
  protect_->setPosition(0, 200);
  group_->addChild(protect_);
  protectTip_ = label(*group_, "", 36, 204, 300);
  info_ = label(*group_, "", 0, 236, 340, 0xFFFFFF, 16);
  refineBtn_ =
      ComponentsFactory::createButton("btn_equip_def", "btn_equip_down", "", "精炼", [this](Event&) { refine(); });
  refineBtn_->setPosition(120, 272);
  group_->addChild(refineBtn_);

  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentRefineView::onClick));
  bus.addEventListener(EquipmentModel::EQUIP_RUSH, Listener::bind(this, &EquipmentRefineView::onRush));
  listening_ = true;
}

// Leaves the dispatcher listeners alone; dispose() removes them and has to be called first.
EquipmentRefineView::~EquipmentRefineView() = default;

// The icon is replaced by a new one instead of being emptied. With data_ null, refine() only asks
// for an item, so the unknown prices are never charged.
void EquipmentRefineView::refreshView() {
  if (isDisposed()) return;
  data_.reset();
  if (icon_) {
    icon_->removeFromParent();
    icon_->dispose();
  }
  icon_ = std::make_shared<SingleEquipment>();
  icon_->setPosition(kIconX, kIconY);
  addChild(icon_);
  name_->setText("");
  nowPay_ = privatePay_ = 0;
  if (goldMode()) {
    protectTip_->setText("花费???金币保护");
    price_->setText("消耗金币：???");
  } else {
    protectTip_->setText("花费???钻石保护");
    price_->setText(lan(543) + "：???");
  }
  info_->setText("");
  group_->setVisible(true);
  removeCapTip();
  clearPreview();
}

// Null empties the panel through refreshView(). Otherwise the item is stored before the cap and
// level checks, so data_ can be set while refining is blocked; refine() tells the two apart by
// capTip_.
void EquipmentRefineView::setData(const std::shared_ptr<EquipmentInfo>& item) {
  if (isDisposed()) return;
  if (!item) {
    refreshView();
    return;
  }
  data_ = item;
  icon_->setData(item);
  std::string name = item->pCsv ? item->pCsv->getString("Csv_Name") : std::string();
  if (item->rushLevel > 0) name += " <font color='#ed02ed'>+" + std::to_string(item->rushLevel) + "</font>";
  name_->setHtmltext(name);

  // Rows are read afresh for each item: a missing row must not leave another item's values behind.
  rush_ = EquipmentRushInfo();
  _rush_ = EquipmentRushInfo();
  nowPay_ = privatePay_ = 0;
  clearPreview();
  rush_.readConfig(item->rushLevel);
  // Levels index the rows from 0: with a length of 10, level 9 still passes this test and level 10
  // is capped. A row that could not be read is treated the same way.
  if (item->rushLevel < 0 || static_cast<size_t>(item->rushLevel) >= EquipmentRushInfo::getLength() || !rush_.pCsv) {
    showCapTip(CAP_TIP);
    return;
  }
  _rush_.readConfig(item->rushLevel + 1);
  // The requirement of the refine being bought: its own row's.
  if (PlayerCtrl::getInstance().playerData.Player_Level < rush_.Csv_PlayerLv) {
    showCapTip(std::string(CAP_TIP) + "\n(继续精炼需要玩家等级：" + std::to_string(rush_.Csv_PlayerLv) + "级)");
    return;
  }
  group_->setVisible(true);
  removeCapTip();

  // Both prices depend on quality as well as level. In gold mode they are scaled to single coins:
  // 3 and 2 become 30000 and 20000, and a protected refine costs 50000, shown as 5 with the
  // ten-thousand sign.
  const int32_t quality = qualityOf(*item);
  nowPay_ = static_cast<double>(EquipmentRushInfo::byQuality(rush_.Csv_RushMoneyCount, quality));
  privatePay_ = static_cast<double>(EquipmentRushInfo::byQuality(rush_.Csv_PertectMoneyCount, quality));
  const bool gold = goldMode();
  if (gold) {
    nowPay_ *= 10000;
    privatePay_ *= 10000;
  }
  info_->setHtmltext(rush_.Csv_ShowInfo);
  price_->setText(gold ? "消耗金币：" + number(nowPay_ / 10000) + "万" : lan(543) + "：" + number(nowPay_));
  if (privatePay_ > 0) {
    protect_->setIsEnabled(true);
    protect_->setFilter(nullptr);
    protectTip_->setColor(TIP_COLOR);
    protectTip_->setText(gold ? "花费" + number(privatePay_ / 10000) + "万金币保护"
                              : "花费" + number(privatePay_) + "钻石保护");
  } else {
    // The tick has to go as well as the input: refine() reads it directly, and a tick kept from an
    // earlier item would be sent as a protection request. The branch above leaves the player's
    // tick as it was.
    protect_->setIsSelected(false);
    protect_->setIsEnabled(false);
    protect_->setFilter(DisplayFilters::gray());
    protectTip_->setColor(TIP_OFF_COLOR);
    protectTip_->setText("本次精炼无法进行保护");
  }
  buildPreview(*item);
}

// Adds one row per stat line, numbered through across the slots, so row n sits at 26 * n. It
// appends to previewLabels_ without clearing; the caller runs clearPreview() first, or old and new
// rows would overlap.
void EquipmentRefineView::buildPreview(const EquipmentInfo& item) {
  EquipmentBoxCtrl::StatLists arr;
  EquipmentBoxCtrl::check(arr, item);
  const int32_t quality = qualityOf(item);
  // A missing next row reads as no gain.
  const int64_t now = EquipmentRushInfo::byQuality(rush_.Csv_Gain, quality);
  const int64_t next = _rush_.pCsv ? EquipmentRushInfo::byQuality(_rush_.Csv_Gain, quality) : 0;
  double y = 0;
  for (const auto& slot : arr)
    for (const auto& line : slot) {
      // value takes the refine gain and _value is added after it, so the two columns differ only
      // by the gain used.
      auto left = label(*group_, line.name + ":" + std::to_string(withGain(line.value, line._value, now)), 0, y, 150);
      auto right = label(*group_, line.name + ":" + std::to_string(withGain(line.value, line._value, next)), 200, y,
                         150, 0x00FF00);
      previewLabels_.emplace_back(left, right);
      y += kRowStep;
    }
}

// The labels are children of group_, so each is detached there before the list lets go of it. An
// empty list is fine.
void EquipmentRefineView::clearPreview() {
  for (auto& [left, right] : previewLabels_) {
    left->removeFromParent();
    right->removeFromParent();
    left->dispose();
    right->dispose();
  }
  previewLabels_.clear();
}

std::vector<std::pair<std::string, std::string>> EquipmentRefineView::preview() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [left, right] : previewLabels_) out.emplace_back(left->text(), right->text());
  return out;
}

// Blocks refining as well as explaining why: refine() returns while capTip_ is set. A second call
// reuses the label and changes only its text.
void EquipmentRefineView::showCapTip(const std::string& text) {
  group_->setVisible(false);
  clearPreview();
  if (!capTip_) {
    // Sits on the view, not on group_, which has just been hidden.
    capTip_ = label(*this, "", kGroupX - 20, kGroupY + 100, 380, CAP_COLOR, 20, "center");
    capTip_->setHeight(70);
    capTip_->setWordWrap(true);
  }
  capTip_->setText(text);
}

// The reset to null is what lets refine() work again, so hiding the label would not be enough.
void EquipmentRefineView::removeCapTip() {
  if (!capTip_) return;
  capTip_->removeFromParent();
  capTip_->dispose();
  capTip_.reset();
}

void EquipmentRefineView::refine() {
  if (!data_) {
    MessageCtrl::getInstance().showMessage("请选择需要精炼的装备！");
    return;
  }
  // At the cap or below the level there is nothing to buy.
  if (capTip_) return;
  // Tick, price and flag are taken at the press. The closure copies the guid and flag, so ticking
  // the box or choosing another item while the dialog is open does not alter the request.
  const bool ticked = protect_->isSelected();
  const double price = ticked ? nowPay_ + privatePay_ : nowPay_;
  const int32_t flag = ticked ? 1 : 0;
  const auto& player = PlayerCtrl::getInstance().playerData;
  // The dialog may outlive the panel: the answer carries what was asked about.
  auto go = [guid = data_->guid, flag] { ProtocalEquipmentSystem::getInstance().rushEquip(guid, flag); };
  // Gold is always confirmed first. The other currency is confirmed only if
  // detectionConsumerTips() returns true, and a shortage there leads to the recharge dialog.
  if (goldMode()) {
    if (player.Player_Gold >= price)
      Alert::show("确定花费" + number(price / 10000) + "万金币精炼？", "提示", 0, go, {}, lan(440), lan(437));
    else
      MessageCtrl::getInstance().showMessage("金币不足");
    return;
  }
  if (player.Player_Money >= price) {
    if (!SystemCtrl::getInstance().detectionConsumerTips(boxtabs::spendAmount(price)))
      go();
    else
      Alert::show("确定花费" + number(price) + "钻石精炼？", "提示", 0, go, {}, lan(440), lan(437));
    return;
  }
  boxtabs::rechargeDialog("钻石不足精炼需要消耗" + number(price) + "钻石，请充值！");
}

void EquipmentRefineView::onClick(Event& e) {
  if (auto item = boxtabs::wornItem(e)) setData(item);
}

// Any result other than 1 plays the loss effect, whereas a payload of another type is ignored.
// Prices and preview stay as they are until setData() runs again.
void EquipmentRefineView::onRush(Event& e) {
  const auto* answer = std::any_cast<EquipmentModel::EquipResult>(&e.data());
  if (!answer) return;
  const double x = icon_ ? icon_->x() : kIconX, y = icon_ ? icon_->y() : kIconY;
  if (answer->result == 1) {
    boxtabs::playEffect(success_, *this, SUCCESS_SHEET, x - 5, y - 5, 2);
  } else {
    boxtabs::playEffect(loss_, *this, LOSS_SHEET, x - 10, y - 50, 1);
  }
}

// Guarded against a second run. Once it is done, setData() and refreshView() return early, so a
// late call builds no new labels.
void EquipmentRefineView::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentRefineView::onClick));
    bus.removeEventListener(EquipmentModel::EQUIP_RUSH, Listener::bind(this, &EquipmentRefineView::onRush));
  }
  listening_ = false;
  clearPreview();
  growthpanels::disposeEffects({&success_, &loss_});
  if (icon_) icon_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
