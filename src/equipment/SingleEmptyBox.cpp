/*
 * Draws one cell of the equipment grid or of the worn slots and turns a tap on it into an event or
 * a purchase. What the cell shows depends on its data: a SingleEquipment record puts the item's
 * icon on top, a SingleEmptyBox record hands over its type, price, position and lock. tap()
 * branches on the same data, so drawing and tapping agree. Buying cells passes a money check and
 * possibly a confirmation before equipmentCost is sent.
 */
#include "equipment/SingleEmptyBox.h"

#include <string>

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEquipment.h"
#include "session/SessionHooks.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
void sizeTo(platform::Image& img, double w, double h) {
  img.setWidth(w);
  img.setHeight(h);
}
}  // namespace

SingleEmptyBox::SingleEmptyBox() {
  setXlWidth(SIZE);
  setXlHeight(SIZE);
  border_ = ComponentsFactory::skinImage(BORDER);
  sizeTo(*border_, SIZE, SIZE);
  addChild(border_);
  typePic_ = ComponentsFactory::skinImage(std::string(TYPE_PREFIX) + "0");
  sizeTo(*typePic_, SIZE, SIZE);
  typePic_->setTouchable(false);
  addChild(typePic_);
  lockMark_ = ComponentsFactory::skinImage(LOCK_MARK);
  lockMark_->setTouchable(false);
  lockMark_->setVisible(false);
  addChild(lockMark_);
  // Built without its own touch handling, so a touch lands on the cell and tap() raises the click.
  equip_ = std::make_shared<SingleEquipment>();
  equip_->setTouchable(false);
  equip_->setVisible(false);
  addChild(equip_);
}

SingleEmptyBox::~SingleEmptyBox() = default;

void SingleEmptyBox::setType(int32_t value) {
  type_ = value;
  if (value >= 0 && value <= 5) {
    border_->setTexture(Assets::getTexture(BORDER));
    typePic_->setTexture(Assets::getTexture(TYPE_PREFIX + std::to_string(value)));
    typePic_->setVisible(true);
  } else {
    border_->setTexture(Assets::getTexture(EMPTY_BORDER));
    typePic_->setVisible(false);
  }
  sizeTo(*border_, SIZE, SIZE);
  sizeTo(*typePic_, SIZE, SIZE);
}

void SingleEmptyBox::setLock(bool value) {
  lock_ = value;
  lockMark_->setVisible(value);
}

void SingleEmptyBox::commitData() {
  if (auto item = data().object<SingleEquipment>()) {
    if (item->edata()) equip_->setData(item->edata());
    equip_->setPos(item->pos());
    equip_->setVisible(true);
    return;
  }
  // setNullData leaves the drawing as it was, so hiding the icon is what empties the cell.
  equip_->setNullData();
  equip_->setVisible(false);
  if (auto empty = data().object<SingleEmptyBox>()) {
    setType(empty->type());
    cost = empty->cost;
    cellIndex = empty->cellIndex;
    setLock(empty->lock());
  }
}

void SingleEmptyBox::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  tap();
}

void SingleEmptyBox::tap() {
  if (auto item = data().object<SingleEquipment>()) {
    GameDispatcher::getInstance().dispatch(SingleEquipment::CLICK,
                                           SingleEquipment::Click{item->edata(), EquipmentModel::POS_BOX});
    return;
  }
  if (auto empty = data().object<SingleEmptyBox>()) {
    // In a list the cell's own index counts; an index below 0 means no list position, and the
    // record's cellIndex stands in.
    if (empty->type() == -1 && empty->lock()) buyCells(index() >= 0 ? index() : empty->cellIndex);
    return;
  }
  if (data().empty()) GameDispatcher::getInstance().dispatch(AUTO_WEAR, AutoWear{type_});
}

void SingleEmptyBox::buyCells(int32_t index) {
  auto& box = EquipmentBoxCtrl::getInstance();
  // The purchase covers the whole run up to the tapped cell: index 24 with 20 cells open gives 24
  // + 1 - 20 = 5. getBoxExpend takes the position counted from 1.
  const int32_t count = index + 1 - box.getEquipModel().openBoxNum;
  const int32_t total = box.getBoxExpend(index + 1);
  // The index is captured by value because the alert may run this after buyCells has returned.
  auto buy = [index] { ProtocalEquipmentSystem::getInstance().equipmentCost(index); };
  if (total > PlayerCtrl::getInstance().playerData.Player_Money) {
    Alert::show(
        lan(94, total), "提示", 0, [] { SessionHooks::fire(SessionHooks::instance().payforweb); }, {}, lan(440),
        lan(437));
    return;
  }
  // A false answer skips the confirmation and sends the purchase at once.
  if (!SystemCtrl::getInstance().detectionConsumerTips(total)) {
    buy();
    return;
  }
  Alert::show(lan(558, total, count), "提示", 0, buy, {}, lan(440), lan(437));
}

void SingleEmptyBox::dispose() {
  if (isDisposed()) return;
  if (equip_) equip_->dispose();
  ListItemRenderer::dispose();
}

}  // namespace game
