/*
 * Lays out an item tip once in the constructor and refills it from the item's table row on each
 * setData call. The rule, heading and text of the obtain section are created and placed with the
 * rest, but they join the display tree only when setData finds a text for them. Since one view can
 * be filled repeatedly, setData also takes that section out again when the next item has none.
 */
#include "uikit/tips/GoodsTipsView.h"

#include "platform/text/Utf8.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double kIconY = 48;
constexpr double kIconSize = 50;
// Positions build on one another: the description starts at 48 + 50 + 12 = 110, the second rule
// lies at 110 + 70 + 5 = 185, the obtain heading at 190 and its text at 210.
constexpr double kDescY = kIconY + kIconSize + 12;
constexpr double kDescH = 70;
}  // namespace

GoodsTipsView::GoodsTipsView() {
  name_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 24, 18, true);
  type_ = std::make_shared<MyLabel>("", 240, 0xCCCCCC, "left", 22, 16);
  type_->setY(24);
  icon_ = ComponentsFactory::createCommonInstanceImg("lv_1");
  icon_->setPosition(0, kIconY);
  level_ = std::make_shared<MyLabel>("", 180, 0xFFFFFF, "left", 24, 16);
  level_->setPosition(kIconSize + 10, kIconY + 13);
  line_ = ComponentsFactory::createCommonInstanceImg("equip.lin2");
  line_->setPosition(0, kDescY - 6);
  desc_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", kDescH, 16, false, "center");
  desc_->setWordWrap(true);
  desc_->setY(kDescY);
  line2_ = ComponentsFactory::createCommonInstanceImg("equip.lin2");
  line2_->setY(kDescY + kDescH + 5);
  obtainHead_ = std::make_shared<MyLabel>("", 240, 0xFFD27A, "left", 22, 16);
  obtainHead_->setY(line2_->y() + 5);
  obtain_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", 60, 16);
  obtain_->setWordWrap(true);
  obtain_->setY(obtainHead_->y() + 20);
  for (auto& line : {line_, line2_}) {
    if (line->texture()) {
      line->setWidth(270);
      line->setHeight(2);
    } else {
      line->setQuadSize(270, 2);
    }
  }
  addChild(name_);
  addChild(type_);
  addChild(icon_);
  addChild(level_);
  addChild(line_);
  addChild(desc_);
}

void GoodsTipsView::setData(int32_t item_id) {
  auto row = ModenManager::getInstance().initItemPartModen().getItemConfigById(item_id);
  // An unknown id, or a row without name or description, leaves the tip as it was.
  if (!row || !row->has("Csv_Name") || !row->has("Csv_Desc")) return;
  const std::string colour(ColorUtil::getItemColorByQuality(row->getInt32("Csv_Quality")));
  name_->setHtmltext("<font color='" + colour + "'>" + row->getString("Csv_Name") + "</font>");
  desc_->setHtmltext(row->getString("Csv_Desc"));
  type_->setText(lan(KeyWord::StrId_GoodsTips_2) + row->getString("Csv_TypeTips"));
  const int limit = row->getInt32("Csv_LevelLimit");
  const bool reached = PlayerCtrl::getInstance().playerData.Player_Level >= limit;
  level_->setHtmltext(std::string(reached ? "<font color='#13e71d'>" : "<font color='#ff0000'>") +
                      lan(KeyWord::StrId_GoodsTips_3) + std::to_string(limit) + "</font>");
  // A former call left the scale at 0.5, so it returns to 1 before the new texture sets the size;
  // the icon then shows at half of it.
  icon_->setScale(1);
  icon_->setTexture(Assets::getTexture(row->getString("Csv_IconPack")));
  if (icon_->texture()) icon_->readjustSize();
  icon_->setScale(0.5);
  const std::string obtain = row->getString("Csv_Obtain");
  // Counts decoded characters, not bytes: a single three-byte character has length 3 as a string
  // but 1 here, and is treated as no text.
  if (platform::text::decodeUtf8(obtain).size() > 1) {
    obtainHead_->setText(lan(KeyWord::StrId_GoodsTips_1));
    obtain_->setHtmltext(obtain);
    addChild(line2_);
    addChild(obtainHead_);
    addChild(obtain_);
  } else {
    line2_->removeFromParent();
    obtainHead_->removeFromParent();
    obtain_->removeFromParent();
  }
}

}  // namespace game
