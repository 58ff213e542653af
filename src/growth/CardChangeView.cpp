/*
 * Runs the conversion tab: it picks up the selected card when put on the stage, shows its price by
 * quality and sends the request once the player confirms. refresh() decides whether the button
 * shows, setCardData() draws the card, onChange() asks, and sendChange() checks the purse and
 * leaves the request's values in the shared card model. After the answer, playChangeEff() leads to
 * updateState(), which draws the new card from its table row and moves the selection to it. A flag
 * in the model makes setCardData() skip one redraw, so that this preview survives.
 */
#include "growth/CardChangeView.h"

#include "cards/CardPartModen.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/GrowthPanels.h"
#include "session/records/Card.h"
#include "shell/config/GameConfig.h"
#include "tables/csv/ConfigCsvData.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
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
}  // namespace

// The bounds 5 to 16 match the twelve entries of PRICE_KEYS, so a card that passes here has a
// price key.
bool CardChangeView::eligible(const Card& card) {
  const int32_t q = rowInt(card, "Csv_Quality");
  return rowInt(card, "Csv_Flags") == 1 && q >= 5 && q <= 16;
}

int32_t CardChangeView::priceOf(int32_t quality) {
  if (quality < 5 || quality > 16) return 0;
  // The keys start at code 5: quality 5 reads index 0, "Blue_BlushMoney", and quality 16 reads
  // index 11, the last one.
  return CsvManager::Instance().configCsv().configValueByName(PRICE_KEYS[static_cast<size_t>(quality - 5)]);
}

// The selection is read when the tab is put on the stage, not from the argument.
CardChangeView::CardChangeView(const CardPtr&) {
  panel_ = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_LEFT, "CardChange");
  panel_->setPosition(255, 0);
  addChild(panel_);
  message_ = std::make_shared<MyLabel>("", 700, 0xFF0000, "center", 30, 20, true);
  message_->setPosition(10, 310);
  addChild(message_);
  priceLine_ = std::make_shared<MyLabel>("", 400, PRICE_COLOR, "center", 28, 20, true);
  priceLine_->setPosition(165, 350);
  addChild(priceLine_);
  changeBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "cardBtn_disable", lan(244),
                                               [this](Event&) { onChange(); });
  changeBtn_->setPosition(310, 400);
  changeBtn_->setVisible(false);
  addChild(changeBtn_);
  rules_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "left", 26, 18, true);
  rules_->setHtmltext("<u>转化规则</u>");
  rules_->setPosition(470, 410);
  addChild(rules_);
  help_ = growthpanels::helpIcon(*this, lan(243), 420, 120, 560, 404);
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &CardChangeView::onStage));
}

CardChangeView::~CardChangeView() = default;

void CardChangeView::onStage(Event&) {
  // Removing the listener first makes this run once; putting the tab back on the stage does not
  // read the selection again.
  removeEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &CardChangeView::onStage));
  refresh();
}

void CardChangeView::refresh() {
  card_ = ctrl().selectCardId() > 0 ? ctrl().getSelectCard() : nullptr;
  if (!card_) {
    changeBtn_->setVisible(false);
    return;
  }
  if (!eligible(*card_)) {
    message_->setText(lan(903));
    changeBtn_->setIsEnabled(false);
    changeBtn_->setVisible(false);
    return;
  }
  message_->setText("");
  changeBtn_->setIsEnabled(true);
  changeBtn_->setVisible(true);
  setCardData();
}

void CardChangeView::setCardData() {
  auto& cards = model();
  // The changed card's update has arrived: the preview of the answer stays.
  if (cards.changeBool) {
    // Clearing the flag limits the skip to one call; the next one draws again.
    cards.changeBool = false;
    return;
  }
  if (!card_) return;
  panel_->setCardData(card_);
  // price_ stays in the table's unit. While gold is asked it counts ten-thousands, so 30 is shown
  // as 300000; widening to 64 bits before the product keeps a large price from overflowing.
  price_ = priceOf(rowInt(*card_, "Csv_Quality"));
  priceLine_->setText(GameConfig::ISNEEDCHANGE ? lan(602, int64_t(price_) * 10000) : lan(247, price_));
}

void CardChangeView::onChange() {
  if (!card_) return;
  const std::string question =
      GameConfig::ISNEEDCHANGE ? "确定要消耗" + std::to_string(price_) + "万金币进行转化吗？" : lan(246, price_);
  growthpanels::confirm(*this, question, "", &CardChangeView::sendChange);
}

void CardChangeView::sendChange() {
  // The purse is compared here, after the confirmation, and not when the question is put, so the
  // amount held at sending decides.
  if (!card_) return;
  if (GameConfig::ISNEEDCHANGE) {
    if (int64_t(price_) * 10000 > player().Player_Gold) return MessageCtrl::getInstance().showMessage(lan(173));
  } else if (price_ > player().Player_Money) {
    return MessageCtrl::getInstance().showMessage(lan(245));
  }
  auto& cards = model();
  // changeCard() takes no arguments, so the level and id of the card have to be in the model
  // before it is called.
  cards.cardChangeLevel = card_->Card_Level;
  cards.cardChangeId = rowInt(*card_, "Csv_Id");
  cards.cardChange = true;
  ctrl().changeCard();
}

void CardChangeView::playChangeEff(bool succ) {
  if (succ) growthpanels::playOnce(eff_, *this, "cardtran.png", panel_->x(), panel_->y());
  updateState();
}

void CardChangeView::updateState() {
  if (!card_) return;
  const int32_t id = model().successChangeId();
  auto row = Card::getRecord(id);
  if (!row) {
    changeBtn_->setIsEnabled(true);
    return;
  }
  // The table values go into a fresh row, so the level and guid set below are not written into the
  // record that getRecord() returned.
  auto preview = std::make_shared<CsvRow>();
  row->forEach([&](std::string_view name, const CsvValue& v) { preview->set(name, v); });
  preview->set("Card_Level", static_cast<int64_t>(card_->Card_Level));
  preview->set("Card_Server_Level", static_cast<int64_t>(card_->_Card_Server_Level));
  preview->set("Card_Guid", card_->Card_Guid);
  panel_->setCardData(preview);
  // refresh() reads the selection back from the controller, so the new id has to be set before it.
  ctrl().setSelectCardId(id);
  refresh();
}

void CardChangeView::dispose() {
  // A second call does nothing. The stage listener is removed here as well, for a tab disposed
  // before it was ever shown.
  if (isDisposed()) return;
  removeEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &CardChangeView::onStage));
  if (help_) TipsManager::getIns().removeEvent(help_);
  growthpanels::disposeEffects({&eff_});
  if (panel_) panel_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
