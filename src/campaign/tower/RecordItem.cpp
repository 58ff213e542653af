/*
 * Renders one record of a tower sweep as a list cell whose height depends on its loot. commitData
 * takes the record from data(), has initialize build the children on the first run, then fills the
 * texts and both lists from the record and the tower model. The layout runs from top to bottom, so
 * the box part and the cell's final size come last. boxReward is static and needs no cell, which
 * lets RecordListView add the same box rewards to its totals.
 */
#include "campaign/tower/RecordItem.h"

#include "battle/BattleRewardPacker.h"
#include "battle/result/BattleRewardItem.h"
#include "campaign/TowerModel.h"
#include "platform/controls/ListLayout.h"
#include "session/models/ModenManager.h"
#include "tables/info/RewardInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
const char* const kDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
std::string white(const std::string& text) { return "<font color='#ffffff'>" + text + "</font>"; }
}  // namespace

// Ten to nineteen drop the leading "一", and a zero unit is left out: 10 gives "十", 15 "十五", 40
// "四十", and 42 takes kDigits[3], "十" and kDigits[1] for "四十二". Zero, negative numbers and those
// from 100 up fall through to plain digits.
std::string RecordItem::chineseNumber(int32_t n) {
  if (n >= 1 && n <= 9) return kDigits[n - 1];
  if (n >= 10 && n <= 99) {
    const int32_t tens = n / 10, units = n % 10;
    std::string s = tens == 1 ? std::string("十") : std::string(kDigits[tens - 1]) + "十";
    if (units != 0) s += kDigits[units - 1];
    return s;
  }
  return std::to_string(n);
}

// Gives nullopt when the record has no box list, an empty one or a first id of 0, and also when
// the table has no row for the id. Boxes after the first are not looked at.
std::optional<BattleRewardInfo> RecordItem::boxReward(const BattleRewardPacker& record, const TowerModel& model) {
  if (!record.boxList || record.boxList->empty() || (*record.boxList)[0] == 0) return std::nullopt;
  const bool perfect = model.getPerfectList(record.recordId);
  const CsvRowPtr row = RewardInfo::getRecord((*record.boxList)[0], perfect ? 1 : 0);
  if (!row) return std::nullopt;
  BattleRewardInfo info;
  info.itemId = static_cast<int32_t>(row->getInt("Csv_ObjId"));
  info.type = static_cast<int32_t>(row->getInt("Csv_ObjType"));
  info.num = static_cast<int32_t>(row->getInt("Csv_Num"));
  return info;
}

RecordItem::RecordItem() { setTouchable(false); }

// Builds a one-row list of BattleRewardItem cells that neither scrolls vertically nor takes
// touches; loot and box reward share it and differ only in width.
std::shared_ptr<platform::List> RecordItem::row(double width) {
  auto list = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<BattleRewardItem>(); }, 2, {}, false,
      false, false);
  list->setSize(width, 92);
  list->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
  list->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list->setTouchable(false);
  return list;
}

void RecordItem::initialize() {
  // commitData calls this on each commit, so a set bg_ ends it early; otherwise a reused cell
  // would gain a second set of children.
  if (bg_) return;
  bg_ = ComponentsFactory::createCommonInstanceImg("towermopupLayer");
  addChild(bg_);
  title_ = std::make_shared<MyLabel>("", WIDTH, 0xF9C444, "center", 26, 18);
  gold_ = std::make_shared<MyLabel>("", 300, 0xD0B070, "left", 24, 16);
  exp_ = std::make_shared<MyLabel>("", 300, 0xD0B070, "left", 24, 16);
  lootCaption_ = std::make_shared<MyLabel>("", 300, 0xD0B070, "left", 24, 16);
  boxCaption_ = std::make_shared<MyLabel>("", 300, 0xD0B070, "left", 24, 16);
  title_->setPosition(0, 10);
  gold_->setPosition(20, 40);
  exp_->setPosition(20, 64);
  lootCaption_->setPosition(20, 88);
  loot_ = row(253);
  loot_->setPosition(40, 113);
  box_ = row(80);
  // The background was added before these, so they are drawn on top of it.
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(title_), platform::DisplayObjectPtr(gold_), platform::DisplayObjectPtr(exp_),
        platform::DisplayObjectPtr(lootCaption_), platform::DisplayObjectPtr(loot_),
        platform::DisplayObjectPtr(boxCaption_), platform::DisplayObjectPtr(box_)})
    addChild(d);
}

void RecordItem::commitData() {
  const auto record = data().object<BattleRewardPacker>();
  if (!record) return;
  initialize();
  const TowerModel& model = ModenManager::getInstance().initTowerModel();
  title_->setText(lan(1632, chineseNumber(model.getNowLevel()), record->recordId));
  gold_->setHtmltext(lan(1291) + white(std::to_string(record->goldnum)));
  exp_->setHtmltext(lan(1292) + white(detail::lanNumber(record->getexp)));
  const size_t goods = record->goodsList.size();
  lootCaption_->setText(goods == 0 ? lan(1300) : lan(1299));
  std::vector<platform::DataItem> items;
  for (const auto& g : record->goodsList)
    if (g) items.emplace_back(g);
  loot_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
  loot_->setVisible(goods > 0);
  const bool perfect = model.getPerfectList(record->recordId);
  boxCaption_->setText(perfect ? lan(1708) : lan(1289));
  // With h as the loot caption's height and its y of 88, boxY is 88 + h - 2 without goods, 88 + h
  // + 82 for one to four goods and 88 + h + 136 from five up, which leaves room for a taller loot
  // area.
  const double gap = goods == 0 ? -2 : goods <= 4 ? 82 : 136;
  const double boxY = lootCaption_->y() + lootCaption_->height() + gap;
  boxCaption_->setPosition(20, boxY);
  std::vector<platform::DataItem> box;
  if (auto reward = boxReward(*record, model)) box.emplace_back(std::make_shared<BattleRewardInfo>(*reward));
  box_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(box)));
  box_->setPosition(40, boxY + 30);
  _xlWidth = WIDTH;
  // The height follows from boxY, so it must be set after the gap is known; the background is then
  // stretched to the same size.
  _xlHeight = boxY + 30 + 80;
  setSize(_xlWidth, _xlHeight);
  bg_->setWidth(_xlWidth);
  bg_->setHeight(_xlHeight);
}

void RecordItem::dispose() { ListItemRenderer::dispose(); }

}  // namespace game
