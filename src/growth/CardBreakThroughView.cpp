/*
 * Builds and runs the breakthrough tab: it shows a card's bonuses now and at the next rush level,
 * checks the stones held against the costs, and sends the step. The constructor stops early for a
 * missing card, a wrong quality or a level without a row, so the cost controls may be null and
 * later methods test for them. Figures flow from the rush table and the item model through
 * refresh(), which fills row_ and the two "enough" flags that the box handler and the confirm
 * button then read. Item changes and a finished step both lead back to refresh().
 */
#include "growth/CardBreakThroughView.h"

#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/GrowthPanels.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/info/RushInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {
using growthpanels::ctrl;
using growthpanels::rowInt;
int32_t owned(int32_t item) { return ModenManager::getInstance().initItemPartModen().getItemNumById(item); }
void toast(int id) { MessageCtrl::getInstance().showMessage(lan(id)); }
std::shared_ptr<MyLabel> label(platform::Sprite& parent, const std::string& text, double x, double y, double w) {
  auto l = std::make_shared<MyLabel>(text, w, 0xFFFFFF, "left", 26, 18, true);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}
}  // namespace

// --- one bonus row -------------------------------------------------------------------------------------------

CardBreakThroughItem::CardBreakThroughItem() {
  current_ = std::make_shared<MyLabel>("", 250, 0xF0F0F0, "left", 26, 18, true);
  next_ = std::make_shared<MyLabel>("", 250, NEXT_COLOR, "left", 26, 18, true);
  next_->setPosition(270, 0);
  addChild(current_);
  addChild(next_);
}

void CardBreakThroughItem::setData(const std::string& str, int32_t att, int32_t nextAtt) {
  current_->setText(str + std::to_string(att));
  next_->setText(str + std::to_string(nextAtt));
}

void CardBreakThroughItem::dispose() { platform::Sprite::dispose(); }

// --- the tab -------------------------------------------------------------------------------------------------

CardBreakThroughView::CardBreakThroughView() {
  panel_ = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_LEFT, "CardBreakThrough");
  panel_->setPosition(20, 0);
  addChild(panel_);
  // Between the columns: the current figures end near 380, the next ones start at 530.
  arrow_ = ComponentsFactory::createCommonInstanceImg("CardStrength.rightArrow", 440, 60);
  addChild(arrow_);
  message_ = std::make_shared<MyLabel>("", 700, 0xFF0000, "center", 30, 20, true);
  message_->setPosition(10, 296);
  addChild(message_);
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto row = std::make_shared<CardBreakThroughItem>();
    // Rows stand 50 apart, from y 20 for the first to y 220 for the fifth.
    row->setPosition(260, 20 + 50 * static_cast<double>(i));
    row->setData(lan(ROW_TEXTS[i]), 0, 0);
    addChild(row);
    rows_[i] = row;
  }
  // Registered ahead of the early returns below, so a tab that shows just a message listens too;
  // updateItemList() ignores the events there, and dispose() removes the listener in either case.
  GameDispatcher::getInstance().addEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                 Listener::bind(this, &CardBreakThroughView::updateItemList));
  listening_ = true;
  card_ = ctrl().selectCardId() > 0 ? ctrl().getSelectCard() : nullptr;
  if (!card_) return;
  panel_->setCardData(card_);
  if (rowInt(*card_, "Csv_Quality") != QUALITY) {
    message_->setText(lan(895));
    return;
  }
  // Without a row for the present level the step has no costs to show and nothing to send.
  if (!RushInfo::getRecord(card_->Card_RushLevel)) {
    // refresh() still fills the bonus rows here; with buildCosts() not run, its tests on the cost
    // controls skip the rest.
    setCardData(card_);
    return;
  }
  buildCosts();
  setCardData(card_);
}

CardBreakThroughView::~CardBreakThroughView() = default;

void CardBreakThroughView::buildCosts() {
  costBox_ = ComponentsFactory::createCommonInstance9Img("panel_bg5", 460, 120, 20, 330);
  if (costBox_) addChild(costBox_);
  label(*this, lan(221), 40, 344, 110);
  stoneIcon_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, false);
  stoneIcon_->setData(GoodsItem::IMG_GOODS, ItemPartModen::ItemId_Break_Stone);
  stoneIcon_->setScale(0.5);
  stoneIcon_->setPosition(150, 336);
  addChild(stoneIcon_);
  stoneCount_ = label(*this, "", 200, 344, 80);
  addStone_ =
      ComponentsFactory::createButton("CardStrength.plus", "CardStrength.plus", "", "", [this](Event&) { buyItem(); });
  addStone_->setPosition(280, 340);
  addChild(addStone_);
  label(*this, lan(223), 40, 380, 120);
  goldValue_ = label(*this, "", 160, 380, 120);
  info_ = std::make_shared<MyLabel>("", 440, 0xFFFFFF, "center", 28, 18, true);
  info_->setPosition(30, 414);
  addChild(info_);

  protectGroup_ = std::make_shared<platform::Sprite>();
  protectGroup_->setPosition(490, 330);
  protectGroup_->addChild(ComponentsFactory::createCommonInstance9Img("panel_bg5", 220, 120));
  box_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                        Listener::bind(this, &CardBreakThroughView::clickisLuckyBox));
  box_->setPosition(10, 14);
  protectGroup_->addChild(box_);
  label(*protectGroup_, "保护石:", 46, 16, 70);
  protectIcon_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, false);
  protectIcon_->setData(GoodsItem::IMG_GOODS, ItemPartModen::ItemId_Protect_Stone);
  protectIcon_->setScale(0.5);
  protectIcon_->setPosition(116, 8);
  protectGroup_->addChild(protectIcon_);
  protectCount_ = label(*protectGroup_, "", 116, 60, 60);
  addProtect_ =
      ComponentsFactory::createButton("CardStrength.plus", "CardStrength.plus", "", "", [this](Event&) { buyItem1(); });
  addProtect_->setPosition(176, 56);
  protectGroup_->addChild(addProtect_);
  addChild(protectGroup_);
  // protect_ starts at 0, so the stone and its count begin grey to match.
  greyProtect(true);

  confirm_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(220),
                                             [this](Event&) { confirmEvolution(); });
  confirm_->setPosition(310, 460);
  addChild(confirm_);
}

void CardBreakThroughView::greyProtect(bool grey) {
  auto look = grey ? DisplayFilters::gray() : nullptr;
  if (protectIcon_) protectIcon_->setFilter(look);
  if (protectCount_) protectCount_->setFilter(look);
}

// Unticks without running the box's handler, greys the box and drops the protection.
void CardBreakThroughView::untick() {
  if (box_) {
    // settingBox_ makes clickisLuckyBox() return at once if setIsSelected() raises the change
    // event. Without it, an untick caused by a shortage would enter the handler, which unticks
    // again and shows a toast.
    settingBox_ = true;
    box_->setIsSelected(false);
    settingBox_ = false;
    box_->setFilter(DisplayFilters::gray());
  }
  greyProtect(true);
  protect_ = 0;
}

void CardBreakThroughView::readStones() {
  stones_ = owned(ItemPartModen::ItemId_Break_Stone);
  // The row is looked up here for the card's present level, so this runs before readProtect() and
  // the other readers of row_. With 3 stones held and 5 needed the label reads "3/5" in red; with
  // 5 held it turns white.
  row_ = card_ ? RushInfo::getRecord(card_->Card_RushLevel) : nullptr;
  const int32_t need = row_ ? row_->getInt32("Csv_RushStoneCount") : 0;
  // A missing row counts as not enough, although need is then 0.
  stonesEnough_ = row_ && stones_ >= need;
  if (stoneCount_) {
    stoneCount_->setText(std::to_string(stones_) + "/" + std::to_string(need));
    stoneCount_->setColor(stonesEnough_ ? WHITE : RED);
  }
}

void CardBreakThroughView::readProtect() {
  // Relies on the row_ left by readStones(). A row that asks for 0 protect stones counts as enough
  // even with none held.
  const int32_t have = owned(ItemPartModen::ItemId_Protect_Stone);
  const int32_t need = row_ ? row_->getInt32("Csv_PertectStoneCount") : 0;
  protectEnough_ = row_ && have >= need;
  if (protectCount_) {
    protectCount_->setText(std::to_string(have) + "/" + std::to_string(need));
    protectCount_->setColor(protectEnough_ ? WHITE : RED);
  }
}

void CardBreakThroughView::setCardData(const CardPtr& card) {
  // A null card is stored and so clears the current one, but what is drawn stays. For a card of
  // another quality the panel is updated and the costs are left alone.
  card_ = card;
  if (!card_ || isDisposed()) return;
  panel_->setCardData(card_);
  if (rowInt(*card_, "Csv_Quality") != QUALITY) return;
  refresh();
}

void CardBreakThroughView::refresh() {
  // Must come first: it replaces row_, from which the lines below take the gold, the text, the
  // present bonuses and the protection offer.
  readStones();
  if (goldValue_) goldValue_->setText(std::to_string(row_ ? row_->getInt32("Csv_Money") : 0));
  if (info_) info_->setHtmltext(row_ ? row_->getString("Csv_ShowInfo") : "");
  // A level without a row reads as zero bonuses.
  const auto next = RushInfo::getRecord(card_->Card_RushLevel + 1);
  // At rush level 3 the left figure comes from the level 3 row and the right one from the level 4
  // row.
  for (size_t i = 0; i < rows_.size(); ++i)
    rows_[i]->setData(lan(ROW_TEXTS[i]) + "+", row_ ? row_->getInt32(ROW_COLUMNS[i]) : 0,
                      next ? next->getInt32(ROW_COLUMNS[i]) : 0);
  const bool offers = row_ && row_->getInt32("Csv_PertectStoneCount") >= 1;
  if (protectGroup_) {
    protectGroup_->setVisible(offers);
    // The protect group covers x 490 to 710. Without it the cost box, which starts at x 20, widens
    // from 460 to 690 and so also ends at 710, filling the gap.
    if (costBox_) costBox_->setWidth(offers ? 460 : 690);
    // A tick left from an earlier level would otherwise still send protect_ as 1 for a step that
    // offers no protection.
    if (!offers) {
      settingBox_ = true;
      box_->setIsSelected(false);
      settingBox_ = false;
      greyProtect(true);
      protect_ = 0;
    }
  }
  // Hidden when there is no next row, or when that row gives no physical attack.
  arrow_->setVisible(next && next->getInt32("Csv_PhysicalAttack") != 0);
  readProtect();
}

void CardBreakThroughView::updateItemList(Event&) {
  // box_ is null until buildCosts() has run, so this also turns away tabs without cost controls.
  if (!card_ || rowInt(*card_, "Csv_Quality") != QUALITY || !box_) return;
  readStones();
  readProtect();
  if (!protectEnough_) {
    // Read before untick() clears it, so the toast appears only when a chosen protection was lost.
    const bool wasTicked = box_->isSelected();
    untick();
    if (wasTicked) toast(227);
  }
  refresh();
}

void CardBreakThroughView::setProtectBox(bool on) {
  // settingBox_ stays false here, so a change is handled by clickisLuckyBox() just like a tap.
  if (box_) box_->setIsSelected(on);
}

void CardBreakThroughView::clickisLuckyBox(Event&) {
  if (settingBox_ || !box_) return;
  if (!row_) return;
  // A refused tick is undone before the toast, so the box can't show a protection that protect_
  // doesn't hold.
  if (row_->getInt32("Csv_PertectStoneCount") < 1) {
    untick();
    return toast(226);
  }
  if (!protectEnough_) {
    untick();
    return toast(227);
  }
  // Clears the grey that untick() may have left; from here protect_ follows the tick.
  box_->setFilter(nullptr);
  const bool on = box_->isSelected();
  greyProtect(!on);
  protect_ = on ? 1 : 0;
}

void CardBreakThroughView::confirmEvolution() {
  if (!card_ || !row_) return;
  if (!stonesEnough_) return toast(228);
  // protect_ goes out as 0 or 1 before finishConfirm() runs, because that may untick the box and
  // reset the flag.
  ctrl().breakThroughCard(card_->Card_Guid, protect_);
  finishConfirm();
}

void CardBreakThroughView::finishConfirm() {
  if (!row_ || !box_) return;
  // The box stays usable while the stones held cover the step: with 2 held and 1 needed this
  // returns, with 0 held the box is unticked and disabled.
  if (owned(ItemPartModen::ItemId_Protect_Stone) >= row_->getInt32("Csv_PertectStoneCount")) return;
  untick();
  box_->setIsEnabled(false);
}

void CardBreakThroughView::rushSuccess(bool succ) {
  if (isDisposed()) return;
  // The same card is passed again so that a changed Card_RushLevel selects new rows before the
  // effect plays.
  setCardData(card_);
  playEff(succ);
}

void CardBreakThroughView::playEff(bool succ) {
  // The outcome is placed at the panel's position; the three fields passed are the ones dispose()
  // clears up.
  growthpanels::playOutcome(succ, *this, panel_->x(), panel_->y(), bgEff_, exEff_, failEff_);
}

void CardBreakThroughView::quickBuy(int kind) {
  CtrlRegistry::preScreen("ShortcutBuyCtrl", CardStrengthCtrl::NAME);
  CtrlRegistry::open("ShortcutBuyCtrl", kind);
}

void CardBreakThroughView::buyItem() { quickBuy(RUSH_STONE); }
void CardBreakThroughView::buyItem1() { quickBuy(PROTOCAL_STONE); }

void CardBreakThroughView::dispose() {
  if (isDisposed()) return;
  // Taken off the bus first, so that an item change can't reach a view whose parts are being
  // disposed.
  if (listening_)
    GameDispatcher::getInstance().removeEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                      Listener::bind(this, &CardBreakThroughView::updateItemList));
  listening_ = false;
  growthpanels::disposeEffects({&bgEff_, &exEff_, &failEff_});
  if (panel_) panel_->dispose();
  for (auto& r : rows_)
    if (r) r->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
