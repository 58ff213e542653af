/*
 * Draws one skill per list row and builds the ready-made list that uses these rows.
 * createSkillList() collects the skill records as data items and gives the list a factory for the
 * cells; each cell then turns its current item into text in commitData().
 */
#include "devtools/testtool/SkillListItemRenderer.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "tables/csv/CsvManager.h"
#include "tables/csv/CsvRow.h"
#include "tables/info/SkillInfo.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

void SkillListItemRenderer::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  setSize(WIDTH, HEIGHT);
  defaultSkinTexture = platform::Texture::fromColor(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x3C4650);
  defaultSelectedSkinTexture =
      platform::Texture::fromColor(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x5A7896);
  defaultSkin = std::make_shared<platform::Image>(defaultSkinTexture);
  addChild(defaultSkin);
  label_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "left", HEIGHT, 18, false, "middle");
  addChild(label_);
}

void SkillListItemRenderer::commitData() {
  if (!label_) return;
  auto row = data().object<CsvRow>();
  // A row named "Fire" with id 12 reads "Fire(12)". Without a row the text is emptied, so a reused
  // cell does not keep its former skill.
  label_->setText(row ? row->getString("Csv_Name") + "(" + row->getString("Csv_Id") + ")" : std::string());
}

std::shared_ptr<platform::List> SkillListItemRenderer::createSkillList(platform::Listener onChange) {
  std::vector<platform::DataItem> items;
  // A missing table gives an empty list, and a key without a record is left out.
  if (const auto* rows = CsvManager::Instance().skillCsv().csvList())
    for (uint32_t key : rows->keys())
      if (auto row = SkillInfo::getRecord(static_cast<int64_t>(key))) items.emplace_back(row);
  auto list = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(items)),
      [] { return std::make_shared<SkillListItemRenderer>(); }, 5, std::move(onChange), true);
  list->setSize(200, 300);
  list->setVisible(false);
  return list;
}

}  // namespace game
