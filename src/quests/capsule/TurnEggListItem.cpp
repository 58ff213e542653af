/*
 * Renders the capsule lists' rows and the pool cells. initialize creates the label or icon once,
 * and commitData fills it from the current data, looking up the luckyEgg row where the data holds
 * only an id.
 */
#include "quests/capsule/TurnEggListItem.h"

#include <string>

#include "quests/capsule/LuckyEggInfo.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/lottery/LotteryText.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

void TurnEggListItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(30);
  label_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "left", 30, 16);
  label_->setWordWrap(true);
  addChild(label_);
}

void TurnEggListItem::commitData() {
  const auto* e = data().as<LuckEntry>();
  auto row = e ? LuckyEggInfo::getRecord(e->Id) : nullptr;
  if (!label_) return;
  // Missing data or an unknown id writes an empty text, so a reused row does not keep its former
  // winner.
  label_->setHtmltext(row ? WordMatchUtil::asText(e->name) + lan(500) + lottery::prizeMarkup(row) : "");
}

void TurnEggSelfList::commitData() {
  const auto* entry = data().as<std::string>();
  // An entry such as "1003_2" leads to row 1003; the suffix is dropped.
  auto row = entry ? LuckyEggInfo::getRecord(TurnEggModel::rowIdOf(*entry)) : nullptr;
  if (!label_) return;
  label_->setHtmltext(row ? lan(504) + lottery::prizeMarkup(row) : "");
}

void TurnEggPrizeCell::initialize() {
  setXlWidth(72);
  setXlHeight(72);
  icon_ = std::make_shared<GoodsItem>();
  icon_->setScale(0.8);
  addChild(icon_);
}

void TurnEggPrizeCell::commitData() {
  const auto* row = data().as<CsvRowPtr>();
  if (icon_ && row) lottery::showPrize(*icon_, *row);
}

}  // namespace game
