/*
 * Shows one gift pack as a row and runs its purchase. initialize builds the parts once; commitData
 * refills them for each row the cell is given, so whatever depends on the row must be set, shown
 * or hidden again there. buyPack works from the pack's row alone: it checks the level, then sends
 * through BadgeShopCtrl, at once or after a confirmation. The contents text, the limit and the
 * choice between gold and diamonds come from ShortcutBuyItem.
 */
#include "shop/market/GiftShopItem.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/ShopCell.h"
#include "shop/market/ShortcutBuyItem.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;

namespace {

int64_t playerLevel() {
  return platform::Singleton<PlayerCtrl>::exists() ? int64_t(PlayerCtrl::getInstance().playerData.Player_Level) : 0;
}

}  // namespace

GiftShopItem::GiftShopItem() {
  setXlWidth(ROW_W);
  setXlHeight(ROW_H);
}

std::string GiftShopItem::contentsText(const CsvRow& gift) { return ShortcutBuyItem::contentsText(gift, false); }

std::string GiftShopItem::rateText(int64_t price, int64_t oldPrice) {
  // An old price of 0 means there is no discount to show; leaving here also keeps the divisions
  // below off zero.
  if (oldPrice == 0) return "";
  const int64_t tenfold = price * 10;
  // The rate is in tenths of the old price: 35 against 50 gives 350 / 50 = 7, shown without
  // decimals, while 99 against 128 gives 990 / 128 = 7.73, shown as 7.7.
  if (tenfold % oldPrice == 0) return std::to_string(tenfold / oldPrice) + "折";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(tenfold) / double(oldPrice));
  return std::string(buf) + "折";
}

void GiftShopItem::buyPack(const CsvRow& gift, std::function<void()> before) {
  const int64_t saleLv = gift.getInt("Csv_SaleLv");
  if (playerLevel() < saleLv) {
    MessageCtrl::getInstance().showMessage(lan(1015, saleLv));
    return;
  }
  const int32_t id = gift.getInt32("Csv_Id");
  // Holds the id and the hook by value because the dialog may call it after this method has
  // returned. The hook runs right before the request, and not at all if the level is too low or
  // the player cancels.
  auto send = [id, before = std::move(before)] {
    if (before) before();
    BadgeShopCtrl::getInstance().sendBuyGiftShop(id);
  };
  const std::string name = gift.getString("Csv_Name");
  const int64_t price = gift.getInt("Csv_Buy");
  // Gold is always confirmed.
  if (ShortcutBuyItem::inGold(gift)) {
    Alert::show("购买<font color='#c114b8'>【" + name + "】</font>将消耗<font color='#3896f9'>" +
                    std::to_string(price) + "万金币</font>，是否确认？",
                "", 0, send, {}, lan(KeyWord::StrId_Common_Confirm), lan(KeyWord::StrId_Common_Cancel));
    return;
  }
  // Unlike gold, a diamond price goes by the spend setting: false sends without a dialog.
  if (!SystemCtrl::getInstance().detectionConsumerTips(static_cast<int32_t>(price))) {
    send();
    return;
  }
  Alert::show(lan(694, name, price), "", 0, send, {}, lan(KeyWord::StrId_Common_Confirm),
              lan(KeyWord::StrId_Common_Cancel));
}

void GiftShopItem::initialize() {
  ShopCell::ground(*this, ROW_W, ROW_H);
  pic_ = std::make_shared<GiftShopItemPic>();
  pic_->setScale(90.0 / GiftShopItemPic::SIZE);
  pic_->setPosition(12, 12);
  addChild(pic_);
  auto label = [this](double x, double y, double w, uint32_t color, float size) {
    return ShopCell::label(*this, x, y, w, color, size);
  };
  name_ = label(114, 8, 240, 0xFFE070, 20);
  contents_ = label(114, 34, 380, 0xFFFFFF, 16);
  contents_->setHeight(52);
  level_ = label(114, 88, 300, 0xFF3030, 16);
  sold_ = label(500, 8, 250, 0xCCCCCC, 16);
  price_ = label(534, 36, 80, 0xFFFFFF, 18);
  old_ = label(610, 38, 90, 0x999999, 16);
  strike_ = std::make_shared<platform::Quad>(80, 2, 0xFF3030);
  strike_->setPosition(610, 48);
  strike_->setTouchable(false);
  addChild(strike_);
  rate_ = label(700, 38, 60, 0xFF8040, 16);
  limit_ = label(500, 66, 130, 0x66FF66, 16);
  buy_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", "购  买",
                                         Listener::bind(this, &GiftShopItem::onBuy));
  buy_->setScale(0.7);
  buy_->setPosition(640, 64);
  addChild(buy_);
}

void GiftShopItem::commitData() {
  auto g = gift();
  if (!g || !name_) return;
  pic_->setData(g);
  setTip(*g);
  name_->setText(g->getString("Csv_Name"));
  contents_->setHtmltext(contentsText(*g));
  // Passed by address so that limitText can give two answers at once: the text and whether the
  // pack can still be bought.
  bool buyable = true;
  limit_->setText(ShortcutBuyItem::limitText(*g, &buyable));
  buy_->setIsEnabled(buyable);
  const int64_t saleLv = g->getInt("Csv_SaleLv");
  level_->setVisible(playerLevel() < saleLv);
  level_->setText(lan(1015, saleLv));
  sold_->setText("已累计售出：" + std::to_string(g->getInt("salesCount")) + lan(1005));
  const bool gold = ShortcutBuyItem::inGold(*g);
  const std::string unit = gold ? "万" : "";
  const int64_t buy = g->getInt("Csv_Buy");
  price_->setText(std::to_string(buy) + unit);
  const std::string coin = gold ? "gold_icon" : "stone_icon";
  // A reused cell swaps the coin image only when the currency differs from that of the last row.
  if (coin != currencyName_) {
    if (currency_) currency_->removeFromParent(true);
    currency_ = ComponentsFactory::createCommonInstanceImg(coin, 500, 34, 30, 30);
    if (currency_) addChild(currency_);
    currencyName_ = coin;
  }
  const int64_t old = g->getInt("Csv_OldPrize");
  old_->setVisible(old != 0);
  strike_->setVisible(old != 0);
  rate_->setVisible(old != 0);
  if (old != 0) {
    old_->setText(lan(1004, old) + unit);
    // Follows the width of the old price but stays within 20 to 90: 12 becomes 20 and 140 becomes
    // 90. The text has to be set first.
    strike_->setWidth(std::min(90.0, std::max(20.0, old_->textWidth())));
    rate_->setText(rateText(buy, old));
  }
}

// The card tip of the pack's (last) card; else the item tip of its first plain item entry.
void GiftShopItem::setTip(const CsvRow& gift) {
  int32_t card = 0, item = 0;
  for (int n = 1; n <= 5; ++n) {
    const auto parts = gift.getList("Csv_Item" + std::to_string(n));
    // Entries that do not split into three parts are skipped. A later card replaces an earlier one
    // while the first item is kept: for parts 0/5/1, 1/7/2 and 0/9/1 the tip is card 9, and item 7
    // goes unused.
    if (parts.size() != 3) continue;
    const int32_t id = std::atoi(std::string(parts[1]).c_str());
    if (parts[0] == "0" && id != 0)
      card = id;
    else if (parts[0] == "1" && id > 0 && item == 0)
      item = id;
  }
  auto bag = TipsBag::ensure(pic_.get());
  bag->set(TipsManager::PROP_TYPE, card ? TipsManager::CARD_TIPS : TipsManager::GOODS_TIPS);
  bag->set(TipsManager::PROP_DATA, card ? card : item);
  // The tip is registered once per cell; later rows only rewrite the bag.
  if (!tipSet_) {
    TipsManager::getIns().setUpTips(pic_, "right");
    tipSet_ = true;
  }
}

void GiftShopItem::onBuy(platform::Event&) { buy(); }

void GiftShopItem::buy() {
  if (auto g = gift()) buyPack(*g);
}

}  // namespace game
