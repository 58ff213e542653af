/*
 * Draws one badge-exchange cell and carries out the exchange on a tap. Its parts come from
 * ShopCell::build, with a small badge icon added for the cost. Touches go to ShopCellPress for the
 * pressed look and then to the base class, while a click leads to exchange(), which checks
 * everything again from the current data before it sends.
 */
#include "shop/market/TseriesItem.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/ShopCell.h"
#include "tables/text/KeyWord.h"
#include "town/guide/GuideCtrl.h"
#include "town/guide/GuideInfo.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
// Without a player record the level counts as 0, which fails any positive level limit.
int32_t playerLevel() {
  return platform::Singleton<PlayerCtrl>::exists() ? int32_t(PlayerCtrl::getInstance().playerData.Player_Level) : 0;
}
// An entry without its table row reads as 0 in every column, so commitData() needs no null check
// of its own.
int32_t column(const BadgeShopInfo& e, const char* name) { return e.pCsv ? e.pCsv->getInt32(name) : 0; }
}  // namespace

TseriesItem::TseriesItem() {
  setXlWidth(CELL_W);
  setXlHeight(CELL_H);
}

TseriesItem::~TseriesItem() {
  // Needed when the cell is destroyed without dispose(), which otherwise has already cleared
  // blink_.
  if (blink_) platform::Juggler::main().remove(blink_.get());
}

int32_t TseriesItem::badgeFor(int32_t cardId) {
  // The second step keeps the digit within 0 to 9 for a negative id, since C++ gives -3 % 10 as -3
  // and this turns it into 7. An id ending in 4, such as 10234, gives CARD[2].
  switch (((cardId % 10) + 10) % 10) {
    case 9:
      return ShopPartManager::CARD[3];
    case 4:
      return ShopPartManager::CARD[2];
    case 2:
      return ShopPartManager::CARD[1];
    case 1:
      return ShopPartManager::CARD[0];
    default:
      return 0;
  }
}

std::string TseriesItem::levelText(int32_t levelLimit, int32_t level) {
  // The limit itself is still allowed: for a limit of 30, level 29 takes text 1589 and level 30
  // takes text 987.
  return lan(level < levelLimit ? 1589 : 987, levelLimit);
}

void TseriesItem::initialize() {
  auto parts = ShopCell::build(*this, CELL_W, CELL_H, "点击进行兑换", 0xFFFFFF);
  content_ = parts.content;
  icon_ = parts.icon;
  name_ = parts.name;
  level_ = parts.second;
  prompt_ = parts.prompt;
  cost_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
  cost_->setScale(0.4);
  cost_->setPosition(122, 70);
  cost_->setTouchable(false);
  content_->addChild(cost_);
  blink_ = ShopCell::blink(prompt_);
}

void TseriesItem::commitData() {
  auto e = entry();
  if (!e || !name_) return;
  const int32_t card = column(*e, "Csv_ObjId");
  icon_->setData(GoodsItem::IMG_CARD, card, column(*e, "Csv_Num"));
  name_->setHtmltext("{card}" + std::to_string(card) + "{/card}");
  level_->setHtmltext(levelText(column(*e, "Csv_LevelLimit"), playerLevel()));
  cost_->setData(GoodsItem::IMG_GOODS, column(*e, "Csv_BadgeId"), column(*e, "Csv_BadgeNum"), 0, false, false);
}

void TseriesItem::touchHandler(platform::Event& event) {
  // A press on the card icon is its tip's: no pressed look.
  press_.follow(static_cast<platform::TouchEvent&>(event), this, icon_.get(), content_.get());
  ListItemRenderer::touchHandler(event);
}

void TseriesItem::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  // When the icon reports that it holds back the tap, no exchange follows, though the base class
  // has handled the click by then.
  if (icon_ && icon_->isTipsStopBubble()) return;
  exchange();
}

void TseriesItem::exchange() {
  auto e = entry();
  if (!e || !e->pCsv) return;
  const int32_t card = column(*e, "Csv_ObjId");
  const int32_t badge = badgeFor(card);
  // A card with no matching badge counts as 0 held, so any positive cost is refused below.
  const int32_t held = badge ? ModenManager::getInstance().initItemPartModen().getItemNumById(badge) : 0;
  // The level comes first, so a player short of both level and badges sees only the level message.
  if (playerLevel() < column(*e, "Csv_LevelLimit")) {
    MessageCtrl::getInstance().showMessage("兑换等级不足，无法兑换");
    return;
  }
  const int32_t need = column(*e, "Csv_BadgeNum");
  if (held < need) {
    MessageCtrl::getInstance().showMessage("你的徽章不足，无法兑换");
    return;
  }
  const int32_t id = column(*e, "Csv_Id");
  // The id and the card are captured by value because the question may be answered after this cell
  // has been given other data or destroyed.
  auto send = [id, card] {
    BadgeShopCtrl::getInstance().sendBuySecretShop(id);
    GuideCtrl::getInstance().check(GuideTrigger::BADGESHOP_BUY, {std::any(card)});
  };
  if (badge == ShopPartManager::CARD[3]) {
    Alert::show("兑换紫卡将消耗您" + std::to_string(need) + "个紫色徽章，确定吗？", "提示", 0, send, {},
                lan(KeyWord::StrId_Common_Confirm), lan(KeyWord::StrId_Common_Cancel));
    return;
  }
  send();
}

void TseriesItem::dispose() {
  if (blink_) platform::Juggler::main().remove(blink_.get());
  blink_.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
