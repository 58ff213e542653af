/*
 * Draws one row of the recharge list from the PayProduct in its data slot. initialize builds the
 * labels and the button once, commitData writes the texts, and a press hands the row's option to
 * PayCtrl.
 */
#include "shop/pay/PayListItem.h"

#include "shop/pay/PayCtrl.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

PayListItem::PayListItem() = default;

std::string PayListItem::plusText(const PayProduct& p) {
  if (p.plus <= 0) return "";
  return "另送 <font size='+2'>" + std::to_string(p.plus) + "</font> 钻石";
}

void PayListItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  // Pictures that can't be created are skipped; the row still works with its labels and button.
  if (auto bg = ComponentsFactory::createCommonInstance9Img("pay.itemBg", WIDTH, HEIGHT)) {
    bg_ = bg;
    addChild(bg_);
  }
  yuan_ = ComponentsFactory::createCommonInstanceImg("pay.yuan", 20, 20);
  if (yuan_) addChild(yuan_);
  money_ = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 30, 22);
  money_->setPosition(66, 24);
  addChild(money_);
  diamond_ = ComponentsFactory::createCommonInstanceImg("pay.diamond", 180, 20);
  if (diamond_) addChild(diamond_);
  coin_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "left", 30, 22);
  coin_->setPosition(226, 24);
  addChild(coin_);
  plus_ = std::make_shared<MyLabel>("", 180, 0xFFF000, "left", 34, 20);
  plus_->setPosition(320, 24);
  addChild(plus_);
  buy_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "充值",
                                         Listener::bind(this, &PayListItem::onBuy));
  buy_->setScale(0.8);
  buy_->setPosition(WIDTH - 140, 12);
  addChild(buy_);
}

void PayListItem::commitData() {
  auto p = data().object<PayProduct>();
  // Stands for all three labels, which initialize creates together; data set before that is not
  // written here.
  if (!money_) return;
  // Option 6 reads "6 = " and "60". A row without data is blanked, so no earlier option's text
  // stays behind.
  money_->setText(p ? std::to_string(p->money) + " = " : "");
  coin_->setText(p ? std::to_string(p->coin) : "");
  plus_->setHtmltext(p ? plusText(*p) : "");
}

void PayListItem::onBuy(platform::Event&) {
  // Read at the press, so the purchase follows the data the row holds now.
  if (auto p = data().object<PayProduct>()) PayCtrl::getInstance().showBuyItem(*p);
}

}  // namespace game
