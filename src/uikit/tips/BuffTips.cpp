/*
 * Lays out an icon, a name and a description on a background and refills them from a table row.
 */
#include "uikit/tips/BuffTips.h"

#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

BuffTips::BuffTips() {
  bg_ = ComponentsFactory::createCommonInstanceImg("illustrated.Buffbg");
  addChild(bg_);
  name_ = std::make_shared<MyLabel>("", 150, 0xFFD27A, "left", 24, 18, true);
  name_->setPosition(65, 8);
  desc_ = std::make_shared<MyLabel>("", 180, 0xFFFFFF, "left", 40, 16);
  desc_->setWordWrap(true);
  desc_->setPosition(65, 33);
  addChild(name_);
  addChild(desc_);
}

void BuffTips::setData(const CsvRowPtr& data) {
  // Cleared before the null check, so that no earlier text stays when there is no row.
  name_->setText("");
  desc_->setText("");
  if (!data) return;
  if (icon_) icon_->removeFromParent(true);
  const std::string iconName = data->getString("Csv_ClassName");
  icon_ = std::make_shared<platform::Image>(iconName.empty() ? nullptr : Assets::getTexture(iconName));
  icon_->setPosition(10, 10);
  // Index 1 lies just above the background and below both labels, however often the icon is
  // replaced.
  addChildAt(icon_, 1);
  name_->setText(data->getString("Csv_Name"));
  desc_->setText(data->getString("Csv_Desc"));
}

}  // namespace game
