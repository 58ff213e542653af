/*
 * Shows the selected card beside the card it evolves into, lists the level, gold and materials
 * this takes, and sends the evolution request. The constructor reads the selection and, when there
 * is a next card, builds the requirement area; later bag and player events redraw the material
 * cells and the two text lines. Qualities outside the simple layout also get a stone box and a
 * stepper, which both set stones_ and, through showRate(), the rate that onEvolve() tests. The
 * outcome comes in through playEvolveEff().
 */
#include "growth/CardEvolutionView.h"

#include <cmath>

#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/GrowthPanels.h"
#include "growth/NumberSp.h"
#include "platform/core/Log.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

using growthpanels::ctrl;
using growthpanels::model;
using growthpanels::player;
using growthpanels::rowInt;
std::string font(const char* colour, const std::string& text) {
  return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

}  // namespace

// Codes between the bands, such as 9 or 14, give 0, which buildRequirements() takes as having no
// stone to count or draw.
int32_t CardEvolutionView::stoneOf(int32_t quality) {
  if (quality >= 5 && quality <= 8) return ItemPartModen::ItemId_LucklyStone_Blue;
  if (quality >= 10 && quality <= 13) return ItemPartModen::ItemId_LucklyStone_Purple;
  if (quality == 15) return ItemPartModen::ItemId_LucklyStone_Gold;
  return 0;
}

// A code not listed here gets the stone area even when stoneOf() knows no stone for it: 16 is such
// a code, and its bound is then 0.
bool CardEvolutionView::simpleLayout(int32_t quality) {
  return quality == 2 || quality == 3 || quality == 4 || quality == 9 || quality == 14;
}

CardEvolutionView::CardEvolutionView() {
  growthpanels::buildPair(*this, "CardEvolution", left_, right_, message_);

  // Leaving here or at the next check skips the listeners, the requirement area and the button, so
  // the other methods have to cope with null parts.
  if (ctrl().selectCardId() <= 0 || !ctrl().getSelectCard()) return;
  card_ = ctrl().getSelectCard();
  if (rowInt(*card_, "Csv_EvolveCardId") == 0) {
    message_->setText(lan(899));
    return;
  }
  left_->setCardData(card_);
  preview_ = ctrl().getNextCard(card_, 0);
  if (preview_) {
    right_->setCardData(preview_);
    // Must be set before buildRequirements(), whose drawLines() call already compares the player's
    // gold with it.
    needGold_ = rowInt(*card_, "Csv_EvolveNeedGold");
    buildRequirements();
    doneBtn_ =
        ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", "进化", [this](Event&) { onEvolve(); });
    doneBtn_->setPosition(310, 420);
    addChild(doneBtn_);
  }
  // Also reached without a next card; the event handlers then find neither lines nor cells and
  // draw nothing.
  listen(true);
}

CardEvolutionView::~CardEvolutionView() = default;

void CardEvolutionView::listen(bool on) {
  // The flag keeps adding and removing in pairs, so dispose() may ask for false even if the
  // constructor returned before listening.
  if (listening_ == on) return;
  listening_ = on;
  auto& bus = GameDispatcher::getInstance();
  if (on) {
    bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &CardEvolutionView::onItems));
    bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardEvolutionView::onPlayer));
  } else {
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &CardEvolutionView::onItems));
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardEvolutionView::onPlayer));
  }
}

CardEvolutionView::CardPtr CardEvolutionView::getCurAdvanceCard() const {
  return ctrl().selectCardId() > 0 ? ctrl().getSelectCard() : nullptr;
}

platform::DisplayObjectPtr CardEvolutionView::getSelCardBtn() const { return left_ ? left_->getSelCardBtn() : nullptr; }

// --- the requirement area ------------------------------------------------------------------------------------

void CardEvolutionView::buildRequirements() {
  const int32_t quality = rowInt(*card_, "Csv_Quality");
  stoneLayout_ = !simpleLayout(quality);
  levelLine_ = std::make_shared<MyLabel>("", 220, 0xFFFFFF, "left", 28, 18, true);
  goldLine_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", 28, 18, true);
  const double cellsX = stoneLayout_ ? 262 : 170, cellsY = stoneLayout_ ? 330 : 366;
  if (stoneLayout_) {
    levelLine_->setPosition(20, 334);
    goldLine_->setPosition(20, 370);
  } else {
    levelLine_->setPosition(120, 330);
    goldLine_->setPosition(380, 330);
  }
  addChild(levelLine_);
  addChild(goldLine_);
  // The cells stand 62 apart, so in the stone layout they start at x 262, 324, 386, 448 and 510.
  // They are created hidden, and drawMaterials() shows as many as the card needs.
  for (int i = 0; i < MATERIAL_CELLS; ++i) {
    auto cell = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, true);
    cell->setPosition(cellsX + i * 62, cellsY);
    cell->setScale(0.7);
    cell->setVisible(false);
    addChild(cell);
    cells_[static_cast<size_t>(i)] = cell;
  }
  drawLines();
  drawMaterials();
  // The simple layout ends here without a call to showRate(), so shownRate_ stays 0 and onEvolve()
  // insists on the full materials.
  if (!stoneLayout_) return;

  const int32_t stone = stoneOf(quality);
  bound_ = stone ? ModenManager::getInstance().initItemPartModen().getItemNumById(stone) : 0;
  stoneName_ = std::make_shared<MyLabel>("幸运石", 80, 0xFFFFFF, "left", 26, 18, true);
  stoneName_->setPosition(590, 300);
  addChild(stoneName_);
  stoneBox_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                             Listener::bind(this, &CardEvolutionView::onBox));
  stoneBox_->setPosition(670, 296);
  addChild(stoneBox_);
  stoneCell_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, false);
  stoneCell_->setPosition(600, 330);
  stoneCell_->setScale(0.55);
  if (stone) stoneCell_->setData(GoodsItem::IMG_GOODS, stone);
  stoneCell_->setFilter(DisplayFilters::gray());
  addChild(stoneCell_);
  rateLine_ = std::make_shared<MyLabel>("", 160, RATE_COLOR, "left", 26, 18, true);
  rateLine_->setPosition(590, 404);
  addChild(rateLine_);
  stepper_ = std::make_shared<NumberSp>(bound_, [this](int32_t v) { onStepper(v); });
  stepper_->setPosition(590, 432);
  stepper_->setVisible(false);
  addChild(stepper_);
  // The box starts unticked, so the first rate comes from the materials alone. rateLine_ has to
  // exist by now for the text to appear.
  showRate(std::to_string(ctrl().getCardCurrentSuessRate(card_)));
}

void CardEvolutionView::drawLines() {
  if (!card_ || !levelLine_) return;
  const int32_t need = rowInt(*card_, "Csv_Level");
  levelLine_->setHtmltext("需要等级：" +
                          font(card_->Card_Level < need ? RED : YELLOW, std::to_string(card_->Card_Level)) + "/" +
                          std::to_string(need));
  const int32_t gold = player().Player_Gold;
  goldLine_->setHtmltext("需要金币：" + font(gold > needGold_ ? YELLOW : RED, Utils::getValueFormat(needGold_)) + "/" +
                         Utils::getValueFormat(gold));
}

void CardEvolutionView::drawMaterials() {
  // Every cell is emptied first, so a shorter list or a missing one leaves no old material on
  // view.
  for (auto& cell : cells_)
    if (cell) cell->clear(), cell->setVisible(false);
  if (!card_) return;
  auto materia = CardPartModen::getMateria(card_.get(), 0);
  if (!materia) return;
  // The shortest of the three sizes wins: three ids with two amounts and five cells fill two
  // cells, and no array is read past its end.
  const size_t n = std::min({materia->_materialId.size(), materia->_materialNum.size(), cells_.size()});
  for (size_t i = 0; i < n; ++i) {
    auto& cell = cells_[i];
    if (!cell) continue;
    const int kind = materia->_type == 0 ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS;
    cell->setData(kind, materia->_materialId[i], materia->_materialNum[i], card_->Card_Guid);
    cell->setVisible(true);
  }
}

void CardEvolutionView::showRate(const std::string& text) {
  rateText_ = text;
  if (rateLine_) rateLine_->setText("成功率" + text + "%");
  // The number drops the fraction that the text keeps: "28.6" is stored as 28, and "0.4" as 0,
  // which onEvolve() treats as no rate.
  shownRate_ = std::trunc(std::strtod(text.c_str(), nullptr));
}

void CardEvolutionView::setStoneBox(bool on) {
  if (stoneBox_) stoneBox_->setIsSelected(on);
}

void CardEvolutionView::onBox(Event&) {
  if (!stoneBox_ || settingBox_ || !card_) return;
  if (stoneBox_->isSelected()) {
    // At 100 the stones have nothing to add, so the tick is taken back. If unticking raises this
    // handler again, settingBox_ makes it return before the other branch runs.
    if (shownRate_ >= 100) {
      settingBox_ = true;
      stoneBox_->setIsSelected(false);
      settingBox_ = false;
      return;
    }
    stepper_->setVisible(true);
    stoneCell_->setFilter(nullptr);
    // The number already on the stepper counts from the moment the box is ticked, without waiting
    // for a change.
    stones_ = stepper_->nowNum;
    showRate(ctrl().getSucessRate(card_, stones_));
  } else {
    stepper_->setVisible(false);
    stoneCell_->setFilter(DisplayFilters::gray());
    // Hiding the stepper does not change its number, so the amount to send has to be zeroed
    // separately.
    stones_ = 0;
    showRate(std::to_string(ctrl().getCardCurrentSuessRate(card_)));
  }
}

void CardEvolutionView::onStepper(int32_t value) {
  stones_ = value;
  showRate(ctrl().getSucessRate(card_, value));
}

void CardEvolutionView::onItems(Event&) { drawMaterials(); }
void CardEvolutionView::onPlayer(Event&) { drawLines(); }

// --- the evolve button ---------------------------------------------------------------------------------------

void CardEvolutionView::onEvolve() {
  // Runs ahead of the checks, so a press that is turned down below still reaches the guide.
  GuideCtrl::getInstance().check(8);
  if (!preview_ || !card_) return;
  auto& cards = model();
  // The checks stop at the first failure: a player short of both gold and level is told about the
  // gold only.
  if (!CardPartModen::isEnoughMoneyByCardData(card_.get())) {
    MessageCtrl::getInstance().showMessage(lan(173));
    return;
  }
  // A shown rate of 1 or more lets the player try with part of the materials: one of four held
  // gives 25 and passes. At 0 the full amount is required, which is the case for each simple
  // layout.
  if (shownRate_ <= 0 && !cards.isEnoughMateriaByCardData(card_.get(), 0)) {
    MessageCtrl::getInstance().showMessage(lan(172));
    return;
  }
  const int32_t need = rowInt(*card_, "Csv_Level");
  if (card_->Card_Level < need) {
    MessageCtrl::getInstance().showMessage(lan(171, need));
    return;
  }
  // For a card in a team, the swap may overload the player's leadership. load sums the team's
  // cards without those of friends, and the change adds just the difference: with a load of 90, a
  // card of 10 and a next card of 15, the result is 95. Above the capacity the player is asked,
  // not refused.
  if (CardPartModen::showPveIcon(*card_) || CardPartModen::showPvpIcon(*card_)) {
    int64_t load = 0;
    for (const auto& place : ModenManager::getInstance().initCardLayoutModel().getCardTeamList(0))
      if (place && place->card && !place->card->isFriend) load += rowInt(*place->card, "Csv_Leadership");
    const int64_t after = preview_->getInt32("Csv_Leadership") - rowInt(*card_, "Csv_Leadership") + load;
    const int64_t capacity = int64_t(player().Player_Leadership) + player().Player_LeadershipAdd;
    if (after > capacity) return growthpanels::confirm(*this, lan(517), "", &CardEvolutionView::sendEvolve);
  }
  sendEvolve();
}

void CardEvolutionView::sendEvolve() {
  // Type 0 is the same evolution that the constructor previewed with getNextCard(card_, 0);
  // stones_ is 0 unless the box is ticked.
  if (card_) ctrl().evolveCard(card_->Card_Guid, 0, stones_);
}

// --- the outcome ---------------------------------------------------------------------------------------------

void CardEvolutionView::playEvolveEff(bool succ) {
  // After a failure the tab still shows the same card, so its lines and cells are drawn again from
  // what is left.
  if (!succ) {
    drawLines();
    drawMaterials();
  }
  growthpanels::playOutcome(succ, *this, left_->x(), left_->y(), bgEff_, exEff_, failEff_);
}

void CardEvolutionView::dispose() {
  if (isDisposed()) return;
  // Listening ends before the parts are disposed, so no bag or player event can draw into them
  // afterwards.
  listen(false);
  growthpanels::disposeEffects({&bgEff_, &exEff_, &failEff_});
  if (left_) left_->dispose();
  if (right_) right_->dispose();
  if (stepper_) stepper_->dispose();
  for (auto& cell : cells_)
    if (cell) cell->dispose();
  if (stoneCell_) stoneCell_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
