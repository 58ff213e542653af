/*
 * Shows one worn item's recast attribute, sells a new roll and saves its outcome. A click event
 * from the shared dispatcher picks the item; setRecastEquipdata() then fills the name, ranges,
 * price and current column, and onClick() adds the candidate the record still holds. recast() and
 * save() send the same request with a different last argument, 0 and 1, and the answer returns as
 * an event that plays the success effect. Attribute texts travel through the controller's
 * equipAttribute_one list, which is emptied after each read.
 */
#include "equipment/box/EquipmentRecastView.h"

#include <algorithm>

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
#include "shell/resources/Assets.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/RecastInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using boxtabs::label;
using platform::Event;
using platform::Listener;

namespace {

constexpr double kIconX = 40, kIconY = 170;
constexpr double kCurrentX = 190, kCandidateX = 380, kColumnY = 176, kRowStep = 26;

// Read afresh on each call, while price_ is scaled once in the constructor: the flag has to keep
// its value during the view's life, or balance and price would be in different currencies.
bool goldMode() { return GameConfig::ISNEEDCHANGE; }
int64_t balance() {
  const auto& p = PlayerCtrl::getInstance().playerData;
  return goldMode() ? p.Player_Gold : p.Player_Money;
}

}  // namespace

EquipmentRecastView::EquipmentRecastView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {
  place(*label(*this, "重铸规则：", 0, 0, 200, 0xFFFF00, 20), "recastTitleText", 20, 10);
  place(*label(*this, "1、重铸可以得到新的附加属性", 0, 0, 520, 0xFFFFFF, 16), "recastText1", 20, 40);
  place(*label(*this, "2、重铸可以改变装备附加属性种类", 0, 0, 520, 0xFFFFFF, 16), "recastText2", 20, 64);
  place(*label(*this, "3、点击保存替换原有附加属性", 0, 0, 520, 0xFFFFFF, 16), "recastText3", 20, 88);
  label(*this, lan(541), 20, 122, 400, 0x00FF00, 16);

  icon_ = std::make_shared<SingleEquipment>();
  icon_->setPosition(kIconX, kIconY);
  addChild(icon_);
  name_ = label(*this, "", kIconX - 40, kIconY + SingleEquipment::SIZE + 6, 160, 0xFFFFFF, 16, "center");
  arrow_ = ComponentsFactory::createCommonInstanceImg("Recast.Arrows", kCandidateX - 50, kColumnY);
  addChild(arrow_);

  saveBtn_ =
      ComponentsFactory::createButton("btn_equip_def", "btn_equip_down", "", lan(544), [this](Event&) { save(); });
  place(*saveBtn_, "saveBtn", 380, 290);
  addChild(saveBtn_);
  recastBtn_ =
      ComponentsFactory::createButton("btn_equip_def", "btn_equip_down", "", lan(609), [this](Event&) { recast(); });
  place(*recastBtn_, "recastBut", 200, 290);
  addChild(recastBtn_);
  priceLabel_ = label(*this, "", kCurrentX, 250, 340);

  label(*this, "重铸属性范围", 20, 350, 300, 0xFFFF00);
  for (size_t i = 0; i < ranges_.size(); ++i)
    ranges_[i] = label(*this, "", 20 + 260 * static_cast<double>(i % 2), 380 + 30 * static_cast<double>(i / 2), 250);

  // The price sits on the model, as the workshop's other prices do.
  const int64_t value = CsvManager::Instance().configCsv().configValueByName("WeaponBlushMoney");
  // In gold mode the table holds units of ten thousand: a value of 5 gives a price_ of 50000,
  // which checkGold() divides back to 5 for its label.
  price_ = goldMode() ? value * 10000 : value;
  // The model's field is 32 bits wide, so a larger price is capped there: 3000000000 is stored as
  // 2147483647. The balance checks use the uncapped price_.
  ctrl_.getEquipModel().recastExpendGold = static_cast<int32_t>(std::clamp<int64_t>(price_, INT32_MIN, INT32_MAX));
  priceLabel_->setText((goldMode() ? std::string("消耗金币") : lan(543)) + "：" + std::to_string(price_));

  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentRecastView::onClick));
  bus.addEventListener(EquipmentModel::EQUIP_RECAST, Listener::bind(this, &EquipmentRecastView::onRecast));
  listening_ = true;
}

// Does not unregister anything: the dispatcher listeners come off in dispose(), which therefore
// has to run before the last reference goes.
EquipmentRecastView::~EquipmentRecastView() = default;

void EquipmentRecastView::place(platform::DisplayObject& obj, const char* key, double x, double y) {
  if (auto r = Assets::getPosition(LAYOUT, key))
    obj.setPosition(r->x, r->y);
  else
    obj.setPosition(x, y);
}

// Replaces all that is shown for the item and wipes the candidate column, so setEndData() has to
// be called after it, as onClick() does. A null item leaves the panel as it was.
void EquipmentRecastView::setRecastEquipdata(const std::shared_ptr<EquipmentInfo>& item) {
  if (isDisposed() || !item) return;
  data_ = item;
  name_->setText(item->pCsv ? item->pCsv->getString("Csv_Name") : std::string());

  const auto* regions =
      item->pCsv ? RecastInfo::getInstance().getRegionByType(item->pCsv->getInt("Csv_Type")) : nullptr;
  // Walks the four labels rather than the regions, so leftovers of the previous item are blanked:
  // with two regions, labels 0 and 1 get texts and 2 and 3 become empty. Regions past the fourth
  // are not shown.
  for (size_t i = 0; i < ranges_.size(); ++i) {
    if (regions && i < regions->size()) {
      const auto& r = (*regions)[i];
      ranges_[i]->setText(r.name + "(" + std::to_string(r.min) + "-" + std::to_string(r.max) + ")");
    } else {
      ranges_[i]->setText("");
    }
  }
  icon_->setData(item);
  checkGold();

  // The controller answers through its own equipAttribute_one list. The lines are copied and the
  // list cleared at once, so they cannot turn up in the next read.
  ctrl_.updateEquipmentAttribute(item.get());
  std::vector<std::string> now = ctrl_.equipAttribute_one;
  ctrl_.equipAttribute_one.clear();
  if (now.empty()) now.emplace_back(NO_ATTRIBUTE);
  column(current_, now, kCurrentX, 0xFFFFFF);
  column(candidate_, {}, kCandidateX, CANDIDATE_COLOR);
}

void EquipmentRecastView::setEndData(const std::vector<std::string>& texts) {
  if (isDisposed()) return;
  column(candidate_, texts, kCandidateX, CANDIDATE_COLOR);
}

// Rebuilds a column from nothing: the old labels leave the view before they are dropped, then each
// text gets its own row, at y 176, 202, 228 and so on. An empty list of texts just clears the
// column.
void EquipmentRecastView::column(std::vector<std::shared_ptr<MyLabel>>& labels, const std::vector<std::string>& texts,
                                 double x, uint32_t color) {
  for (auto& l : labels) {
    l->removeFromParent();
    l->dispose();
  }
  labels.clear();
  double y = kColumnY;
  for (const auto& t : texts) {
    labels.push_back(label(*this, t, x, y, 170, color));
    y += kRowStep;
  }
}

// Compares with the balance at the moment of the call; a balance equal to the price is enough.
// Later changes are not noticed until the next call, which is why recast() compares again.
void EquipmentRecastView::checkGold() {
  recastBtn_->setTouchable(balance() >= price_);
  priceLabel_->setText(goldMode() ? "消耗金币：" + detail::lanNumber(static_cast<double>(price_) / 10000) + "万"
                                  : lan(543) + "：" + std::to_string(price_));
}

// Asks for a roll of the shown item. Gold always goes through a confirmation; the other currency
// may skip it, and a shortage there opens the recharge dialog instead of a plain message.
void EquipmentRecastView::recast() {
  if (!data_) return;
  // The dialog may outlive the panel: the roll is of the item asked about.
  auto roll = [guid = data_->guid] { ProtocalEquipmentSystem::getInstance().equipRecast(guid, 0); };
  if (goldMode()) {
    if (balance() < price_) {
      MessageCtrl::getInstance().showMessage("金币不足");
      return;
    }
    Alert::show("您确定花费" + detail::lanNumber(static_cast<double>(price_) / 10000) + "万金币，重铸吗？", "提示", 0,
                roll, {}, lan(440), lan(437));
    return;
  }
  if (balance() < price_) {
    boxtabs::rechargeDialog(lan(94, price_));
    return;
  }
  // A false answer sends the request at once, a true one asks the player first. Both ways run the
  // same closure.
  if (!SystemCtrl::getInstance().detectionConsumerTips(boxtabs::spendAmount(static_cast<double>(price_))))
    roll();
  else
    Alert::show(lan(546, price_), "提示", 0, roll, {}, lan(440), lan(437));
}

// Keeps the candidate of the last roll. A recastEndAttrType of 0 marks a record without one, so
// nothing is sent and the player is told to roll first.
void EquipmentRecastView::save() {
  if (!data_) return;
  if (data_->recastEndAttrType == 0) {
    MessageCtrl::getInstance().showMessage("请先重铸");
    return;
  }
  ProtocalEquipmentSystem::getInstance().equipRecast(data_->guid, 1);
}

void EquipmentRecastView::onClick(Event& e) {
  auto item = boxtabs::wornItem(e);
  if (!item) return;
  setRecastEquipdata(item);
  if (item->recastEndAttrType == 0) return;
  // The candidate of an earlier roll stays on the record.
  EquipmentInfo scratch;
  // The candidate is put into a throwaway record as if it were the current attribute, so the
  // controller words both columns alike and the item itself stays unchanged.
  scratch.attrType = item->recastEndAttrType;
  scratch.setRecastVal(item->recastEndVal);
  ctrl_.updateEquipmentAttribute(&scratch);
  const std::vector<std::string> texts = ctrl_.equipAttribute_one;
  ctrl_.equipAttribute_one.clear();
  setEndData(texts);
}

// Only a payload of the expected type with result 1 plays the effect. The columns are not
// rewritten here.
void EquipmentRecastView::onRecast(Event& e) {
  const auto* answer = std::any_cast<EquipmentModel::EquipResult>(&e.data());
  if (!answer || answer->result != 1) return;
  const double x = icon_ ? icon_->x() : kIconX, y = icon_ ? icon_->y() : kIconY;
  boxtabs::playEffect(success_, *this, SUCCESS_SHEET, x - 5, y - 5, 2);
}

// Always four entries, blank ones included, unlike current() and candidate(), which give one per
// row.
std::vector<std::string> EquipmentRecastView::ranges() const {
  std::vector<std::string> out;
  for (const auto& l : ranges_) out.push_back(l->text());
  return out;
}

std::vector<std::string> EquipmentRecastView::current() const {
  std::vector<std::string> out;
  for (const auto& l : current_) out.push_back(l->text());
  return out;
}

std::vector<std::string> EquipmentRecastView::candidate() const {
  std::vector<std::string> out;
  for (const auto& l : candidate_) out.push_back(l->text());
  return out;
}

// Runs once; later calls return at the guard. The listeners are removed with the same object and
// method pairs they were added with, and the base class is disposed last, after the effects and
// the icon.
void EquipmentRecastView::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentRecastView::onClick));
    bus.removeEventListener(EquipmentModel::EQUIP_RECAST, Listener::bind(this, &EquipmentRecastView::onRecast));
  }
  listening_ = false;
  growthpanels::disposeEffects({&success_});
  if (icon_) icon_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
