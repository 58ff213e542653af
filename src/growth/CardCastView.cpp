/*
 * Builds and runs the casting tab, which previews a card's evolved form in one of two directions,
 * shows the costs and sends the evolution. The chosen type_ drives it: setCardData() fetches the
 * preview, works out needGold_ and calls the drawing methods, and drawMaterial() also stores the
 * rank and honour that onCast() checks for S. A cast therefore needs a setCardData() that found a
 * preview. Item and player events redraw the costs for the direction already chosen. A card with
 * no direction gets a message and no controls.
 */
#include "growth/CardCastView.h"

#include <cmath>

#include "cards/CardPartModen.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/GrowthPanels.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "town/TownHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {
using growthpanels::ctrl;
using growthpanels::model;
using growthpanels::player;
using growthpanels::rowInt;

std::string rankName(int32_t rank) {
  // The name comes through a hook that may be unset; the result is then empty, and the label or
  // toast goes without a name.
  auto& name = TownHooks::instance().rankHonourNameByLvCamp;
  return name ? name(rank, static_cast<int32_t>(player().Player_Camp)) : std::string();
}
}  // namespace

int32_t CardCastView::extraGold(int32_t quality) {
  // Keeps the index within the key array: quality 5 maps to entry 0 and quality 16 to entry 11.
  // Outside that range, or without a table row, the surcharge is 0.
  if (quality < 5 || quality > 16) return 0;
  auto row = CoefInfo::getRecord(std::string(EXTRA_GOLD_KEYS[static_cast<size_t>(quality - 5)]));
  return row ? row->getInt32("Csv_Param1") : 0;
}

CardCastView::CardCastView() {
  growthpanels::buildPair(*this, "CardCast", left_, right_, message_);
  listen(true);

  card_ = ctrl().selectCardId() > 0 ? ctrl().getSelectCard() : nullptr;
  if (!card_) return;
  if (targetOf(T) == 0 && targetOf(S) == 0) {
    message_->setText(lan(rowInt(*card_, "Csv_Quality") < 5 ? 901 : 902));
    return;
  }
  // T is the starting direction whenever it has a target; S is taken only when T has none.
  type_ = targetOf(T) == 0 ? S : T;
  buildControls();
  setCardData(card_, type_);
}

CardCastView::~CardCastView() = default;

int32_t CardCastView::targetOf(int32_t type) const {
  if (!card_) return 0;
  return rowInt(*card_, type == T ? "Csv_TEvolveCardId" : "Csv_SEvolveCardId");
}

void CardCastView::buildControls() {
  castBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "cardBtn_disable", lan(318),
                                             [this](Event&) { onCast(); });
  castBtn_->setPosition(310, 420);
  addChild(castBtn_);
  goldLabel_ = std::make_shared<MyLabel>(lan(319), 100, 0xFFFFFF, "left", 28, 18, true);
  goldLabel_->setPosition(40, 384);
  addChild(goldLabel_);
  goldValue_ = std::make_shared<MyLabel>("", 160, 0xFFFFFF, "left", 28, 18, true);
  goldValue_->setPosition(140, 384);
  addChild(goldValue_);
  rankLabel_ = std::make_shared<MyLabel>(lan(321), 100, 0xFFFFFF, "left", 28, 18, true);
  rankLabel_->setPosition(40, 416);
  addChild(rankLabel_);
  rankValue_ = std::make_shared<MyLabel>("", 160, GREEN_RGB, "left", 28, 18, true);
  rankValue_->setPosition(140, 416);
  addChild(rankValue_);

  hint_ = std::make_shared<MyLabel>("请选择铸魂方向", 200, 0xF9C444, "center", 28, 18, true);
  hint_->setPosition(265, 294);
  addChild(hint_);
  hintFade_ = std::make_shared<platform::Tween>(hint_, 0.5, platform::Ease::Linear);
  hintFade_->fadeTo(0).setReverse(true).setRepeatCount(0);
  // The juggler holds the tween from here on, so dispose() has to take it out again.
  platform::Juggler::main().add(hintFade_);

  select_ = ComponentsFactory::createCommonInstanceImg("CardStrength.castSelect");
  addChild(select_);
  tBtn_ = ComponentsFactory::createButton("CardStrength.castT_up", "CardStrength.castT_down",
                                          "CardStrength.castT_disable", "", [this](Event&) { chooseDirection(T); });
  tBtn_->setPosition(235, 326);
  addChild(tBtn_);
  sBtn_ = ComponentsFactory::createButton("CardStrength.castS_up", "CardStrength.castS_down",
                                          "CardStrength.castS_disable", "", [this](Event&) { chooseDirection(S); });
  sBtn_->setPosition(395, 326);
  addChild(sBtn_);

  cell_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, true);
  cell_->setPosition(560, 330);
  cell_->setScale(0.7);
  cell_->setVisible(false);
  addChild(cell_);

  rules_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "left", 26, 18, true);
  rules_->setHtmltext("<u>铸魂规则</u>");
  rules_->setPosition(520, 430);
  addChild(rules_);
  help_ = growthpanels::helpIcon(*this, lan(323), 420, 160, 610, 424);
}

void CardCastView::listen(bool on) {
  // A repeated call with the same value does nothing, so the handlers aren't added or removed
  // twice.
  if (listening_ == on) return;
  listening_ = on;
  auto& bus = GameDispatcher::getInstance();
  if (on) {
    bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &CardCastView::onItems));
    bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardCastView::onPlayer));
  } else {
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &CardCastView::onItems));
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardCastView::onPlayer));
  }
}

// --- directions ----------------------------------------------------------------------------------------------

void CardCastView::setBtnStat() {
  auto set = [this](const std::shared_ptr<platform::Button>& btn, int32_t type) {
    if (!btn) return;
    // A target id of 0 means the card can't evolve that way, so the button is greyed and takes no
    // touch.
    const bool exists = targetOf(type) != 0;
    btn->setIsEnabled(exists);
    btn->setTouchable(exists);
    btn->setFilter(exists ? nullptr : DisplayFilters::gray());
  };
  set(tBtn_, T);
  set(sBtn_, S);
  const auto& chosen = type_ == T ? tBtn_ : sBtn_;
  // The frame sits 4 units up and left of the chosen button: for tBtn_ at 235, 326 it lands at
  // 231, 322.
  if (select_ && chosen) select_->setPosition(chosen->x() - 4, chosen->y() - 4);
}

void CardCastView::chooseDirection(int32_t type) {
  // A tap on the current direction, or on one without a target, leaves the tab as it is.
  if (!card_ || type == type_ || targetOf(type) == 0) return;
  type_ = type;
  setCardData(card_, type_);
}

// --- drawing -------------------------------------------------------------------------------------------------

void CardCastView::setCardData(const CardPtr& card, int32_t type) {
  if (!card || isDisposed()) return;
  // The fields are set first because setBtnStat() and drawMaterial() read them instead of taking
  // arguments.
  card_ = card;
  type_ = type;
  setBtnStat();
  left_->setCardData(card_);
  preview_ = ctrl().getNextCard(card_, type_);
  // Without a preview the right panel and needGold_ keep their former values, but drawGold() and
  // onCast() stop on the null preview_.
  if (preview_) right_->setCardData(preview_);
  if (rankLabel_) rankLabel_->setVisible(type_ == S);
  if (rankValue_) rankValue_->setVisible(type_ == S);
  // A base of 1000 with a surcharge of 500 makes needGold_ 1500; onCast() checks the gold held
  // against this sum.
  if (preview_) needGold_ = rowInt(*card_, "Csv_EvolveNeedGold") + extraGold(rowInt(*card_, "Csv_Quality"));
  drawGold();
  drawMaterial();
}

void CardCastView::drawGold() {
  if (!preview_ || !goldValue_) return;
  const int32_t gold = player().Player_Gold;
  goldValue_->setHtmltext("<font color='" + std::string(gold > needGold_ ? GREEN : RED) + "'>" +
                          Utils::getValueFormat(gold) + "</font>/" + Utils::getValueFormat(needGold_));
}

void CardCastView::drawMaterial() {
  if (!card_ || !type_ || !cell_) return;
  auto materia = CardPartModen::getMateria(card_.get(), type_);
  // Entry 0 of both lists is read below, so an empty list hides the cell instead.
  if (!materia || materia->_materialId.empty() || materia->_materialNum.empty()) {
    cell_->clear();
    cell_->setVisible(false);
    return;
  }
  if (type_ == T) {
    cell_->setData(GoodsItem::IMG_GOODS, materia->_materialId[0], materia->_materialNum[0], card_->Card_Guid, true);
  } else {
    // For S the first id is read as the rank required and the first number as honour in units of
    // 10000. The cell therefore shows the honour item, and the rank goes to its own label.
    needRank_ = materia->_materialId[0];
    honourUnits_ = materia->_materialNum[0];
    cell_->setData(GoodsItem::IMG_GOODS, ItemPartModen::ItemId_Honor, honourUnits_, card_->Card_Guid, true);
    rankValue_->setText(rankName(needRank_));
    rankValue_->setColor(player().Player_Rank >= needRank_ ? GREEN_RGB : RED_RGB);
  }
  cell_->setVisible(true);
}

void CardCastView::onItems(Event&) { drawMaterial(); }
void CardCastView::onPlayer(Event&) { drawGold(); }

// --- the cast button -----------------------------------------------------------------------------------------

void CardCastView::onCast() {
  if (!preview_ || !card_) return;
  auto& toast = MessageCtrl::getInstance();
  bool enough = false;
  if (type_ == T) {
    enough = model().isEnoughMateriaByCardData(card_.get(), T);
  } else {
    // Honour counts in whole units of 10000: 39999 gives 3 units, enough for a need of 3 but not
    // of 4. The need is the one stored by the last drawMaterial().
    enough = std::trunc(player().Player_Honour / 10000.0) >= honourUnits_;
    // For S the rank is tested first, then gold, then honour, so a player short of several things
    // sees one message at a time.
    if (player().Player_Rank < needRank_) return toast.showMessage(lan(325, rankName(needRank_)));
  }
  if (player().Player_Gold < needGold_) return toast.showMessage(lan(173));
  if (!enough) return toast.showMessage(lan(172));
  ctrl().evolveCard(card_->Card_Guid, type_, 0);
}

// --- the outcome ---------------------------------------------------------------------------------------------

void CardCastView::playEvolveEff(bool succ) {
  growthpanels::playOutcome(succ, *this, left_->x(), left_->y(), bgEff_, exEff_, failEff_);
}

void CardCastView::dispose() {
  if (isDisposed()) return;
  listen(false);
  // The main juggler is shared and outlives this view; a tween left in it would go on fading the
  // hint of a closed tab.
  if (hintFade_) platform::Juggler::main().remove(hintFade_.get());
  hintFade_.reset();
  // help_ is null on a tab whose controls were not built.
  if (help_) TipsManager::getIns().removeEvent(help_);
  growthpanels::disposeEffects({&bgEff_, &exEff_, &failEff_});
  if (left_) left_->dispose();
  if (right_) right_->dispose();
  if (cell_) cell_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
