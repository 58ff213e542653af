/*
 * Draws one quick-buy row from its CsvRow and starts the purchase. initialize() creates the parts,
 * and commitData() fills them again for each pack the row is given. The static helpers turn the
 * pack's columns into the contents mark-up, the limit line and the choice of currency without
 * touching the row. Buying itself is left to GiftShopItem::buyPack.
 */
#include "shop/market/ShortcutBuyItem.h"

#include <array>
#include <vector>

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shop/market/GiftShopItem.h"
#include "shop/market/ShopCell.h"
#include "shop/market/ShortcutBuyCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using platform::Listener;

namespace {

// One parsed contents entry: kind 0 is written as a card, any other kind as an item.
struct Cell {
  int32_t kind = 0, id = 0, count = 0;
};

// "kind|id|count"; "" or "0" (or anything short) is empty.
std::optional<Cell> cellOf(const CsvRow& gift, int n) {
  const auto parts = gift.getList("Csv_Item" + std::to_string(n));
  if (parts.size() != 3) return std::nullopt;
  Cell c;
  // atoi turns a field that is no number into 0, and contentsText skips a cell whose id is 0.
  c.kind = std::atoi(std::string(parts[0]).c_str());
  c.id = std::atoi(std::string(parts[1]).c_str());
  c.count = std::atoi(std::string(parts[2]).c_str());
  return c;
}

std::string amount(int32_t key, int64_t v, bool tenThousands) {
  // Only whole ten-thousands are shown: 25000 gives 2 followed by text 324, while 9999 is written
  // out in full.
  if (tenThousands && v >= 10000) return lan(key, v / 10000) + lan(324);
  return lan(key, v);
}

}  // namespace

ShortcutBuyItem::ShortcutBuyItem() {
  setXlWidth(ROW_W);
  setXlHeight(ROW_H);
}

// Both the game-wide switch and the pack's own flag must be on; otherwise the price is shown with
// the stone icon.
bool ShortcutBuyItem::inGold(const CsvRow& gift) { return GameConfig::ISNEEDCHANGE && gift.getInt("changeGold") == 1; }

std::string ShortcutBuyItem::contentsText(const CsvRow& gift, bool scrollSets) {
  std::string out;
  int parts = 0;
  auto add = [&](const std::string& s) {
    out += s;
    ++parts;
  };
  auto breakBefore = [&] {
    // parts counts the entries written so far, so the break comes at most once. With three amounts
    // and two items, the first item opens the second line. Money, gold and stamina need no check,
    // as at most two parts can stand before them.
    if (parts == 3) out += "<br>";
  };
  if (int64_t v = gift.getInt("Csv_Money")) add(amount(1006, v, false));
  if (int64_t v = gift.getInt("Csv_Gold")) add(amount(1007, v, true));
  if (int64_t v = gift.getInt("Csv_Stamina")) add(amount(1009, v, false));
  if (int64_t v = gift.getInt("Csv_Exp")) {
    breakBefore();
    add(amount(1010, v, true));
  }
  if (int64_t v = gift.getInt("Csv_Honour")) {
    breakBefore();
    add(amount(1011, v, true));
  }
  std::vector<Cell> cells;
  // Empty columns are left out here, so gaps between the five do not matter.
  for (int n = 1; n <= 5; ++n)
    if (auto c = cellOf(gift, n); c && c->id != 0) cells.push_back(*c);
  if (scrollSets && cells.size() == 5) {
    breakBefore();
    bool run = true;
    // A scroll set is five cells whose ids rise by one from a known start: 10011 to 10015 matches
    // the first entry of SCROLL_SETS and is written as text 1012 with the count of the first cell.
    for (size_t i = 1; i < cells.size(); ++i) run = run && cells[i].id == cells[i - 1].id + 1;
    for (int i = 0; i < 3; ++i)
      if (run && cells[0].id == SCROLL_SETS[i]) add(lan(1012 + i, cells[0].count));
    return out;
  }
  for (const auto& c : cells) {
    breakBefore();
    const std::string tag = c.kind == 0 ? "card" : "item";
    add("{" + tag + "}" + std::to_string(c.id) + "{/" + tag + "}x" + std::to_string(c.count) + " ");
  }
  return out;
}

std::string ShortcutBuyItem::limitText(const CsvRow& gift, bool* buyable) {
  const int64_t bought = gift.getInt("leftCount");
  const int64_t limit = gift.getInt("Csv_Num");
  bool ok = true;
  std::string text;
  // leftCount is used as the number already bought: with Csv_Num 5, a value of 2 shows 3 left, and
  // 5 shows 0 and makes the pack unbuyable. With nothing bought and a limit of 0 the line stays
  // empty.
  if (bought > 0) {
    const int64_t left = limit - bought;
    ok = left > 0;
    text = "剩余购买次数:" + std::to_string(ok ? left : 0) + lan(104);
  } else if (limit != 0) {
    text = "剩余购买次数:" + std::to_string(limit) + lan(104);
  }
  if (buyable) *buyable = ok;
  return text;
}

void ShortcutBuyItem::setIcon(std::shared_ptr<platform::Image>& slot, const std::string& name, double x, double y) {
  // Each commit makes a new image, so the former one has to leave the row first or they would pile
  // up. The slot may end up null when no image could be made.
  if (slot) slot->removeFromParent(true);
  slot = ComponentsFactory::createCommonInstanceImg(name, x, y, 26, 26);
  if (slot) addChild(slot);
}

void ShortcutBuyItem::initialize() {
  ShopCell::ground(*this, ROW_W, ROW_H);
  pic_ = std::make_shared<GiftShopItemPic>();
  // The gift screens' picture, drawn at the row's 80 px.
  pic_->setScale(80.0 / GiftShopItemPic::SIZE);
  pic_->setPosition(12, 14);
  addChild(pic_);
  auto label = [this](double x, double y, double w, uint32_t color, float size) {
    return ShopCell::label(*this, x, y, w, color, size);
  };
  name_ = label(104, 8, 220, 0xFFE070, 20);
  contents_ = label(104, 36, 380, 0xFFFFFF, 16);
  contents_->setHeight(60);
  sold_ = label(500, 8, 160, 0xCCCCCC, 16);
  price_ = label(530, 36, 110, 0xFFFFFF, 18);
  old_ = label(530, 62, 110, 0x999999, 16);
  limit_ = label(500, 86, 200, 0x66FF66, 16);
  buy_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", "购买",
                                         Listener::bind(this, &ShortcutBuyItem::onBuy));
  buy_->setScale(0.8);
  buy_->setPosition(640, 30);
  addChild(buy_);
}

void ShortcutBuyItem::commitData() {
  auto g = gift();
  // Data can be absent, or arrive before initialize() has made the labels; name_ stands for all
  // the parts here.
  if (!g || !name_) return;
  pic_->setData(g);
  name_->setText(g->getString("Csv_Name"));
  contents_->setHtmltext(contentsText(*g));
  sold_->setText(lan(1001) + std::to_string(g->getInt("salesCount")) + lan(1005));
  const bool gold = inGold(*g);
  // Gold prices are stored in ten-thousands already, so the unit is appended and nothing is
  // divided: 5 reads as 5万.
  const std::string unit = gold ? "万" : "";
  price_->setText(lan(1070, g->getInt("Csv_Buy")) + unit);
  setIcon(priceIcon_, gold ? "gold_icon" : "stone_icon", 500, 36);
  const int64_t old = g->getInt("Csv_OldPrize");
  // A row may have shown another pack before, so a former price of 0 must hide the label and also
  // take away the icon left from that pack.
  old_->setVisible(old != 0);
  if (old != 0) {
    old_->setText(lan(1004, old) + unit);
    setIcon(oldIcon_, gold ? "gold_icon" : "stone_icon", 500, 62);
  } else if (oldIcon_) {
    oldIcon_->removeFromParent(true);
    oldIcon_.reset();
  }
  bool buyable = true;
  limit_->setText(limitText(*g, &buyable));
  buy_->setIsEnabled(buyable);
}

void ShortcutBuyItem::onBuy(platform::Event&) { buy(); }

void ShortcutBuyItem::buy() {
  auto g = gift();
  if (!g) return;
  // New counts make the screen build a fresh list; the position saved by this hook lets that list
  // open where the player was.
  GiftShopItem::buyPack(*g, [] { ShortcutBuyCtrl::getInstance().saveLogV(); });
}

}  // namespace game
