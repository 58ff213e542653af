/*
 * Shows the goods that cost coins as a paged grid with the player's coin balance above it, and
 * asks before buying one. updateList() cuts the current page out of the model's shop list and puts
 * it into the grid's collection; the cells take their rows in commitData(). A finished touch
 * reaches clickHandler() and from there buy(), whose confirmation passes the row's Csv_Id to
 * BurnBossCtrl. The balance is read from PlayerCtrl when the screen is built and again at a
 * Player_Coin event, so the view stays registered with GameDispatcher until dispose().
 */
#include "campwar/burnboss/BurnBossShopView.h"

#include <algorithm>
#include <vector>

#include "campwar/burnboss/BurnBossCtrl.h"
#include "campwar/burnboss/BurnBossFormat.h"
#include "campwar/burnboss/BurnBossLabel.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;

namespace {

constexpr const char* kCoinEvent = "Player_Coin";
constexpr double kBlinkSeconds = 0.5;

const char* kindText(int32_t type) {
  switch (type) {
    case 0:
      return "类型：物品";
    case 1:
      return "类型：卡牌";
    case 2:
      return "类型：装备";
    default:
      return "";
  }
}

}  // namespace

// --- the cell -------------------------------------------------------------------------------------------

BurnBossShopItem::BurnBossShopItem() = default;
BurnBossShopItem::~BurnBossShopItem() = default;

std::string BurnBossShopItem::nameMarkup(int32_t type, int32_t id) {
  const std::string n = std::to_string(id);
  switch (type) {
    case 0:
      return "{item}" + n + "{/item}";
    case 1:
      return "{card}" + n + "{/card}";
    case 2:
      return "{equip}" + n + "{/equip}";
    default:
      return "";
  }
}

// Creates the parts without goods; commitData() fills them and does nothing while name_ is still
// null.
void BurnBossShopItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("listItemRendererBg2", WIDTH, HEIGHT)) addChild(bg);
  name_ = BurnBossLabel::make(10, 12, WIDTH - 20, 0xFFFFFF, 18, "center");
  addChild(name_);
  icon_ = std::make_shared<GoodsItem>();
  icon_->setPosition(24, 56);
  addChild(icon_);
  kind_ = BurnBossLabel::make(130, 64, 140, 0xFFE0A0);
  addChild(kind_);
  if (auto coin = ComponentsFactory::createCommonInstanceImg("burnboss.mintIcon", 130, 100)) addChild(coin);
  price_ = BurnBossLabel::make(166, 104, 100, 0xFFE060);
  addChild(price_);
  hint_ = BurnBossLabel::make(10, 176, WIDTH - 20, 0x40FF40, 16, "center");
  hint_->setText("点击进行购买");
  addChild(hint_);
  // Fades the hint out and back in half-second steps. The main juggler drives the tween, so
  // dispose() has to take it out again.
  blink_ = std::make_shared<platform::Tween>(hint_, kBlinkSeconds, platform::Ease::EaseInOut);
  blink_->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(blink_);
}

void BurnBossShopItem::commitData() {
  const auto* row = data().as<CsvRowPtr>();
  if (!row || !*row || !name_) return;
  row_ = *row;
  const int32_t type = row_->getInt32("Csv_Type");
  const int32_t id = row_->getInt32("Csv_ItemOrCardId");
  // The label turns into the source of the goods name: buy() reads it back with text() for its
  // question.
  name_->setHtmltext(nameMarkup(type, id));
  // A kind of 0 means the goods type has no icon.
  if (const int kind = GoodsItem::kindOfGoodsType(type)) {
    // A card shows its small head without the frame's background.
    icon_->setData(kind, id, row_->getInt32("Csv_Num"), 0, false, true, 0, kind == GoodsItem::IMG_CARD);
    icon_->setVisible(true);
  } else {
    // The cell may have shown another row before, whose picture must not remain beside the new
    // name.
    icon_->clear();
    icon_->setVisible(false);
  }
  kind_->setText(kindText(type));
  price_->setText(BurnBossFormat::tenThousands(row_->getInt32("Csv_Coin")));
}

void BurnBossShopItem::touchHandler(platform::Event& event) {
  // Each new touch starts unclaimed; the tips service marks it when it opens the icon's tip.
  if (auto* te = dynamic_cast<platform::TouchEvent*>(&event);
      te && icon_ && te->getTouch(this, platform::TouchPhase::Began))
    TipsManager::resetStopBubble(icon_.get());
  // This runs after the reset, so a mark left by an earlier touch cannot block the purchase in
  // clickHandler().
  ListItemRenderer::touchHandler(event);
}

void BurnBossShopItem::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  // The mark stays set until the next touch begins, so a touch that opened the tip buys nothing
  // while a later one can.
  if (icon_ && icon_->isTipsStopBubble()) return;
  buy();
}

void BurnBossShopItem::buy() {
  if (!row_) return;
  const int32_t limit = row_->getInt32("Csv_LevelLimit");
  // The limit itself is enough: with a limit of 30, level 29 gets the message and level 30 goes
  // on.
  if (PlayerCtrl::getInstance().playerData.Player_Level < limit) {
    MessageCtrl::getInstance().showMessage(lan(113, limit));
    return;
  }
  // The callback keeps the key alone. The cell may show another row, or be gone, by the time OK is
  // touched.
  const int32_t key = row_->getInt32("Csv_Id");
  const std::string text = "购买【" + name_->text() + "x" + std::to_string(row_->getInt32("Csv_Num")) +
                           "】将消耗<font color='#1de835'>" + price_->text() + "铸币</font>，是否确认？";
  Alert::show(
      text, "提示", 0, [key] { BurnBossCtrl::getInstance().buyShopItem(key); }, {}, lan(440), lan(437));
}

void BurnBossShopItem::dispose() {
  if (isDisposed()) return;
  // The cell can be disposed after the juggler is gone, so its existence is checked before it is
  // used.
  if (blink_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(blink_.get());
  ListItemRenderer::dispose();
}

// --- the screen -----------------------------------------------------------------------------------------

BurnBossShopView::BurnBossShopView() = default;
BurnBossShopView::~BurnBossShopView() = default;

void BurnBossShopView::configUI() {
  if (built_) return;
  built_ = true;
  setTopView(false);
  setCloseBtn(false);
  initPanel4([] { BurnBossCtrl::getInstance().openView(); }, 940, 560, 10, 70, 0, 0, "panel_bg6");
  setViewBg("strongBackGround", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  initPaneltitleBg("burnShopTitle", 370, 4);

  if (auto coin = ComponentsFactory::createCommonInstanceImg("burnboss.mintIcon", 640, 26)) addChild(coin);
  auto caption = BurnBossLabel::make(676, 28, 100, 0xFFFFFF, 18);
  caption->setText("拥有铸币：");
  addChild(caption);
  balance_ = BurnBossLabel::make(770, 28, 120, 0xFFE060, 18);
  addChild(balance_);
  GameDispatcher::getInstance().addEventListener(kCoinEvent, Listener::bind(this, &BurnBossShopView::onCoin));
  listening_ = true;
  // onCoin() ignores the event's content, so a made-up one fills the balance before the first real
  // change arrives.
  platform::Event e(kCoinEvent);
  onCoin(e);

  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<BurnBossShopItem>(); }, GRID_W, GRID_H,
      20, 10, {}, true);
  grid_->setPosition(GRID_X, GRID_Y);
  addChild(grid_);
  pages_ = std::make_shared<CustomPages>(1, 1, 0, 300);
  // The 300 is the width given to the pager above, which centres it: a game width of 960 would
  // give x = 330. Its y is 100 + 468 + 2 = 570, just under the grid.
  pages_->setPosition((GameConfig::GAME_WIDTH - 300) / 2.0, GRID_Y + GRID_H + 2);
  pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &BurnBossShopView::onPagesChange));
  addChild(pages_);
  // Needs both grid_ and pages_, so it comes after the two are created.
  updateList();
  BaseModuleView::configUI();
}

void BurnBossShopView::onCoin(platform::Event&) {
  if (!PlayerCtrl::exists() || !balance_) return;
  balance_->setText(BurnBossFormat::tenThousands(PlayerCtrl::getInstance().playerData.Player_Coin));
}

void BurnBossShopView::onPagesChange(platform::Event&) { updateList(); }

void BurnBossShopView::updateList() {
  const auto& list = BurnBossModel::getInstance().getShopList();
  const int32_t n = static_cast<int32_t>(list.size());
  // Without goods the page count below would be 0, and std::clamp with a lower bound of 1 above an
  // upper bound of 0 is undefined.
  if (n == 0) {
    pages_->set_maxPage(1);
    pages_->setThisPage(1);
    pages_->setText(lan(1068, 1, 1, 0));
    return;
  }
  // Rounds up: 12 goods give 17 / 6 = 2 pages, 13 give 18 / 6 = 3.
  const int32_t count = (n + EACH_PAGE_NUM - 1) / EACH_PAGE_NUM;
  pages_->set_maxPage(count);
  // The pager's number may lie past the end of a list that has become shorter: page 3 with 7 goods
  // left becomes page 2.
  const int32_t page = std::clamp(pages_->thisPage(), 1, count);
  pages_->setThisPage(page);
  // Both indices are zero-based and inclusive, while the text counts from 1. Page 2 of 7 goods has
  // first = 6 and last = min(11, 6) = 6, shown as 7 to 7 of 7.
  const int32_t first = (page - 1) * EACH_PAGE_NUM;
  const int32_t last = std::min(first + EACH_PAGE_NUM - 1, n - 1);
  pages_->setText(lan(1068, first + 1, last + 1, n));
  std::vector<platform::DataItem> items;
  for (int32_t i = first; i <= last; ++i) items.emplace_back(list[static_cast<size_t>(i)]);
  grid_->dataProvider()->setItems(std::move(items));
}

void BurnBossShopView::dispose() {
  if (isDisposed()) return;
  // Listeners go before the base class tears the view down, so that no event reaches a
  // half-disposed screen.
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(kCoinEvent, Listener::bind(this, &BurnBossShopView::onCoin));
  listening_ = false;
  if (pages_)
    pages_->removeEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &BurnBossShopView::onPagesChange));
  // The local copies keep both controls alive through the base dispose; whichever it did not
  // dispose is disposed afterwards.
  auto grid = grid_;
  auto pages = pages_;
  BaseModuleView::dispose();
  if (grid && !grid->isDisposed()) grid->dispose();
  if (pages && !pages->isDisposed()) pages->dispose();
}

}  // namespace game
