/*
 * Lays out the player pop-up once and then fills it from a player record. configUI must run first,
 * since updateData does nothing until the labels exist. updateData sets the header texts and the
 * card list and shows the first card; later choices in the list reach selectCard through
 * onListChange, which redraws portrait, slots and bonuses. Closing, removal from the tree and
 * dispose all end in leave, which reports the departure once.
 */
#include "social/friend/LookPlayerView.h"

#include <string>
#include <vector>

#include "arena/ArenaModel.h"
#include "cards/CardAvatarListItem.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "platform/controls/ListCollection.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/Gauge.h"

namespace game {

namespace {

constexpr double kListX = 150, kListY = 210, kListW = 130, kListH = 340;
constexpr double kSideX = 300;
constexpr double kPortraitX = 420, kPortraitY = 220;
constexpr double kSlotLeftX = 320, kSlotRightX = 557, kSlotTop = 210, kSlotStep = 88;
constexpr uint32_t kHeaderColor = 0xFFEEAA;

// The label is already on the parent when it is returned. Labels are created after the plate they
// stand on, so that they are drawn over it.
std::shared_ptr<MyLabel> label(platform::DisplayObjectContainer& parent, double x, double y, double w,
                               uint32_t color = 0xFFFFFF, const std::string& align = "left", double size = 18) {
  auto l = std::make_shared<MyLabel>("", w, color, align, 26, size);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}

}  // namespace

LookPlayerView::LookPlayerView() = default;
LookPlayerView::~LookPlayerView() = default;

void LookPlayerView::configUI() {
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  initPanel4({}, PANEL_W, PANEL_H, PANEL_X, PANEL_Y, PANEL_X + PANEL_W - 50, PANEL_Y - 10, PANEL);
  setViewFloorBg(false);
  // The shade takes every touch, so nothing below reacts while the pop-up is up.
  dimmer_ = std::make_shared<platform::Quad>(960, 640, 0x000000);
  dimmer_->setAlpha(0.5);
  // Index 0 puts the shade behind the panel made above, so the panel itself is not darkened.
  addChildAt(dimmer_, 0);
  defCloseHander = [this] {
    // Removal with disposal can drop the last owner of the view while this handler, a member of
    // the view, is still running. The handle keeps both alive until it returns.
    auto keep = handle();
    removeFromParent(true);
  };

  titlePlate_ = ComponentsFactory::createCommonInstanceImg(TITLE_PLATE, 380, PANEL_Y + 10, 200, 40);
  addChild(titlePlate_);
  title_ = label(*this, 380, PANEL_Y + 16, 200, kHeaderColor, "center", 22);

  level_ = label(*this, 150, PANEL_Y + 56, 200);
  fight_ = label(*this, 360, PANEL_Y + 56, 200);
  order_ = label(*this, 570, PANEL_Y + 56, 240);

  // The list starts empty and gets its rows in updateData.
  cards_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}),
      [] { return std::make_shared<CardAvatarListItem>(); }, 0,
      platform::Listener::bind(this, &LookPlayerView::onListChange));
  cards_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  cards_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  cards_->setSize(kListW, kListH);
  cards_->setPosition(kListX, kListY - 60);
  addChild(cards_);
  pageHint_ = ComponentsFactory::createCommonInstanceImg("lookPlayer.pageDown", kListX + 45, kListY + kListH - 50);
  addChild(pageHint_);

  cardName_ = label(*this, kPortraitX - 40, kPortraitY - 36, PORTRAIT_W + 80, kHeaderColor, "center", 20);
  portrait_ = std::make_shared<Avatar>(Avatar::SIZE_BIG, true);
  portrait_->setPosition(kPortraitX, kPortraitY);
  addChild(portrait_);

  for (size_t i = 0; i < SLOT_TYPES.size(); ++i) {
    auto box = std::make_shared<SingleEmptyBox>();
    box->setType(SLOT_TYPES[i]);
    // Shown only: the slots of another player's card change nothing.
    box->setTouchable(false);
    const double x = i < 3 ? kSlotLeftX : kSlotRightX;
    // The first three slots go left and the rest right, in rows 88 apart. Slot 4 is on the right
    // in row 4 % 3 = 1, at x 557 and y 210 + 88 - 60 = 238.
    box->setPosition(x, kSlotTop + kSlotStep * static_cast<double>(i % 3) - 60);
    addChild(box);
    slots_[i] = std::move(box);
  }

  // Names the picture rankIcon_ shows, so the two are changed together here and in updateData.
  rankIconName_ = FIRST_RANK_ICON;
  rankBar_ = ComponentsFactory::createGauge("lookPlayer.rankBar");
  if (rankBar_) {
    rankBar_->setPosition(kSideX + 380, PANEL_Y + 150);
    addChild(rankBar_);
  }
  rankIcon_ = ComponentsFactory::createCommonInstanceImg(FIRST_RANK_ICON, kSideX + 350, PANEL_Y + 130, 50, 50);
  addChild(rankIcon_);
  rankName_ = label(*this, kSideX + 400, PANEL_Y + 120, 110, kHeaderColor, "center");

  // Eight bonuses in two columns under the rank, life and healing beside the portrait.
  for (size_t i = 0; i < EquipmentModel::cardInfoData.size(); ++i) {
    // bonus_ has ten places and selectCard reads ten rows back, so cardInfoData must hold exactly
    // ten rows.
    const auto& row = EquipmentModel::cardInfoData[i];
    double x, y;
    // Row 5 goes to x 300 + 350 + 90 = 740 and, as 5 / 2 is 2 in whole numbers, y 60 + 200 + 120 =
    // 380. Row 9 goes to x 410 + 75 = 485, under the portrait at y 220 + 150 + 16 = 386.
    if (i < 8) {
      x = kSideX + 350 + 90 * static_cast<double>(i % 2);
      y = PANEL_Y + 200 + 60 * static_cast<double>(i / 2);
    } else {
      x = kPortraitX - 10 + 75 * static_cast<double>(i - 8);
      y = kPortraitY + PORTRAIT_H + 16;
    }
    addChild(ComponentsFactory::createCommonInstanceImg(row.className, x, y, 28, 28));
    bonus_[i] = label(*this, x + 30, y + 2, 56);
    bonus_[i]->setText("0");
  }
  BaseModuleView::configUI();
  // The view can be taken off its parent or lose the stage together with it, so both events are
  // heard. One departure may raise both; left_ absorbs the second.
  addEventListener(platform::DisplayEvents::REMOVED, platform::Listener::bind(this, &LookPlayerView::onRemoved));
  addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE,
                   platform::Listener::bind(this, &LookPlayerView::onRemoved));
}

void LookPlayerView::updateData(const PlayerInfoPtr& player) {
  if (!player || !title_) return;
  // Set before the list gets its new rows, so a change event raised by the swap already finds the
  // new player.
  player_ = player;
  title_->setText(player->actorName);  // another player's name: plain text
  level_->setText("角色等级：" + std::to_string(player->level));
  fight_->setText("战斗力：" + std::to_string(player->fight));
  order_->setText("竞技场排名：" + std::to_string(player->order));
  auto& arena = ModenManager::getInstance().initArenaModel();
  arena.init();
  rankName_->setText(arena.rankHonourNameByLvCamp(player->rank, player->camp));
  const std::string icon = ArenaModel::rankHonourPngUrlByLvCamp(player->rank, player->camp);
  // A rank without a picture keeps the one shown before.
  if (auto tx = Assets::getTexture(icon)) {
    // The size is set again with the texture, so the icon stays 50 x 50 whatever the picture
    // measures.
    rankIcon_->setTexture(tx);
    rankIcon_->setWidth(50);
    rankIcon_->setHeight(50);
    rankIconName_ = icon;
  }
  std::vector<platform::DataItem> rows(player->cardList.begin(), player->cardList.end());
  cards_->setDataProvider(std::make_shared<platform::ListCollection>(rows));
  if (!rows.empty()) {
    cards_->setSelectedIndex(0);
    // Called directly, so the first card appears even if setting the index raises no change event.
    // If it does raise one, the same card is merely drawn twice.
    selectCard(player->cardList.front());
  }
}

void LookPlayerView::onListChange(platform::Event&) {
  if (!cards_ || !player_) return;
  const int i = cards_->selectedIndex();
  // A negative index means nothing is chosen. An index left from a longer list, say 7 when this
  // player has 3 cards, would read past the end.
  if (i < 0 || static_cast<size_t>(i) >= player_->cardList.size()) return;
  selectCard(player_->cardList[static_cast<size_t>(i)]);
}

void LookPlayerView::selectCard(const std::shared_ptr<Card>& card) {
  if (!card || !portrait_) return;
  selected_ = card;
  portrait_->updateData(card);
  portrait_->setWidth(PORTRAIT_W);
  portrait_->setHeight(PORTRAIT_H);
  cardName_->setText(card->pCsv ? card->pCsv->getString("Csv_Name") : std::string());
  // A slot's record is what it draws at every redraw: the worn piece, or nothing.
  for (auto& box : slots_) {
    box->setData(platform::DataItem());
    box->typePicture()->setVisible(true);
  }
  if (card->Card_Equipment_Array) {
    for (const auto& e : *card->Card_Equipment_Array) {
      if (!e || !e->pCsv) continue;
      const int32_t type = e->pCsv->getInt32("Csv_Type");
      for (auto& box : slots_) {
        // The type decides the slot, and the order of SLOT_TYPES only the place on screen: type 0
        // lands third on the left. A piece whose type has no slot is not drawn, and of two pieces
        // with one type the later replaces the earlier.
        if (box->type() != type) continue;
        box->setData(platform::DataItem(std::make_shared<SingleEquipment>(e)));
        box->typePicture()->setVisible(false);  // the worn piece's icon in place of the slot's picture
      }
    }
  }
  if (const auto sums = EquipmentBoxCtrl::getInstance().checkEquipRecast(card.get())) {
    for (size_t i = 0; i < bonus_.size(); ++i) {
      // The sums are indexed by stat, the labels by row, so the row's stat has to translate
      // between them.
      const auto stat = static_cast<size_t>(EquipmentModel::cardInfoData[i].stat);
      bonus_[i]->setText(std::to_string((*sums)[stat]));
    }
  }
}

void LookPlayerView::onRemoved(platform::Event& e) {
  // Only the pop-up itself leaving counts, not a child of its list.
  if (e.target() != this) return;
  leave();
}

void LookPlayerView::leave() {
  if (left_) return;
  // Set before the callback runs, so a callback that removes or disposes the view does not get
  // called again.
  left_ = true;
  // Moved to a local first, so the function stays alive while it runs even if onLeave is assigned
  // meanwhile. A moved-from std::function has no specified content, hence the explicit null after
  // it.
  if (auto f = std::move(onLeave)) f();
  onLeave = nullptr;
}

void LookPlayerView::dispose() {
  if (isDisposed()) return;
  // Holds the view through the callback and the base disposal, either of which may release its
  // last owner.
  auto keep = handle();
  // Covers a view disposed without a removal event, and comes first so that the callback still
  // finds the list and portrait in place.
  leave();
  cards_.reset();
  portrait_.reset();
  BaseModuleView::dispose();
}

}  // namespace game
