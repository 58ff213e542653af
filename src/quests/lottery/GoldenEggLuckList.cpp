/*
 * Draws the rows of the lottery's winner list and its prize showcase. Each renderer builds its
 * widgets once in initialize, and commitData then fills them from the item it is given, checking
 * the item's type and its row first.
 */
#include "quests/lottery/GoldenEggLuckList.h"

#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/LotteryText.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

void GoldenEggLuckList::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  label_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", HEIGHT, 18);
  label_->setWordWrap(true);
  addChild(label_);
}

// The entry's own type picks the prize table, so golden and colour winners can be mixed in one
// list. An item without an entry or a row clears the label, so no earlier text remains.
void GoldenEggLuckList::commitData() {
  const auto* e = data().as<LuckEntry>();
  if (!label_) return;
  auto row = e ? GoldenEggModel::prizeRow(e->type, e->Id) : nullptr;
  if (!row) {
    label_->setText("");
    return;
  }
  // The name is another player's text: shown as text inside the colour tag, never as mark-up of its own.
  label_->setHtmltext("<font color='#fef1a7'>" + WordMatchUtil::asText(e->name) + "</font>获得了" +
                      lottery::prizeMarkup(row));
}

void GoldenRewarItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("goldenEgg_itemBg", WIDTH, HEIGHT)) addChild(bg);
  if (auto frame = ComponentsFactory::createCommonInstanceImg("smallAvatarBg", 31, 35)) addChild(frame);
  icon_ = std::make_shared<GoodsItem>();
  icon_->setPosition(31, 35);
  addChild(icon_);
}

void GoldenRewarItem::commitData() {
  // The item holds a row pointer that may itself be null, hence the two checks. Rows with a
  // Csv_Type above 2 are not passed on to the icon.
  const auto* row = data().as<CsvRowPtr>();
  if (icon_ && row && *row && (*row)->getInt("Csv_Type") <= 2) lottery::showPrize(*icon_, *row);
}

}  // namespace game
