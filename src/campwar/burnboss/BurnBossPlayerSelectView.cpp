/*
 * Builds the bottom panel of the boss screen, a coin-shop button and a row of weapon cells, and
 * turns a touch on a cell into an attack. A cell copies its price and currency from BurnBossModel
 * in its constructor and does not follow later changes. On a touch, attack() checks the cooling,
 * then the balance in PlayerCtrl, and opens an Alert; its OK callback first selects the weapon in
 * the model and then calls killBurnBoss() on BurnBossCtrl.
 */
#include "campwar/burnboss/BurnBossPlayerSelectView.h"

#include "campwar/burnboss/BurnBossCtrl.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "platform/core/Log.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
// Currency codes compared with a weapon record's type; another value gets no icon and is refused
// in attack().
constexpr int32_t kDiamonds = 0;
constexpr int32_t kGold = 1;
void toast(int32_t id) { MessageCtrl::getInstance().showMessage(lan(id)); }
}  // namespace

BurnBossWeaponItem::BurnBossWeaponItem(int32_t index) : index_(index) {
  const auto& weapons = BurnBossModel::getInstance().getWeapInfo();
  // Weapons count from 1 and the list from 0, so index 3 reads weapons[2].
  if (index >= 1 && index <= BurnBossModel::WEAPONS) {
    price_ = weapons[static_cast<size_t>(index - 1)].num;
    currency_ = weapons[static_cast<size_t>(index - 1)].type;
  }
  button_ = ComponentsFactory::createButton("burnbossEquipBt1", "burnbossEquipBt2", "", "",
                                            [this](platform::Event&) { attack(); });
  addChild(button_);
  if (auto pic = ComponentsFactory::createCommonInstanceImg("burnbossEquipType" + std::to_string(index), 35, 10)) {
    // The picture lies over the button, so it must let touches through to it.
    pic->setTouchable(false);
    addChild(pic);
  }
  if (auto bg = ComponentsFactory::createCommonInstanceImg("burnbossEquipCostBg", 15, 112)) {
    bg->setTouchable(false);
    addChild(bg);
  }
  const char* iconName = currency_ == kGold ? "gold_icon" : currency_ == kDiamonds ? "stone_icon" : "";
  if (*iconName) icon_ = ComponentsFactory::createCommonInstanceImg(iconName, 15, 108);
  if (icon_) {
    icon_->setScale(0.8);
    icon_->setTouchable(false);
    addChild(icon_);
  }
  price_label_ = std::make_shared<MyLabel>(std::to_string(price_), 80, 0xFFFFFF, "left", 26, 16);
  price_label_->setPosition(52, 114);
  addChild(price_label_);
}

BurnBossWeaponItem::~BurnBossWeaponItem() = default;

void BurnBossWeaponItem::attack() {
  auto& model = BurnBossModel::getInstance();
  if (model.cooling()) {
    toast(132);
    return;
  }
  const auto& player = PlayerCtrl::getInstance().playerData;
  std::string question;
  if (currency_ == kDiamonds) {
    // A balance equal to the price passes: a price of 50 is refused at 49 and accepted at 50.
    if (price_ > static_cast<int64_t>(player.Player_Money)) {
      toast(119);
      return;
    }
    question = lan(137, price_);
  } else if (currency_ == kGold) {
    if (price_ > static_cast<int64_t>(player.Player_Gold)) {
      toast(120);
      return;
    }
    question = lan(136, price_);
  } else {
    // No cell can price a currency the client does not know.
    platform::log::warn("weapon {} names currency {}; not offered", index_, currency_);
    return;
  }
  // The callback holds a copy of the number and not this cell, so it stays valid if the cell is
  // gone before OK is touched.
  const int32_t weapon = index_;
  Alert::show(
      question, "提示", 0,
      [weapon] {
        BurnBossModel::getInstance().selectWeapon(weapon);
        BurnBossCtrl::getInstance().killBurnBoss(weapon);
      },
      {}, lan(440), lan(437));
}

BurnBossPlayerSelectView::BurnBossPlayerSelectView() {
  if (auto bg = ComponentsFactory::createCommonInstanceImg("burnboss.bossdie")) addChild(bg);
  shop_ = ComponentsFactory::createButton("burnShop.Btn1", "burnShop.Btn2", "", lan(123),
                                          [](platform::Event&) { BurnBossShopCtrl::getInstance().openView(); });
  shop_->setPosition(30, 50);
  addChild(shop_);
  for (int n = 1; n <= WEAPONS; ++n) {
    auto cell = std::make_shared<BurnBossWeaponItem>(n);
    // A step of 175 gives x of 220, 395, 570 and 745; at a WIDTH of 150 that leaves gaps of 25.
    cell->setPosition(220 + (n - 1) * 175, 10);
    addChild(cell);
    weapons_[static_cast<size_t>(n - 1)] = cell;
  }
}

BurnBossPlayerSelectView::~BurnBossPlayerSelectView() = default;

}  // namespace game
