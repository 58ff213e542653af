/*
 * Fills two tip panels with a heading and a row of goods icons. PerfectBoxTips reuses its icons
 * between calls, while BarrierRewardTips builds them anew from BarrierSmallItem::dropList and also
 * works out its panel size. Both can be filled repeatedly.
 */
#include "campaign/map/PerfectBoxTips.h"

#include "campaign/map/BarrierRewardsBox.h"
#include "campaign/map/BarrierSmallItem.h"
#include "tables/info/BattleBarrierInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

std::shared_ptr<platform::TextField> tipText(double width, uint32_t color) {
  auto tf = ComponentsFactory::defaultTF();
  tf.size = 18;
  tf.color = color;
  auto field = std::make_shared<platform::TextField>(width, 24, "", tf);
  field->setTouchable(false);
  return field;
}

}  // namespace

PerfectBoxTips::PerfectBoxTips() {
  heading_ = tipText(230, 0xFFFFFF);
  heading_->setX(10);
}

void PerfectBoxTips::setData(const Data& data) {
  // Returns before anything is added, so a panel that was never filled stays empty; one already
  // filled keeps its content.
  if (data.type != 0 && data.type != 1) return;
  heading_->setText(lan(data.type == 0 ? 1709 : 1710));
  heading_->setWidth(data.type == 0 ? 230 : 260);
  addChild(heading_);
  const auto rewards = BarrierRewardsBox::contents(data.obj);
  // Icons made by an earlier call stand in the same places again.
  while (icons_.size() > rewards.size()) {
    icons_.back()->removeFromParent(true);
    icons_.pop_back();
  }
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i == icons_.size()) icons_.push_back(std::make_shared<GoodsItem>());
    auto& icon = icons_[i];
    // This type belongs to the reward, where 0 means a card; it has nothing to do with data.type
    // above.
    icon->setData(rewards[i].type == 0 ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, rewards[i].id, rewards[i].num);
    icon->setPosition(10 + 110.0 * static_cast<double>(i), 25);
    addChild(icon);
  }
}

BarrierRewardTips::BarrierRewardTips() {
  heading_ = tipText(200, 0xFFFFFF);
  heading_->setText(lan(1286));
  addChild(heading_);
  note_ = tipText(150, 0xFF0000);
  note_->setText(lan(1288, DEFAULT_STAMINA));
  addChild(note_);
}

// An unknown stage id gives no drops, a 50 by 175 panel and the default stamina.
void BarrierRewardTips::setBarrierTips(int32_t stageId) {
  for (auto& icon : icons_) icon->removeFromParent(true);
  icons_.clear();
  const CsvRowPtr stage = BattleBarrierInfo::getRecord(stageId);
  const auto drops = BarrierSmallItem::dropList(stage);
  for (size_t i = 0; i < drops.size(); ++i) {
    auto icon = std::make_shared<GoodsItem>();
    icon->setData(drops[i].type, drops[i].itemId);
    icon->setPosition(10 + 100.0 * static_cast<double>(i), 40);
    addChild(icon);
    icons_.push_back(icon);
  }
  // Three drops give 3 * 100 + 50 = 350; from four on the width stays 425.
  width_ = drops.size() >= 4 ? 425 : static_cast<double>(drops.size() % 4) * 100 + 50;
  // The division is done in whole numbers before the cast, so up to four drops give 175.
  height_ = static_cast<double>(drops.size() / 5) * 100 + 175;
  // Each stage costs its own stamina; a stage without a row keeps the usual 6.
  note_->setText(lan(1288, stage && stage->has("Csv_Stamina") ? stage->getInt("Csv_Stamina") : DEFAULT_STAMINA));
  // Hangs from the bottom edge, so the height must be known first: 175 puts the note at y 135.
  note_->setPosition(10, height_ - 40);
}

}  // namespace game
