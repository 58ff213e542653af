/*
 * Shows the three boss event lists: the top coin earners, the feed of coin gains and the damage
 * ranking. Each view builds its children, listens to one event of BurnBossModel and then calls its
 * own handler once to show what the model already holds. The handlers take their rows from the
 * model and not from the event. The two scrolling lists hand rows to item renderers, which write
 * them into labels in commitData(). dispose() takes the listener off the model again.
 */
#include "campwar/burnboss/BurnBossLists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campwar/burnboss/BurnBossFormat.h"
#include "campwar/burnboss/BurnBossLabel.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/MainCardAvatarListItem.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

BurnBossModel& model() { return BurnBossModel::getInstance(); }
// BurnBossModel::getInstance() goes through ModenManager, so the dispose() methods ask this before
// they touch the model.
bool modelAlive() { return platform::Singleton<ModenManager>::exists(); }

// Wraps at most n rows as list items in their given order; 3 rows with n = 10 give 3 items.
template <class Row>
std::vector<platform::DataItem> firstRows(const std::vector<Row>& rows, size_t n) {
  std::vector<platform::DataItem> items;
  for (size_t i = 0; i < rows.size() && i < n; ++i) items.emplace_back(rows[i]);
  return items;
}

}  // namespace

// --- the best three -------------------------------------------------------------------------------------

BurnbossTopView::BurnbossTopView() {
  for (int i = 0; i < ROWS; ++i) {
    // Rows are 40 px high with a gap of 6, so they start at y 0, 46 and 92.
    const double y = i * (ROW_H + ROW_GAP);
    const auto k = static_cast<size_t>(i);
    // A picture that can't be made is skipped, while the labels are made regardless: onCoinList()
    // dereferences them without a check.
    if (auto bg = ComponentsFactory::createCommonInstanceImg("burnboss.rankBg", 0, y)) addChild(bg);
    if (auto num = ComponentsFactory::createCommonInstanceImg("burnboss.rankNum" + std::to_string(i + 1), 4, y + 4))
      addChild(num);
    names_[k] = BurnBossLabel::make(44, y + 8, 100);
    addChild(names_[k]);
    if (auto icon = ComponentsFactory::createCommonInstanceImg("burnboss.mintIcon", 146, y + 4)) addChild(icon);
    amounts_[k] = BurnBossLabel::make(180, y + 8, 50, 0xFFE060);
    addChild(amounts_[k]);
  }
  model().addEventListener(BurnBossModel::BURNBOSS_COIN_LIST, Listener::bind(this, &BurnbossTopView::onCoinList));
  // The model raises its event only when a list is set, so a view made after that has to fill
  // itself. The event object here just satisfies the handler's signature.
  platform::Event e(BurnBossModel::BURNBOSS_COIN_LIST);
  onCoinList(e);
}

BurnbossTopView::~BurnbossTopView() = default;

void BurnbossTopView::onCoinList(platform::Event&) {
  const auto& rows = model().coinList();
  // An absent or empty ranking changes nothing here, whereas the feed and the damage ranking clear
  // their lists.
  if (!rows || rows->empty()) return;
  for (size_t i = 0; i < ROWS && i < rows->size(); ++i) {
    BurnBossLabel::set(*names_[i], (*rows)[i].name);
    BurnBossLabel::set(*amounts_[i], BurnBossFormat::tenThousands((*rows)[i].gainCoin));
  }
}

void BurnbossTopView::dispose() {
  // A second call ends here, so the listener removal and the base class's dispose() run once.
  if (isDisposed()) return;
  if (modelAlive())
    model().removeEventListener(BurnBossModel::BURNBOSS_COIN_LIST, Listener::bind(this, &BurnbossTopView::onCoinList));
  platform::Sprite::dispose();
}

// --- the coin feed --------------------------------------------------------------------------------------

void BurnBossGainCoinList::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  // Made directly because BurnBossLabel::make would pass 26 for size 16, and the wrapped text
  // needs the full row of 50.
  line_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "left", HEIGHT, 16);
  line_->setWordWrap(true);
  addChild(line_);
}

void BurnBossGainCoinList::commitData() {
  const auto* row = data().as<BurnBossGainRow>();
  // Without a gain row as data the old text stays; line_ is null until initialize() has run.
  if (!row || !line_) return;
  BurnBossLabel::set(*line_, lan(140, row->fromWorldId, row->name, BurnBossFormat::tenThousands(row->gainCoin)));
}

BurnBossGainCoinView::BurnBossGainCoinView() {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("burnboss.damageBg", WIDTH, HEIGHT)) addChild(bg);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<BurnBossGainCoinList>(); }, 5, {},
      false);
  // The list is 250 wide in a 290 box, leaving 22 px on the left and 18 on the right; the height
  // less 24 leaves 12 px above and below.
  list_->setPosition(22, 12);
  list_->setSize(BurnBossGainCoinList::WIDTH, HEIGHT - 24);
  addChild(list_);
  model().addEventListener(BurnBossModel::BURNBOSS_GAIN_LIST, Listener::bind(this, &BurnBossGainCoinView::onGainList));
  platform::Event e(BurnBossModel::BURNBOSS_GAIN_LIST);
  onGainList(e);
}

BurnBossGainCoinView::~BurnBossGainCoinView() = default;

void BurnBossGainCoinView::onGainList(platform::Event&) {
  const auto& rows = model().gainList();
  if (!rows || rows->empty()) {
    list_->dataProvider()->removeAll();
    return;
  }
  // setGainList() has already put the newest rows first, so the cut at ten drops the oldest.
  list_->dataProvider()->setItems(firstRows(*rows, SHOWN));
}

void BurnBossGainCoinView::dispose() {
  if (isDisposed()) return;
  if (modelAlive())
    model().removeEventListener(BurnBossModel::BURNBOSS_GAIN_LIST,
                                Listener::bind(this, &BurnBossGainCoinView::onGainList));
  platform::Sprite::dispose();
}

// --- the damage ranking ---------------------------------------------------------------------------------

void BurnBossDamageList::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  // The four columns adjoin and fill the row: 50 + 90 + 180 + 130 = 450, the row's WIDTH.
  seq_ = BurnBossLabel::make(0, 2, 50, 0xFFE060, 16, "center");
  world_ = BurnBossLabel::make(50, 2, 90, 0x80D0FF, 16, "center");
  name_ = BurnBossLabel::make(140, 2, 180, 0xFFFFFF, 16, "center");
  damage_ = BurnBossLabel::make(320, 2, 130, 0xFFFFFF, 16, "center");
  for (const auto& l : {seq_, world_, name_, damage_}) addChild(l);
}

void BurnBossDamageList::commitData() {
  const auto* row = data().as<BurnBossDamageRow>();
  // initialize() makes the four labels together, so testing seq_ covers the others.
  if (!row || !seq_) return;
  BurnBossLabel::set(*seq_, std::to_string(row->seq));
  BurnBossLabel::set(*world_, lan(139, row->fromWorldId));
  BurnBossLabel::set(*name_, row->name);
  // Small damage stays readable as a plain number: 800 shows as 800, where the coin lists would
  // show 0 ten-thousands.
  BurnBossLabel::set(*damage_, BurnBossFormat::tenThousandsOrPlain(row->damage));
}

BurnBossDamageView::BurnBossDamageView(const std::string& ownLine) {
  // Added first so that it lies beneath the panel and everything on it.
  cover_ = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
  cover_->setAlpha(0.5);
  addChild(cover_);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("burnboss.rankPanelBg", PANEL_W, PANEL_H)) {
    bg->setPosition(PANEL_X, PANEL_Y);
    addChild(bg);
  }
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [this](platform::Event&) { removeFromParent(); });
  close_->setPosition(PANEL_X + PANEL_W - 60, PANEL_Y + 10);
  addChild(close_);
  captain_ = std::make_shared<MainCardAvatarListItem>();
  captain_->setPosition(PANEL_X + 30, PANEL_Y + 30);
  captain_->setTouchable(false);
  captain_->setCard(CardLayoutCtrl::getInstance().getModen().getCaptainCard());
  addChild(captain_);
  own_ = BurnBossLabel::make(PANEL_X + 120, PANEL_Y + 50, PANEL_W - 200, 0x00FF00);
  own_->setWordWrap(true);
  own_->setText(ownLine);
  addChild(own_);
  auto header = BurnBossLabel::make(PANEL_X + 75, PANEL_Y + 112, BurnBossDamageList::WIDTH, 0xFFFF00, 16);
  // One string spaced by hand to stand over the four columns of BurnBossDamageList; moving a
  // column there means respacing this text.
  header->setText("排名      服务器             玩家                    伤害");
  addChild(header);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<BurnBossDamageList>(); }, 5, {},
      false);
  // The 450 px list is centred in the 600 px panel with 75 px on each side, and ends 20 px above
  // the panel's bottom edge.
  list_->setPosition(PANEL_X + 75, PANEL_Y + 140);
  list_->setSize(BurnBossDamageList::WIDTH, PANEL_H - 160);
  addChild(list_);
  // Only the ranking follows the model while the panel is open; the captain's card and the own
  // line were set once above.
  model().addEventListener(BurnBossModel::BURNBOSS_DAMAGE_LIST,
                           Listener::bind(this, &BurnBossDamageView::onDamageList));
  platform::Event e(BurnBossModel::BURNBOSS_DAMAGE_LIST);
  onDamageList(e);
}

BurnBossDamageView::~BurnBossDamageView() = default;

void BurnBossDamageView::onDamageList(platform::Event&) {
  const auto& rows = model().damageList();
  if (!rows || rows->empty()) {
    list_->dataProvider()->removeAll();
    return;
  }
  // Rows appear in the order in which the model was given them, as setDamageList() does not sort.
  list_->dataProvider()->setItems(firstRows(*rows, SHOWN));
}

void BurnBossDamageView::dispose() {
  if (isDisposed()) return;
  if (modelAlive())
    model().removeEventListener(BurnBossModel::BURNBOSS_DAMAGE_LIST,
                                Listener::bind(this, &BurnBossDamageView::onDamageList));
  platform::Sprite::dispose();
}

}  // namespace game
