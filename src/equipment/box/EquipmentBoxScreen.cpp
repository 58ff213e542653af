/*
 * Builds the box screen and keeps its card strip, worn slots and tab view in step. A change of
 * card or tab runs the same sequence: clear the slots, dispose the old view, set the card in
 * EquipmentBoxCtrl, fill the slots, build the new view. The controller is the shared state, handed
 * to the slots panel and to the tab views. lastStrip_ and lastTab_ remember what is shown, so that
 * repeated reports can be told from real changes.
 */
#include "equipment/box/EquipmentBoxScreen.h"

#include <vector>

#include "cards/CardAvatarListItem.h"
#include "cards/CardPartModen.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentCtrl.h"
#include "equipment/EquipmentPutOnView.h"
#include "equipment/box/EquipmentBoxView.h"
#include "equipment/box/EquipmentRecastView.h"
#include "equipment/box/EquipmentRefineView.h"
#include "platform/controls/ListCollection.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
// Takes the position the layout data gives for the item; x and y are the fallback when it has
// none.
void place(platform::DisplayObject& part, const std::string& screen, const char* item, double x, double y) {
  auto r = Assets::getPosition(screen, item);
  part.setPosition(r ? r->x : x, r ? r->y : y);
}
}  // namespace

EquipmentBoxScreen::EquipmentBoxScreen() = default;
EquipmentBoxScreen::~EquipmentBoxScreen() = default;

void EquipmentBoxScreen::configUI() {
  // A second run would add the parts to the screen again.
  if (configured_) return;
  configured_ = true;
  initPanel4([] { EquipmentCtrl::getInstance().openView(); });
  setCloseBtn(false);
  setTopView(false);
  setPanelBg("panel_bg5", 875, 495);
  ground_ = ComponentsFactory::skinImage(BACKGROUND);
  ground_->setTouchable(false);
  ground_->setWidth(GameConfig::GAME_WIDTH);
  ground_->setHeight(GameConfig::GAME_HEIGHT);
  addChildAt(ground_, 0);

  // Adds an icon and its amount label as a pair. Without layout entries the label starts 45 to the
  // right of the icon, so the gold pair stands at 600 and 645.
  auto currency = [this](const char* icon, const char* text, double x, uint32_t colour,
                         std::shared_ptr<platform::Image>& picture, std::shared_ptr<MyLabel>& label) {
    picture = ComponentsFactory::skinImage(icon);
    place(*picture, LAYOUT, icon, x, 8);
    addChild(picture);
    label = std::make_shared<MyLabel>("", 100, colour, "left", 26, 18, true);
    place(*label, LAYOUT, text, x + 45, 16);
    addChild(label);
  };
  currency("gold_icon", "gold_text", 600, 0xFFE080, goldIcon_, gold_);
  currency("stone_icon", "money_text", 760, 0x80D0FF, stoneIcon_, money_);
  refreshText();

  auto& ctrl = EquipmentBoxCtrl::getInstance();
  putOn_ = std::make_shared<EquipmentPutOnView>(ctrl);
  place(*putOn_, LAYOUT, "userEquipmentView", 190, 112);
  addChild(putOn_);

  // The order must match TAB_BOX, TAB_REFINE and TAB_RECAST, since the bar's selected index is
  // compared with them.
  std::vector<platform::DataItem> labels{lan(1411), "精炼", lan(1417)};
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down",
                                          Listener::bind(this, &EquipmentBoxScreen::onTabChange), 5, TAB_BOX);
  place(*tabs_, GameConfig::COMP_POS_KEY, TAB_LAYOUT, 560, 52);
  addChild(tabs_);

  auto cards = ModenManager::getInstance().initCardPartModel().getCardByQuality();
  // Without cards there is no strip and so no first selection: the slots are set by setZore and no
  // tab view is built here. The handlers therefore have to allow for a null strip_.
  if (cards.empty()) {
    putOn_->setZore();
  } else {
    std::vector<platform::DataItem> rows(cards.begin(), cards.end());
    strip_ = ComponentsFactory::createList(
        std::make_shared<platform::ListCollection>(rows), [] { return std::make_shared<CardAvatarListItem>(); }, 0,
        Listener::bind(this, &EquipmentBoxScreen::onStripChange));
    strip_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    strip_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
    strip_->setSize(CardAvatarListItem::WIDTH, STRIP_H);
    place(*strip_, LAYOUT, "cardAvatarList", STRIP_X, STRIP_Y);
    addChild(strip_);
    // Selecting the first card runs onStripChange, which fills the slots and builds the first tab
    // view. lastStrip_ starts at -1, so index 0 counts as a change.
    strip_->setSelectedIndex(0);
  }
  BaseModuleView::configUI();
}

void EquipmentBoxScreen::refreshText() {
  const auto& player = PlayerCtrl::getInstance().playerData;
  // The labels are null until configUI has run, so an earlier refresh is simply skipped.
  if (gold_) gold_->setText(Utils::getValueFormat(player.Player_Gold));
  if (money_) money_->setText(Utils::getValueFormat(player.Player_Money));
}

void EquipmentBoxScreen::onStripChange(platform::Event&) {
  if (!strip_ || !strip_->dataProvider() || strip_->dataProvider()->length() == 0) return;
  const int index = strip_->selectedIndex();
  // An index of -1 means no selection, and the index already shown must not rebuild the view.
  if (index < 0 || index == lastStrip_) return;
  lastStrip_ = index;
  putOn_->disposeFromBox();
  // The old view goes before setCard announces the new card; otherwise it would refresh itself
  // just before being thrown away.
  disposeView();
  auto card = strip_->dataProvider()->getItemAt(index).object<Card>();
  EquipmentBoxCtrl::getInstance().setselectCard(card, index);
  putOn_->setCard();
  buildView(lastTab_);
}

void EquipmentBoxScreen::onTabChange(platform::Event&) {
  if (!tabs_) return;
  const int index = tabs_->selectedIndex();
  // The bar's first layout reports the tab it opens on; the strip's first card has built its view already.
  if (!tabReported_) {
    tabReported_ = true;
    if (index == lastTab_) return;
  }
  const int32_t level = PlayerCtrl::getInstance().playerData.Player_Level;
  // The level needed for the tab, 0 for the box. At level 60 refine opens (50) while recast is
  // refused (65).
  const int32_t gate = index == TAB_REFINE ? EQUIP_REFINE_LIMIT : index == TAB_RECAST ? EQUIP_RECAST_LIMIT : 0;
  if (level < gate) {
    // The bar goes back, which runs this handler again and builds that tab's view anew.
    tabs_->setSelectedIndex(lastTab_);
    MessageCtrl::getInstance().showMessage(lan(1429, gate));
    return;
  }
  // No selection has a gate of 0 and so gets past the level check; it is dropped here and lastTab_
  // keeps the last real tab.
  if (index < 0) return;
  lastTab_ = index;
  putOn_->disposeFromBox();
  disposeView();
  // The card is the same as before, but disposeFromBox has just cleared the slots, so it is set
  // again to fill them.
  if (strip_ && strip_->selectedIndex() >= 0) {
    auto card = strip_->dataProvider()->getItemAt(strip_->selectedIndex()).object<Card>();
    EquipmentBoxCtrl::getInstance().setselectCard(card, strip_->selectedIndex());
    putOn_->setCard();
  }
  buildView(index);
}

void EquipmentBoxScreen::buildView(int tab) {
  auto& ctrl = EquipmentBoxCtrl::getInstance();
  ++built_;
  switch (tab) {
    case TAB_REFINE:
      equipmentRefineView = std::make_shared<EquipmentRefineView>(ctrl);
      equipmentRefineView->setPosition(TAB_VIEW_X, TAB_VIEW_Y);
      equipmentRefineView->setScale(TAB_VIEW_SCALE);
      addChild(equipmentRefineView);
      equipmentRefineView->refreshView();
      break;
    case TAB_RECAST:
      equipmentRecastView = std::make_shared<EquipmentRecastView>(ctrl);
      equipmentRecastView->setPosition(TAB_VIEW_X, TAB_VIEW_Y);
      equipmentRecastView->setScale(TAB_VIEW_SCALE);
      addChild(equipmentRecastView);
      break;
    // The box view gets no position or scale: it places its parts in the screen's own coordinates,
    // from GRID_X and GRID_Y.
    default:
      equipmentBoxView = std::make_shared<EquipmentBoxView>(ctrl);
      addChild(equipmentBoxView);
      break;
  }
}

// Looks at all three views, so callers need not know which tab was open. Resetting the pointers
// matters because they are public and a set one stands for an open view.
void EquipmentBoxScreen::disposeView() {
  if (equipmentBoxView) {
    equipmentBoxView->removeFromParent();
    equipmentBoxView->dispose();
    equipmentBoxView.reset();
  }
  if (equipmentRefineView) {
    equipmentRefineView->removeFromParent();
    equipmentRefineView->dispose();
    equipmentRefineView.reset();
  }
  if (equipmentRecastView) {
    equipmentRecastView->removeFromParent();
    equipmentRecastView->dispose();
    equipmentRecastView.reset();
  }
}

void EquipmentBoxScreen::dispose() {
  if (isDisposed()) return;
  // The tab view goes first, while the screen it belongs to is still whole; the base class is
  // disposed last.
  disposeView();
  if (putOn_) putOn_->dispose();
  BaseModuleView::dispose();
}

}  // namespace game
