/*
 * Shows the layers of one tower as a list and lets the player switch between the two towers. The
 * tower model is the shared state: its towerType and number decide which progress array is read
 * and how it is shown, so both are set before initList rebuilds the entries. Picking a reached
 * layer stores it as the model's selection and hands the entry to TowerMoveCtrl, while progress
 * events rewrite the text of the existing entries in place. configUI subscribes to the model;
 * dispose, or else the destructor, unsubscribes.
 */
#include "campaign/tower/TowerListView.h"

#include "campaign/TowerModel.h"
#include "campaign/tower/TowerGoldandMoney.h"
#include "campaign/tower/TowerInfoView.h"
#include "campaign/tower/TowerListCtrl.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

TowerListView::TowerListView() = default;

TowerListView::~TowerListView() {
  // model() goes through the manager, so a view that outlives the manager at shutdown must not
  // call it.
  if (listening_ && platform::Singleton<ModenManager>::exists())
    model().removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerListView::onProgress));
}

TowerModel& TowerListView::model() const { return ModenManager::getInstance().initTowerModel(); }

void TowerListView::configUI() {
  if (built_) return;
  built_ = true;
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  data_ = std::make_shared<platform::ListCollection>();
  list_ = ComponentsFactory::createList(
      data_, [] { return std::make_shared<TowerListItem>(); }, 0, Listener::bind(this, &TowerListView::onSelect));
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  Assets::positionDisplay(list_.get(), TowerListCtrl::TowerPos, "listview_list");
  addChild(list_);
  info_ = std::make_shared<TowerInfoView>(true, model());
  Assets::positionDisplay(info_.get(), TowerListCtrl::TowerPos, "listview_info");
  addChild(info_);
  toPurgatory_ = ComponentsFactory::createButton("enterSlzt1", "enterSlzt2", "enterSlzt3", "",
                                                 Listener::bind(this, &TowerListView::onToPurgatory));
  toTrial_ = ComponentsFactory::createButton("enterLyzt1", "enterLyzt2", "enterLyzt3", "",
                                             Listener::bind(this, &TowerListView::onToTrial));
  // Both buttons share one spot, so exactly one of them may be visible; tabChangeHandler flips the
  // pair.
  for (auto& b : {toPurgatory_, toTrial_}) {
    b->setPosition(90, 450);
    addChild(b);
  }
  const bool trial = model().towerType == TowerModel::Tower_Easy;
  toPurgatory_->setVisible(trial);
  toTrial_->setVisible(!trial);
  back_ = ComponentsFactory::createButton("default_back_btn", "down_back_btn", "", "",
                                          Listener::bind(this, &TowerListView::onBack));
  back_->setPosition(0, 20);
  addChild(back_);
  money_ = std::make_shared<TowerGoldandMoney>();
  money_->setPosition(80, 30);
  addChild(money_);
  model().addEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerListView::onProgress));
  listening_ = true;
  initList();
  BaseModuleView::configUI();
}

// The stored value is reduced modulo f + 1, so a non-negative one lands in 0..f: with f = 50, a
// stored 12 gives "12/50" and a stored 51 gives "0/50".
std::string TowerListView::progressOf(const TowerModel& model, int32_t layer) {
  const auto& p = model.towerType == TowerModel::Tower_Dif ? model.messageTower_1() : model.messageTower();
  const int32_t f = model.number;
  return std::to_string(TowerModel::at(p, layer) % (f + 1)) + "/" + std::to_string(f);
}

void TowerListView::initList() {
  auto& m = model();
  const int32_t now = m.getNowLevel();
  const int32_t reached = m.getLevel();
  if (m.towerType == TowerModel::Tower_Dif)
    m.setSelectLevel_1(now);
  else
    m.setSelectLevel(now);
  entries_.clear();
  std::vector<platform::DataItem> items;
  // Runs from the top down, so layer L sits at index TotalLayer - L; the scroll below and
  // getFirstLayerAt rely on this order.
  for (int32_t layer = TowerModel::TotalLayer; layer >= 1; --layer) {
    auto e = std::make_shared<TowerLayerEntry>();
    e->layer = layer;
    e->isPass = layer <= reached;
    e->curBarrier = progressOf(m, layer);
    e->model = &m;
    entries_.push_back(e);
    items.emplace_back(e);
  }
  // Clearing the selection and replacing the items can raise selection events; onSelect drops them
  // while filling_ is set, so a refill can't open the climb screen.
  filling_ = true;
  list_->setSelectedIndex(-1);
  data_->setItems(std::move(items));
  filling_ = false;
  // Lays out the new rows before scrolling among them. With eight layers and now = 3, the target
  // index is 5.
  list_->validate();
  list_->scrollToDisplayIndex(TowerModel::TotalLayer - now);
}

void TowerListView::onProgress(platform::Event&) {
  for (auto& e : entries_) e->curBarrier = progressOf(model(), e->layer);
}

void TowerListView::onSelect(platform::Event&) {
  if (filling_) return;
  auto entry = list_->selectedItem().object<TowerLayerEntry>();
  if (!entry || !entry->isPass) return;
  auto& m = model();
  if (m.towerType == TowerModel::Tower_Dif)
    m.setSelectLevel_1(entry->layer);
  else
    m.setSelectLevel(entry->layer);
  // The argument must hold exactly a TowerLayerEntryPtr, because TowerMoveScreen::layer recovers
  // it with any_cast, which doesn't convert between types.
  TowerMoveCtrl::getInstance().openView(entry);
}

void TowerListView::tabChangeHandler(int32_t type) {
  auto& m = model();
  if (type == TowerModel::Tower_Easy) {
    m.number = TowerModel::NUMBER;
  } else {
    // Slot 0 of the trial array is the gate: 149 is refused, 150 passes. The return comes before a
    // model field or button changes, so a refusal leaves the current tower as it was.
    if (TowerModel::at(m.messageTower(), 0) < PURGATORY_GATE) {
      MessageCtrl::getInstance().showMessage(PURGATORY_CLOSED, 1);
      return;
    }
    m.setSelectLevel(0);
    m.number = TowerModel::NUMBER_1;
  }
  m.towerType = type;
  toPurgatory_->setVisible(type == TowerModel::Tower_Easy);
  toTrial_->setVisible(type != TowerModel::Tower_Easy);
  info_->updateTitle();
  initList();
}

void TowerListView::onToPurgatory(platform::Event&) { tabChangeHandler(TowerModel::Tower_Dif); }
void TowerListView::onToTrial(platform::Event&) { tabChangeHandler(TowerModel::Tower_Easy); }
void TowerListView::onBack(platform::Event&) { TowerMoveCtrl::getInstance().openView(); }

GuideTarget TowerListView::getFirstLayerAt() {
  if (!list_ || entries_.empty()) return std::nullopt;
  const int last = static_cast<int>(entries_.size()) - 1;
  list_->scrollToDisplayIndex(last);
  // Validating after the scroll lets the list bring up the row's cell; if there is still none, the
  // hook returns nothing.
  list_->validate();
  auto cell = list_->itemRendererAt(last);
  if (!cell) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(cell), shared_from_this());
}

void TowerListView::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    listening_ = false;
    model().removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerListView::onProgress));
  }
  // The copies keep both panels alive through the base teardown, so whichever it left undisposed
  // can be disposed afterwards.
  auto info = info_;
  auto money = money_;
  BaseModuleView::dispose();
  if (info && !info->isDisposed()) info->dispose();
  if (money && !money->isDisposed()) money->dispose();
}

}  // namespace game
