/*
 * Lays out an item's tooltip as a column of wrapped labels with the item's icon in the top right
 * corner. setData unpacks the tip data and hands a record to setEquipTips, which clears the
 * earlier content and stacks the new lines from top to bottom. Each line's text is also kept in
 * texts_, in the same order as the labels.
 */
#include "equipment/EquipmentTipsView.h"

#include "equipment/EquipInfoView.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentRushInfo.h"
#include "equipment/SingleEquipment.h"
#include "session/records/EquipmentInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"

namespace game {

EquipmentTipsView::EquipmentTipsView(int32_t, double, double) {}

EquipmentTipsView::~EquipmentTipsView() = default;

// With a row base of 100, 40 charged and a bonus of 15 the result is 155. A record without a table
// row gives 0.
int64_t EquipmentTipsView::decomposePower(const EquipmentInfo& e) {
  if (!e.pCsv) return 0;
  EquipmentRushInfo rush;
  rush.readConfig(e.rushLevel);
  const auto quality = static_cast<int32_t>(e.pCsv->getInt("Csv_Quality"));
  return e.pCsv->getInt("Csv_Power") + e.power + EquipmentRushInfo::byQuality(rush.Csv_DecomposePowerAdd, quality);
}

void EquipmentTipsView::setData(const std::any& data) {
  // The pointer form of any_cast yields null for another type instead of throwing, so such data
  // leaves the tip as it was.
  const auto* d = std::any_cast<Data>(&data);
  if (!d) return;
  if (d->equipInfo) {
    setEquipTips(d->equipInfo);
    return;
  }
  setEquipTips(std::make_shared<EquipmentInfo>(d->id));
}

void EquipmentTipsView::clear() {
  for (const auto& l : labels_) l->removeFromParent();
  labels_.clear();
  texts_.clear();
  if (icon_) {
    icon_->removeFromParent();
    icon_->dispose();
  }
  icon_.reset();
}

void EquipmentTipsView::setEquipTips(const std::shared_ptr<EquipmentInfo>& _data) {
  // Checked before clear(), so a record that can't be shown leaves the former content standing.
  if (!_data || !_data->pCsv) return;
  clear();
  shown_ = _data;
  const auto& e = *_data;
  const auto quality = static_cast<int32_t>(e.pCsv->getInt("Csv_Quality"));
  const int64_t maxLevel = e.pCsv->getInt("Csv_MaxLevel");
  double y = 0;
  auto add = [&](const std::string& text, uint32_t color, bool html = false) {
    auto l = std::make_shared<MyLabel>("", WIDTH, color, "left", 24, 16);
    l->setWordWrap(true);
    if (html)
      l->setHtmltext(text);
    else
      l->setText(text);
    l->setPosition(0, y);
    addChild(l);
    labels_.push_back(l);
    texts_.push_back(l->text());
    y += l->height() + 10;
  };
  add("<font color='" + std::string(ColorUtil::getEquipColorByQuality(quality)) + "'>" + e.pCsv->getString("Csv_Name") +
          "</font>",
      0xFFFFFF, true);
  icon_ = std::make_shared<SingleEquipment>(_data);
  icon_->setScale(0.7);
  icon_->setPosition(WIDTH - SingleEquipment::SIZE * 0.7, 0);
  addChild(icon_);
  std::string level, energy;
  // Level 3 of 10 shows as "3/10"; from level 10 on both values become lan(582). A quality outside
  // 0 to 6 leaves both empty.
  if (quality == 0) {
    level = energy = "---";
  } else if (quality >= 1 && quality <= 6) {
    if (e.level >= maxLevel) {
      level = energy = lan(582);
    } else {
      level = std::to_string(e.level) + "/" + std::to_string(maxLevel);
      energy = std::to_string(e.power) + "/" + std::to_string(EquipInfoView::energyTotal(e));
    }
  }
  // A long name may wrap below the icon, so the next line starts under whichever reaches lower.
  y = std::max(y, SingleEquipment::SIZE * 0.7 + 10);
  add(lan(580) + "：" + level, 0xFFFFFF);
  add(lan(581) + "：" + energy, 0xFFFFFF);
  for (const auto& line : EquipInfoView::baseLines(e)) add(line, 0xFFFF00);
  auto& box = EquipmentBoxCtrl::getInstance();
  // The controller is shared, so it is pointed at this item just before its lines are read.
  box.updateEquipmentAttribute(&e);
  for (const auto& line : box.equipAttribute_one) add(line, 0xFF00FF);
  add(e.pCsv->getString("Csv_Desc"), 0xFFFFFF);
  add("分解能量: " + std::to_string(decomposePower(e)), 0xFFFFFF);
}

void EquipmentTipsView::dispose() {
  if (isDisposed()) return;
  clear();
  platform::Sprite::dispose();
}

}  // namespace game
