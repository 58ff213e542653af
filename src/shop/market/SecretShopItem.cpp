/*
 * Shows a secret shop slot and turns a tap on it into a purchase request. The static helpers read
 * the slot's table row, and both the drawing and the purchase use them, so the price shown and the
 * price confirmed follow the same rule. commitData redraws the cell for its current slot and
 * starts or stops the blinking prompt, while touchHandler tracks the press that clickHandler
 * checks before it calls buy.
 */
#include "shop/market/SecretShopItem.h"

#include "platform/tween/Juggler.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/ShopCell.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
// A slot without a row reads 0 in each column, so it would pass for a card priced in diamonds; buy
// therefore checks the row itself.
int32_t column(const SecretShopInfo& s, const char* name) { return s.pCsv ? s.pCsv->getInt32(name) : 0; }
}  // namespace

SecretShopItem::SecretShopItem() {
  setXlWidth(CELL_W);
  setXlHeight(CELL_H);
}

// Stops the blink here too, so the juggler does not go on running the tween of a destroyed cell
// that was not disposed.
SecretShopItem::~SecretShopItem() { stopBlink(); }

int32_t SecretShopItem::countOf(const SecretShopInfo& slot, int kind) {
  return column(slot, kind == ShopPartManager::Refresh_BY_SeniorType ? "Csv_SuperNum" : "Csv_Num");
}

int32_t SecretShopItem::priceOf(const SecretShopInfo& slot, int kind) {
  return column(slot, kind == ShopPartManager::Refresh_BY_SeniorType ? "Csv_SuperSell" : "Csv_SellPrice");
}

bool SecretShopItem::isCard(const SecretShopInfo& slot) { return column(slot, "Csv_Type") == 0; }
bool SecretShopItem::paysDiamonds(const SecretShopInfo& slot) { return column(slot, "Csv_PayType") == 0; }

std::string SecretShopItem::confirmText(const SecretShopInfo& slot, int kind) {
  // The arguments fill the text in this order: object id, price, currency name.
  return lan(isCard(slot) ? 984 : 1067, column(slot, "Csv_ObjId"), priceOf(slot, kind),
             lan(paysDiamonds(slot) ? 881 : 878));
}

void SecretShopItem::initialize() {
  auto parts = ShopCell::build(*this, CELL_W, CELL_H, "点击进行购买", 0xCCCCCC);
  content_ = parts.content;
  icon_ = parts.icon;
  name_ = parts.name;
  type_ = parts.second;
  prompt_ = parts.prompt;
  price_ = std::make_shared<MyLabel>("", 110, 0xFFE070, "left", 26, 18);
  price_->setPosition(154, 74);
  content_->addChild(price_);
}

void SecretShopItem::commitData() {
  auto s = slot();
  // A missing label means initialize has not run yet, so there is nothing to draw on.
  if (!s || !name_) return;
  const int kind = ShopPartManager::getInstance().Shop_FromType;
  const int32_t obj = column(*s, "Csv_ObjId");
  const bool card = isCard(*s);
  icon_->setData(card ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, obj, countOf(*s, kind));
  name_->setHtmltext(card ? "{card}" + std::to_string(obj) + "{/card}" : "{item}" + std::to_string(obj) + "{/item}");
  type_->setText(card ? "类型：卡牌" : "类型：物品");
  price_->setText(std::to_string(priceOf(*s, kind)));
  const std::string coin = paysDiamonds(*s) ? "stone_icon" : "gold_icon";
  // The coin picture is replaced just when the currency differs from the one drawn last, so
  // redrawing a slot with the same currency keeps the image.
  if (coin != currencyName_) {
    if (currency_) currency_->removeFromParent(true);
    currency_ = ComponentsFactory::createCommonInstanceImg(coin, 122, 74, 26, 26);
    if (currency_) content_->addChild(currency_);
    currencyName_ = coin;
  }
  const bool bought = s->Shop_HasBuy != 0;
  content_->setFilter(bought ? DisplayFilters::gray() : nullptr);
  setTouchable(!bought);
  if (bought) {
    stopBlink();
    // The blink may have stopped half faded, so the prompt is set back to full opacity.
    prompt_->setAlpha(1);
  } else {
    startBlink();
  }
}

void SecretShopItem::startBlink() {
  // commitData can run many times for one cell; the check keeps a second tween from being started
  // on the same prompt.
  if (!blink_ && prompt_) blink_ = ShopCell::blink(prompt_);
}

void SecretShopItem::stopBlink() {
  if (!blink_) return;
  // Dropping our pointer alone would not end the tween, as the juggler has to let go of it too.
  platform::Juggler::main().remove(blink_.get());
  blink_.reset();
}

void SecretShopItem::touchHandler(platform::Event& event) {
  // A press on the icon shows its tip and neither shrinks nor buys.
  press_.follow(static_cast<platform::TouchEvent&>(event), this, icon_.get(), content_.get());
  ListItemRenderer::touchHandler(event);
}

void SecretShopItem::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  // iconTouch is set by the press tracking in touchHandler, so a press that belongs to the icon's
  // tip ends here.
  if (press_.iconTouch || (icon_ && icon_->isTipsStopBubble())) return;
  buy();
}

void SecretShopItem::buy() {
  auto s = slot();
  if (!s || !s->pCsv || s->Shop_HasBuy != 0) return;
  const int kind = ShopPartManager::getInstance().Shop_FromType;
  const int32_t id = column(*s, "Csv_Id");
  const int32_t index = s->Item_Index;
  // Holds copies of the two numbers and not the cell, so the dialog may outlive this cell or see
  // it reused for another slot.
  auto send = [id, index] { SecretShopCtrl::getInstance().sendBuySecretShop(id, index); };
  // The spend check is asked for diamond prices alone; when it wants no confirmation, the request
  // leaves at once.
  if (paysDiamonds(*s) && !SystemCtrl::getInstance().detectionConsumerTips(priceOf(*s, kind))) {
    send();
    return;
  }
  // Gold is always confirmed.
  Alert::show(confirmText(*s, kind), "提示", 0, send, {}, lan(KeyWord::StrId_Common_Confirm),
              lan(KeyWord::StrId_Common_Cancel));
}

void SecretShopItem::dispose() {
  stopBlink();
  if (content_) content_->setFilter(nullptr);
  ListItemRenderer::dispose();
}

}  // namespace game
