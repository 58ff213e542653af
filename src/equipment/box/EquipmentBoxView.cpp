/*
 * Shows the box tab: a scrolling grid of items and empty cells, the card's attribute sums, the
 * energy total and three buttons. The charge and decompose buttons switch modes that exclude each
 * other, and the mode decides whether a clicked item is charged, decomposed or shown in a popup.
 * Changes of card or player data arrive over the event bus and rebuild the grid from the
 * controller's model. This view also fills the model's record lists, and dispose() empties them
 * after it has stopped listening.
 */
#include "equipment/box/EquipmentBoxView.h"

#include <string>

#include "equipment/EquipInfoView.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentCardAttrInfo.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentPutOnView.h"
#include "equipment/HighlLightBox.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "equipment/box/EquipmentBoxScreen.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/Singleton.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }

// The layout file's place of a part, else the given one.
void place(platform::DisplayObject& part, const char* item, double x, double y) {
  auto r = Assets::getPosition(EquipmentBoxScreen::LAYOUT, item);
  part.setPosition(r ? r->x : x, r ? r->y : y);
}
}  // namespace

EquipmentBoxView::EquipmentBoxView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {
  // The energy bar: its background, the bar drawn full, the icon and the total over them.
  auto barBg = ComponentsFactory::skinImage("equip_energy_bar_bg");
  auto bar = ComponentsFactory::skinImage("equip_energy_bar");
  auto icon = ComponentsFactory::skinImage("equip_energy_icon");
  power_ = std::make_shared<MyLabel>("0", 300, 0xFFFFFF, "center", 24, 18, true);
  place(*power_, "powerLable", EquipmentBoxScreen::GRID_X + 25, EquipmentBoxScreen::GRID_Y + GRID_H + 12);
  // The background follows the label, and the bar and icon follow the background, so a layout
  // entry for the label moves the whole group.
  barBg->setPosition(power_->x() - 25, power_->y() - 2);
  bar->setPosition(barBg->x() + 3, barBg->y() + 3);
  icon->setPosition(barBg->x() - 8, barBg->y() - 6);
  // The order of this list is the drawing order: later children lie on top, so the total stays
  // readable over the bar.
  for (const platform::DisplayObjectPtr& d : {platform::DisplayObjectPtr(barBg), platform::DisplayObjectPtr(bar),
                                              platform::DisplayObjectPtr(icon), platform::DisplayObjectPtr(power_)}) {
    d->setTouchable(false);
    addChild(d);
    bar_.push_back(d);
  }

  attr_ = std::make_shared<EquipmentCardAttrInfo>();
  place(*attr_, "equipmentCardAttrInfo", 190, 430);
  addChild(attr_);
  // The worn-slots panel announced the chosen card before this view listened: its sums are shown from the start.
  attr_->refreshCardValue();

  const double buttonsY = EquipmentBoxScreen::GRID_Y + GRID_H + 54;
  chargeBtn_ = ComponentsFactory::createButton("btn_up", "btn_down", "", "装备充能",
                                               [this](platform::Event&) { toggleCharge(); });
  // This button takes no layout entry and stays by the grid's corner, while the layout data can
  // move the other two.
  chargeBtn_->setPosition(EquipmentBoxScreen::GRID_X - 10, buttonsY);
  addChild(chargeBtn_);
  sortBtn_ = ComponentsFactory::createButton("btn_up", "btn_down", "", "装备分解",
                                             [this](platform::Event&) { toggleDecompose(); });
  place(*sortBtn_, "sortBut", EquipmentBoxScreen::GRID_X + 115, buttonsY);
  addChild(sortBtn_);
  resolveBtn_ = ComponentsFactory::createButton("btn_up", "btn_down", "", "一键分解",
                                                [this](platform::Event&) { oneKeyDecompose(); });
  place(*resolveBtn_, "resolveBut", EquipmentBoxScreen::GRID_X + 240, buttonsY);
  addChild(resolveBtn_);

  // The frame stands out 6 from the grid on each side, hence 12 more in width and height.
  highlight_ = std::make_shared<HighlLightBox>(GRID_W + 12, GRID_H + 12, EquipmentBoxScreen::GRID_X - 6,
                                               EquipmentBoxScreen::GRID_Y - 6);

  listening_ = true;
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(EquipmentModel::REFRESH_CARD_VALUE, Listener::bind(this, &EquipmentBoxView::onRefreshCardValue));
  bus.addEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentBoxView::onItemClick));
  bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &EquipmentBoxView::onPlayerData));
  refreshTotalPower();
  refreshBox();
  // Added after refreshBox has created the grid, so that the frame lies above it.
  addChild(highlight_);
}

EquipmentBoxView::~EquipmentBoxView() = default;

// The records serve a single fill of the grid. Disposing and clearing them before the next fill
// keeps the model's lists from growing with each refresh.
void EquipmentBoxView::disposeRecords() {
  auto& model = ctrl_.getEquipModel();
  for (const auto& r : model.boxClass) r->dispose();
  for (const auto& r : model.equipmentClass) r->dispose();
  model.boxClass.clear();
  model.equipmentClass.clear();
}

std::vector<platform::DataItem> EquipmentBoxView::getEmptyBoxData() {
  auto& model = ctrl_.getEquipModel();
  // This sorts the model's own list in place, so the order of equipmentData itself changes and
  // grid position i matches its entry i.
  EquipmentBoxCtrl::sortByQuality(model.equipmentData);
  disposeRecords();
  const int32_t open = PlayerCtrl::getInstance().playerData.Player_EquipGridNum;
  const auto items = static_cast<int32_t>(model.equipmentData.size());
  std::vector<platform::DataItem> out;
  // Items come first, then empty cells. With 3 items and 20 open cells, positions 0 to 2 hold
  // items, 3 to 19 are open and empty, and those from 20 on are locked.
  for (int32_t i = 0; i < model.allBoxNum; ++i) {
    // boxClass gets an entry for item positions too, so its index equals the grid position;
    // equipmentClass holds just the items.
    model.boxClass.push_back(std::make_shared<SingleEmptyBox>());
    if (i < items) {
      auto record = std::make_shared<SingleEquipment>(model.equipmentData[static_cast<size_t>(i)]);
      record->setPos(EquipmentModel::POS_BOX);
      model.equipmentClass.push_back(record);
      out.emplace_back(record);
      continue;
    }
    auto empty = std::make_shared<SingleEmptyBox>();
    // Type -1 together with the lock is what SingleEmptyBox::tap() looks for before it offers a
    // purchase.
    empty->setType(-1);
    empty->cellIndex = i;
    // Positions count from 0 and defaultBoxNum is a count: with 20 default cells, position 19
    // costs 0 and position 20 is the first to ask cellPrice.
    empty->cost = i + 1 <= model.defaultBoxNum ? 0 : EquipmentBoxCtrl::cellPrice(i, model.defaultBoxNum);
    empty->setLock(i >= open);
    model.boxClass.back()->cost = empty->cost;
    out.emplace_back(empty);
  }
  return out;
}

void EquipmentBoxView::refreshBox() {
  auto data = std::make_shared<platform::ListCollection>(getEmptyBoxData());
  // Later calls exchange the data of the existing grid, so its layout, scroll policies and place
  // are set up once.
  if (grid_) {
    grid_->refill(data);
    return;
  }
  grid_ = ComponentsFactory::createGridList(
      data, [] { return std::make_shared<SingleEmptyBox>(); }, GRID_W, GRID_H, GAP, GAP, {}, false);
  if (auto layout = std::dynamic_pointer_cast<platform::TiledLayout>(grid_->layout())) {
    layout->setRequestedColumnCount(COLUMNS);
    // Each row scrolls by a cell and its gap, the last one too.
    layout->setPaddings(0, 0, GAP, 0);
  }
  grid_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  grid_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  grid_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  grid_->setPosition(EquipmentBoxScreen::GRID_X, EquipmentBoxScreen::GRID_Y);
  addChild(grid_);
}

void EquipmentBoxView::refreshTotalPower() {
  if (power_) power_->setText(std::to_string(ctrl_.getEquipModel().totalPower));
}

void EquipmentBoxView::toggleCharge() {
  // The other mode has to be cancelled first, so charge_ and decompose_ are not true together;
  // toggleDecompose checks the reverse.
  if (decompose_) {
    toast("请先取消装备分解");
    return;
  }
  // An empty userEquipData leaves the mode as it is.
  if (ctrl_.getEquipModel().userEquipData.empty()) return;
  charge_ = !charge_;
  chargeBtn_->setLabel(charge_ ? "取消充能" : "装备充能");
  // Charging applies to worn items, so the worn slots light up here, while decomposing lights up
  // the grid.
  if (auto s = ctrl_.screen()) s->_userEquipmentView()->setHighlLightBox(charge_);
}

void EquipmentBoxView::toggleDecompose() {
  if (charge_) {
    toast("请先取消装备充能");
    return;
  }
  decompose_ = !decompose_;
  sortBtn_->setLabel(decompose_ ? "取消分解" : "装备分解");
  highlight_->setIshighLight(decompose_);
}

void EquipmentBoxView::oneKeyDecompose() {
  // Checked before the dialog opens, so a refusal shows a message and asks for no confirmation.
  if (!ctrl_.canDecompose(3)) {
    toast(lan(594));
    return;
  }
  // The request carries guid 0 and type 1 instead of the guid of a chosen item.
  Alert::show(
      lan(583), "提示", 0, [] { ProtocalEquipmentSystem::getInstance().equipmentDecompose(0, 1); }, {}, lan(440),
      lan(437));
}

void EquipmentBoxView::onRefreshCardValue(platform::Event&) {
  attr_->refreshCardValue();
  refreshBox();
}

// The player data holds the number of open cells, so the locks have to be drawn again when it
// changes.
void EquipmentBoxView::onPlayerData(platform::Event&) { refreshBox(); }

void EquipmentBoxView::onItemClick(platform::Event& event) {
  const auto* click = std::any_cast<SingleEquipment::Click>(&event.data());
  // An icon whose item was forgotten, or an event with other data, has nothing to act on.
  if (!click || !click->card) return;
  const auto& item = click->card;
  if (charge_) {
    // An item without a table row gets a maximum of 0, so even level 0 is answered as fully
    // charged and no request is sent.
    const int64_t maxLevel = item->pCsv ? item->pCsv->getInt("Csv_MaxLevel") : 0;
    if (ctrl_.getEquipModel().totalPower <= 0)
      toast(lan(538));
    else if (item->level >= maxLevel)
      toast(lan(559));
    else if (click->pos == EquipmentModel::POS_WORN)
      ProtocalEquipmentSystem::getInstance().equipmentRecharge(item->guid);
    else
      toast("装备充能只可给身上穿的装备充能。");
    return;
  }
  if (decompose_) {
    // A worn item clicked in this mode is left alone, and no popup opens for it either.
    if (click->pos == EquipmentModel::POS_BOX) ctrl_.decomposeEquip(item);
    return;
  }
  // One popup at a time: the earlier one is taken off and disposed before its pointer is replaced.
  if (popup_) {
    popup_->removeFromParent();
    popup_->dispose();
  }
  popup_ = std::make_shared<EquipInfoView>(item, click->pos);
  // On the screen the popup lies above the slots and the strip as well. It is then no child of
  // this view, which is why dispose() removes it by hand.
  if (auto s = ctrl_.screen())
    s->addChild(popup_);
  else
    addChild(popup_);
}

void EquipmentBoxView::dispose() {
  if (isDisposed()) return;
  // At shutdown the dispatcher may already be gone, and getInstance() should not be called for it
  // then.
  if (listening_ && platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    // The events and handlers must mirror those added in the constructor; one left behind would
    // call into a disposed view.
    bus.removeEventListener(EquipmentModel::REFRESH_CARD_VALUE,
                            Listener::bind(this, &EquipmentBoxView::onRefreshCardValue));
    bus.removeEventListener(SingleEquipment::CLICK, Listener::bind(this, &EquipmentBoxView::onItemClick));
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &EquipmentBoxView::onPlayerData));
  }
  listening_ = false;
  // Follows the removal of the listeners, so no event can refill the lists afterwards.
  disposeRecords();
  if (popup_) {
    popup_->removeFromParent();
    popup_->dispose();
    popup_.reset();
  }
  if (highlight_) highlight_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
