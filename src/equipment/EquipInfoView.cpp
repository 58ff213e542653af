/*
 * Draws the detail panel of one piece of equipment and offers the actions its state allows. The
 * constructor builds everything once from the record: the static text functions turn level, energy
 * and attributes into strings, and label places them and remembers them for texts. Button handlers
 * send their request and then close the view, so a changed item is never redrawn here. Without a
 * record nothing is built.
 */
#include "equipment/EquipInfoView.h"

#include <cmath>

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentRushInfo.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEquipment.h"
#include "platform/display/Quad.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "tables/info/EquipmentExpInfo.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

// Ordered by quality, so quality 1 reads the first column and quality 6 the last.
constexpr const char* kExpColumns[] = {"Csv_GrayTotalExp",   "Csv_GreenTotalExp",  "Csv_BlueTotalExp",
                                       "Csv_PurpleTotalExp", "Csv_OrangeTotalExp", "Csv_RedTotalExp"};

// A record without a table row reads as 0 in every column, which the text functions show as
// quality 0.
int64_t rowInt(const EquipmentInfo& e, const char* column) { return e.pCsv ? e.pCsv->getInt(column) : 0; }

// Whole values, cut toward zero; doubles past 64 bits hold at 0 rather than overflow.
int64_t cut(double v) { return std::isfinite(v) && std::abs(v) < 9.2e18 ? static_cast<int64_t>(v) : 0; }

}  // namespace

EquipInfoView::EquipInfoView(std::shared_ptr<EquipmentInfo> _equipInfo, int32_t _type, bool inEquipmentScreen)
    : info_(std::move(_equipInfo)), type_(_type) {
  if (info_) build(inEquipmentScreen);
}

EquipInfoView::~EquipInfoView() = default;

int64_t EquipInfoView::energyTotal(const EquipmentInfo& e) {
  const int64_t quality = rowInt(e, "Csv_Quality");
  if (quality < 1 || quality > 6) return 0;
  const int64_t maxLevel = rowInt(e, "Csv_MaxLevel");
  // The total belongs to the level being worked toward: at level 3 of 10 the row of level 4 is
  // read, and from level 10 on the row of level 10. A missing row gives 0.
  const int64_t level = e.level < maxLevel ? e.level + 1 : maxLevel;
  auto row = EquipmentExpInfo::getRecord(level);
  return row ? row->getInt(kExpColumns[quality - 1]) : 0;
}

std::string EquipInfoView::levelText(const EquipmentInfo& e) {
  const int64_t quality = rowInt(e, "Csv_Quality");
  const int64_t maxLevel = rowInt(e, "Csv_MaxLevel");
  // Quality 0 shows dashes, and a quality outside 1 to 6 shows nothing. Otherwise level 3 of 10
  // reads "3/10", and level 10 or above reads "max".
  if (quality == 0) return "---";
  if (quality < 1 || quality > 6) return "";
  if (e.level >= maxLevel) return "max";
  return std::to_string(e.level) + "/" + std::to_string(maxLevel);
}

std::string EquipInfoView::energyText(const EquipmentInfo& e) {
  const int64_t quality = rowInt(e, "Csv_Quality");
  if (quality == 0) return "---";
  if (quality < 1 || quality > 6) return "";
  // The level is tested before the total is looked up, so a finished item shows "max" and not a
  // fraction against its last row.
  if (e.level >= rowInt(e, "Csv_MaxLevel")) return "max";
  return Utils::getValueFormat(e.power) + "/" + Utils::getValueFormat(static_cast<double>(energyTotal(e)));
}

std::vector<std::string> EquipInfoView::baseLines(const EquipmentInfo& e) {
  EquipmentRushInfo rush;
  rush.readConfig(e.rushLevel);
  // The gain counts in ten-thousandths and raises only the line's main value; _value is added
  // after the cut. With a gain of 1500, a value of 200 and a _value of 12, the line shows 230 + 12
  // = 242.
  const double gain =
      static_cast<double>(EquipmentRushInfo::byQuality(rush.Csv_Gain, static_cast<int32_t>(rowInt(e, "Csv_Quality"))));
  std::vector<std::string> out;
  for (const auto& line : EquipmentBoxCtrl::getInstance().getEquipmentCvsAttribute(e))
    out.push_back(line.name + ":" +
                  std::to_string(cut(static_cast<double>(line.value) * (1 + gain / 10000)) + line._value));
  return out;
}

std::shared_ptr<MyLabel> EquipInfoView::label(const std::string& text, double x, double y, double w, float size,
                                              uint32_t color) {
  auto l = std::make_shared<MyLabel>(text, w, color, "left", size + 8, size);
  l->setPosition(x, y);
  addChild(l);
  labels_.push_back(l);
  return l;
}

void EquipInfoView::build(bool buttons) {
  // Children draw in the order they are added, so the shade goes first and the texts come after
  // the panel.
  auto shade = std::make_shared<platform::Quad>(960, 640, 0x000000);
  shade->setAlpha(0.2);
  addChild(shade);
  if (auto panel = ComponentsFactory::createCommonInstance9Img("panel_bg5", PANEL_W, PANEL_H, PANEL_X, PANEL_Y))
    addChild(panel);
  addChild(ComponentsFactory::createCommonInstanceImg("equipmentTileBg", PANEL_X + PANEL_W / 2 - 110, PANEL_Y - 20));
  label("装备信息", PANEL_X + PANEL_W / 2 - 40, PANEL_Y - 12, 120, 20);
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [this](platform::Event&) { close(); });
  close_->setPosition(PANEL_X + PANEL_W - 40, PANEL_Y - 20);
  addChild(close_);

  const auto& e = *info_;
  auto icon = std::make_shared<SingleEquipment>(info_);
  icon->setPosition(PANEL_X + 40, PANEL_Y + 50);
  addChild(icon);
  const double lx = PANEL_X + 40;
  label(e.pCsv ? e.pCsv->getString("Csv_Name") : "", lx + 95, PANEL_Y + 60, 200, 24);
  const int64_t slot = rowInt(e, "Csv_Type");
  // The type is used as an array index, so a value outside the table gives an empty name.
  const std::string typeText = slot >= 0 && slot < static_cast<int64_t>(EquipmentInfo::eType.size())
                                   ? std::string(EquipmentInfo::eType[slot])
                                   : "";
  label("类型：" + typeText, lx, PANEL_Y + 150, 260);
  label("等级：" + levelText(e), lx, PANEL_Y + 185, 260);
  label("能量：" + energyText(e), lx, PANEL_Y + 220, 260);
  addChild(ComponentsFactory::createCommonInstanceImg("equipmentLine", PANEL_X + 320, PANEL_Y + 50));

  const double rx = PANEL_X + 340;
  label("基础属性：", rx, PANEL_Y + 50, 200, 20, 0xFFFF00);
  lines_ = baseLines(e);
  for (size_t i = 0; i < lines_.size(); ++i)
    label(lines_[i], rx + 190 * static_cast<double>(i % 2), PANEL_Y + 85 + 30 * static_cast<double>(i / 2), 180);
  // The row count is rounded up so that the recast block clears a half-filled last row. Five lines
  // take three rows and give an offset of 95 + 90 = 185.
  const double recastY = PANEL_Y + 95 + 30 * static_cast<double>((lines_.size() + 1) / 2);
  label("重铸属性：", rx, recastY, 200, 20, 0xFFFF00);
  auto& box = EquipmentBoxCtrl::getInstance();
  // The recast texts are read from the shared controller, so its update for this item has to run
  // first. They are copied into the view, and only the first is shown, or "无" when there are none.
  box.updateEquipmentAttribute(&e);
  recast_ = box.equipAttribute_one;
  label(recast_.empty() ? "无" : recast_.front(), rx, recastY + 35, 360, 18, 0xFF00FF);

  auto desc = label("    " + (e.pCsv ? e.pCsv->getString("Csv_Desc") : ""), lx, PANEL_Y + 290, PANEL_W - 80);
  desc->setWordWrap(true);
  if (buttons) buildButtons();
}

void EquipInfoView::buildButtons() {
  const auto& e = *info_;
  auto& model = ModenManager::getInstance().initEquipmentModel();
  // The lock handler works with the guid and lock state captured now, the same state its caption
  // was chosen from.
  const int32_t guid = e.guid;
  const bool locked = e.lock == 1;
  lock_ = ComponentsFactory::createButton("btn_equip_def", "btn_equip_down", "", locked ? "解锁" : "锁定",
                                          [this, guid, locked](platform::Event&) {
                                            ProtocalEquipmentSystem::getInstance().equipmentLock(guid, locked ? 1 : 0);
                                            close();
                                          });
  std::vector<std::shared_ptr<platform::Button>> row = {lock_};
  // Decomposing is offered only for an unlocked item in a view opened with the box type.
  if (!locked && type_ == EquipmentModel::POS_BOX) {
    decompose_ =
        ComponentsFactory::createButton("btn_equip_def", "btn_equip_down", "", "分解", [this](platform::Event&) {
          EquipmentBoxCtrl::getInstance().decomposeEquip(info_);
          close();
        });
    row.push_back(decompose_);
  }
  // Without a default card there is nobody to put the item on, so the button is left out.
  if (model.defaultCard) {
    const double cardGuid = model.defaultCard->Card_Guid;
    wear_ = ComponentsFactory::createButton(
        "btn_equip_def", "btn_equip_down", "", e.card_guid == 0 ? "装备" : "卸下", [this, cardGuid](platform::Event&) {
          // The caption was chosen from card_guid at build time, but the action follows the item's
          // position at the moment of the press. A worn item goes to the box place checkNullBox
          // gives, and a boxed one goes to the default card. With any other position the view just
          // closes.
          const auto& item = *info_;
          auto& protocal = ProtocalEquipmentSystem::getInstance();
          if (item.pos == EquipmentModel::POS_WORN)
            protocal.equipmentOnOff(item.guid, item.card_guid, EquipmentModel::POS_BOX,
                                    EquipmentBoxCtrl::getInstance().checkNullBox(), 1);
          else if (item.pos == EquipmentModel::POS_BOX)
            protocal.equipmentOnOff(item.guid, cardGuid, EquipmentModel::POS_WORN, 0, 0);
          close();
        });
    row.push_back(wear_);
  }
  constexpr double step = 150;
  // The start shifts left by half a step for each button, keeping the row centred around 480. One
  // button starts at 420; three start at 270, 420 and 570.
  double x = 480 - step * static_cast<double>(row.size()) / 2 + 15;
  for (const auto& b : row) {
    b->setPosition(x, PANEL_Y + PANEL_H - 70);
    addChild(b);
    x += step;
  }
}

std::vector<std::string> EquipInfoView::texts() const {
  std::vector<std::string> out;
  for (const auto& l : labels_) out.push_back(l->text());
  return out;
}

void EquipInfoView::close() {
  // The view leaves the display list before it is disposed. Handlers call this last because the
  // buttons and labels are released here.
  removeFromParent();
  dispose();
}

void EquipInfoView::dispose() {
  // A repeated call returns at once, so closing a view that was already disposed does no harm.
  if (isDisposed()) return;
  lines_.clear();
  recast_.clear();
  labels_.clear();
  lock_.reset();
  decompose_.reset();
  wear_.reset();
  close_.reset();
  Utils::removeChildren(this);
  platform::Sprite::dispose();
}

}  // namespace game
