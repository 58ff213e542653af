/*
 * Draws one stage cell and turns touches on it into selection changes, toasts and events. setData
 * takes a row and closes the old detail at once; commitData later fills the labels, flag, grey
 * filter and limit flags, and stores the drop list. showDetail builds icons from that stored list
 * and widens the cell, so it needs a committed row. touchHandler reads the same limit flags to
 * choose between a toast and an event. The cell itself never opens its pane; it only dispatches
 * the row to listeners.
 */
#include "campaign/map/BarrierSmallItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "campaign/BarrierModel.h"
#include "cards/CardPartModen.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/info/BattleBarrierInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

BarrierModel& model() { return ModenManager::getInstance().initBarrierModel(); }

// The numbers of a "|"-separated field; an empty or unreadable part counts as 0.
std::vector<int32_t> idsOf(const std::string& text) {
  // Splits by position, so gaps keep their place: "12||7" gives 12, 0, 7, and an empty text gives
  // a single 0. Callers have to skip the zeros themselves.
  std::vector<int32_t> out;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further bar, find returns npos and min cuts it to the text's end. start then
    // becomes size + 1, which ends the loop; a trailing bar still yields one last 0.
    const size_t bar = std::min(text.find('|', start), text.size());
    int32_t v = 0;
    const char* b = text.data() + start;
    const char* e = text.data() + bar;
    // from_chars reads the leading digits and ignores what follows them. A number too large for
    // int32_t also counts as 0.
    if (std::from_chars(b, e, v).ec != std::errc()) v = 0;
    out.push_back(v);
    start = bar + 1;
  }
  return out;
}

std::shared_ptr<platform::TextField> label(double w, double h, float size, uint32_t color,
                                           platform::HAlign align = platform::HAlign::Center) {
  auto tf = ComponentsFactory::defaultTF();
  tf.size = size;
  tf.color = color;
  tf.hAlign = align;
  tf.vAlign = platform::VAlign::Center;
  auto field = std::make_shared<platform::TextField>(w, h, "", tf);
  field->setTouchable(false);
  return field;
}

std::shared_ptr<platform::Image> picture(const std::string& name, double x, double y) {
  auto image = std::make_shared<platform::Image>(Assets::getTexture(name));
  image->setPosition(x, y);
  image->setTouchable(false);
  return image;
}

}  // namespace

std::vector<BarrierSmallItem::Drop> BarrierSmallItem::dropList(const CsvRowPtr& stage,
                                                               std::vector<int32_t>* monstersOut) {
  // A null stage or one without a table record leaves both lists empty, and monstersOut is still
  // overwritten, so no ids of an earlier stage survive in it.
  std::vector<Drop> drops;
  std::vector<int32_t> monsters;
  const CsvRowPtr row = stage ? BattleBarrierInfo::getRecord(stage->getInt("Csv_Id")) : nullptr;
  if (row) {
    for (const char* group : {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"})
      for (int32_t id : idsOf(row->getString(group)))
        if (id != 0 && std::find(monsters.begin(), monsters.end(), id) == monsters.end()) monsters.push_back(id);
  }
  // The first entry of an id wins, together with its type. With "10001|10000|10001" only one drop,
  // 10001, is kept: 10000 fails the limit and the second 10001 is a repeat.
  auto add = [&drops](int32_t id, int type) {
    if (id <= 10000) return;
    if (std::any_of(drops.begin(), drops.end(), [id](const Drop& d) { return d.itemId == id; })) return;
    drops.push_back({id, type});
  };
  for (int32_t monster : monsters) {
    const CsvRowPtr card = CardPartModen::getCardConfigById(monster);
    if (!card) continue;
    // Cards go in before the items of the same monster, so an id named in both fields of one
    // monster is shown as a card.
    if (card->getInt("Csv_Type") == 5)
      for (int32_t id : idsOf(card->getString("Csv_CardDropInfo"))) add(id, GoodsItem::IMG_CARD);
    for (int32_t id : idsOf(card->getString("Csv_ItemDropInfo"))) add(id, GoodsItem::IMG_GOODS);
  }
  if (monstersOut) *monstersOut = std::move(monsters);
  return drops;
}

BarrierSmallItem::BarrierSmallItem() {
  setXlWidth(ITEM_WIDTH);
  setXlHeight(ITEM_HEIGHT);

  // The order of addChild is the drawing order: pane first, then drop icons, then the card. The
  // pane's picture starts at x 140 while the card is 153 wide, so the card covers its left edge.
  pane_ = std::make_shared<platform::Sprite>();
  pane_->setTouchable(false);
  pane_->setVisible(false);
  pane_->addChild(picture("barrier_small_ex", 140, 8));
  auto title = label(130, 24, 20, 0xFFE6A0);
  title->setText("关卡奖励");
  title->setPosition(155, 30);
  pane_->addChild(title);
  pane_->addChild(picture("card.expIcon", 170, 59));
  exp_ = label(100, 24, 18, 0xFFFFFF, platform::HAlign::Left);
  exp_->setPosition(205, 61);
  pane_->addChild(exp_);
  auto goldIcon = picture("gold_icon", 170, 89);
  goldIcon->setWidth(24);
  goldIcon->setHeight(29);
  pane_->addChild(goldIcon);
  gold_ = label(100, 24, 18, 0xFFFFFF, platform::HAlign::Left);
  gold_->setPosition(205, 91);
  pane_->addChild(gold_);
  auto dropTitle = label(130, 24, 20, 0xFFE6A0);
  dropTitle->setText("关卡掉落");
  dropTitle->setPosition(155, 118);
  pane_->addChild(dropTitle);
  addChild(pane_);

  dropBox_ = std::make_shared<platform::Sprite>();
  addChild(dropBox_);

  base_ = std::make_shared<platform::Sprite>();
  // With the pivot in the middle, the press effect in touchHandler shrinks the card towards its
  // centre instead of its top left corner. The position repeats the pivot so that the card still
  // fills the cell from 0, 0.
  base_->setPivotX(ITEM_WIDTH / 2);
  base_->setPivotY(ITEM_HEIGHT / 2);
  base_->setPosition(ITEM_WIDTH / 2, ITEM_HEIGHT / 2);
  // The card takes touches over its whole face, whatever its background picture.
  auto face = std::make_shared<platform::Quad>(ITEM_WIDTH, ITEM_HEIGHT);
  face->setAlpha(0);
  base_->addChild(face);
  bg_ = std::make_shared<platform::Image>(Assets::getTexture("barrier_small_1"));
  bg_->setWidth(ITEM_WIDTH);
  bg_->setHeight(ITEM_HEIGHT);
  base_->addChild(bg_);
  avatar_ = std::make_shared<FubenAvatar2>();
  avatar_->setPosition(25, 30);
  avatar_->setTouchable(false);
  base_->addChild(avatar_);
  flag_ = picture("", 61, 3);
  base_->addChild(flag_);
  base_->addChild(picture("barrier_big_border", 29, 173));
  name_ = label(45, 196, 24, 0xFFFFFF);
  name_->setWordWrap(true);
  name_->setPosition(54, 173);
  base_->addChild(name_);
  entries_ = label(153, 26, 18, 0xFFFFFF);
  entries_->setPosition(0, 379);
  base_->addChild(entries_);
  viewBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", "查看");
  viewBtn_->setScale(0.8);
  viewBtn_->setPosition(25, 410);
  base_->addChild(viewBtn_);
  stamina_ = label(153, 26, 18, 0xFFFFFF);
  stamina_->setPosition(0, 468);
  base_->addChild(stamina_);
  addChild(base_);
}

BarrierSmallItem::~BarrierSmallItem() = default;

// Null when the cell holds no data or data of another type; the other methods use this as their
// test for an empty cell.
CsvRowPtr BarrierSmallItem::row() const {
  const auto* r = data().as<CsvRowPtr>();
  return r ? *r : nullptr;
}

void BarrierSmallItem::setData(const platform::DataItem& data) {
  const auto* next = data.as<CsvRowPtr>();
  // Must run before the base class stores the new data, because row() still reads the old one
  // here. Rows are compared by pointer: giving the same row again keeps the selection and an open
  // pane.
  if ((next ? *next : nullptr) != row()) {
    setIsSelected(false);
    _xlWidth = ITEM_WIDTH;
    pane_->setVisible(false);
    clearDropIcons();
  }
  ListItemRenderer::setData(data);
}

void BarrierSmallItem::commitData() {
  const CsvRowPtr r = row();
  if (!r) return;
  // The filter doubles as the state behind isGrey(), so a cell reused for another stage has to
  // drop it before the limits are worked out again.
  setFilter(nullptr);
  const int64_t difficulty = r->getInt("Csv_Difficulty");
  if (auto t = Assets::getTexture("barrier_small_" + std::to_string(difficulty))) {
    bg_->setTexture(t);
    // The size is set again after each texture change so that a picture of another size still
    // fills the cell. If no texture is found, the present background stays.
    bg_->setWidth(ITEM_WIDTH);
    bg_->setHeight(ITEM_HEIGHT);
  }
  avatar_->setData(r);
  name_->setText(r->getString("Csv_SubName"));

  bool grey = false;
  _isLimitLevel = false;
  flagName_.clear();
  // Three cases: not passed and level too low gives no flag and a grey cell; not passed but level
  // reached gives the open flag; passed gives the ko or over flag, without looking at the level
  // again.
  if (r->getInt(BarrierModel::BARRIER_IS_PASS) == BarrierModel::NO_PASS) {
    if (PlayerCtrl::getInstance().playerData.Player_Level < r->getInt("Csv_Level")) {
      _isLimitLevel = true;
      grey = true;
    } else {
      flagName_ = "barrier_big_status_open";
    }
  } else {
    flagName_ = model().isWanShen(r->getInt("Csv_Id")) ? "barrier_big_status_ko" : "barrier_big_status_over";
  }
  flag_->setVisible(!flagName_.empty());
  if (!flagName_.empty()) {
    flag_->setTexture(Assets::getTexture(flagName_));
    flag_->readjustSize();
  }

  entries_->setText("");
  _isLimitLast = false;
  if (difficulty == BarrierModel::Fuben_Type_Special || difficulty == BarrierModel::Fuben_Type_Hell) {
    const int32_t kind =
        difficulty == BarrierModel::Fuben_Type_Special ? BarrierModel::ENTER_ELITE : BarrierModel::ENTER_HELL;
    // Only the special and hell difficulties have an entry limit. A negative count is read as 0
    // used, and a count above the maximum is cut to it: with a maximum of 3, a count of 4 shows 0
    // left, not -1.
    int32_t used = std::max(0, model().entryAt(kind, r->getInt("Csv_Index")));
    if (used >= model().maxEnterNum) {
      _isLimitLast = true;
      grey = true;
      used = model().maxEnterNum;
    }
    entries_->setText(lan(1285, model().maxEnterNum - used));
  }
  std::string cost = "消耗体力$Value";
  cost.replace(cost.find("$Value"), 6, r->getString("Csv_Stamina"));
  stamina_->setText(cost);
  exp_->setText(r->getString("Csv_Exp"));
  gold_->setText(r->getString("Csv_GoldNum"));
  // Applied once at the end, since either the level or the entry limit can ask for it.
  if (grey) setFilter(DisplayFilters::gray());
  // Kept for showDetail, which reads this list without looking at the row's drops again.
  _dropGoodsInfoList = dropList(r, &_dropCardIdsList);
}

void BarrierSmallItem::clearDropIcons() {
  for (auto& icon : _dropGoodsItemCache) icon->removeFromParent(true);
  _dropGoodsItemCache.clear();
}

// Begins from the closed state every time, so a repeated call cannot stack a second set of icons.
// It opens only for a selected cell; in all other cases the selection is cleared too. paneOpen()
// is derived from the width set here: 153 closed, 153 + 165 = 318 open.
void BarrierSmallItem::showDetail(bool value) {
  _xlWidth = ITEM_WIDTH;
  if (!row()) return;
  pane_->setVisible(false);
  clearDropIcons();
  if (value && isSelected()) {
    pane_->setVisible(true);
    for (size_t i = 0; i < _dropGoodsInfoList.size(); ++i) {
      auto icon = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
      icon->setData(_dropGoodsInfoList[i].type, _dropGoodsInfoList[i].itemId);
      icon->setWidth(80);
      icon->setHeight(80);
      // Icons are 80 high and 85 apart, which leaves a gap of 5: the third one stands at 150 + 2 *
      // 85 = 320.
      icon->setPosition(180, 150 + 85.0 * static_cast<double>(i));
      dropBox_->addChild(icon);
      _dropGoodsItemCache.push_back(icon);
    }
    _xlWidth = ITEM_WIDTH + ITEM_DETAIL_WIDTH;
  } else {
    setIsSelected(false);
  }
}

void BarrierSmallItem::touchHandler(platform::Event& event) {
  ListItemRenderer::touchHandler(event);
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  const platform::Touch* t = nullptr;
  const auto step = touch_.follow(*te, this, &t);
  if (step == TapOrDrag::Step::Began) {
    // The target is fixed at touch-down and is still the one used on release. The view button lies
    // on the card, so it has to be tested before falling back to Card.
    down_ = t->isTouching(viewBtn_.get()) ? Down::View : t->isTouching(dropBox_.get()) ? Down::Drops : Down::Card;
    if (down_ == Down::Card) base_->setScale(0.98);
    // Remembered so that the end of the touch can set the selection from a known state, whatever
    // the base handler does with the same events.
    _logSelected = isSelected();
    return;
  }
  if (step == TapOrDrag::Step::None) return;
  base_->setScale(1);
  if (step == TapOrDrag::Step::Drag) {
    setIsSelected(_logSelected);
    return;
  }
  // Any tap flips the selection, even one on the drops or on a limited stage. It happens before
  // the dispatch, so listeners already see the new state.
  setIsSelected(!_logSelected);
  if (down_ == Down::Drops) return;
  if (down_ == Down::View) {
    // The view button works for limited stages too; only a tap on the card is stopped by the
    // limits, with the level checked first.
    GameDispatcher::getInstance().dispatch(SMALL_ITEM_SELECT_EVENT, row());
  } else if (_isLimitLevel) {
    MessageCtrl::getInstance().showMessage(LEVEL_TOAST);
  } else if (_isLimitLast) {
    MessageCtrl::getInstance().showMessage(ENTRIES_TOAST);
  } else {
    GameDispatcher::getInstance().dispatch(SMALL_ITEM_OPT_EVENT, row());
  }
}

void BarrierSmallItem::dispose() {
  // Tweens that target this cell go first, so none is left to change it while its parts are taken
  // down.
  platform::Juggler::main().removeTweens(this);
  setFilter(nullptr);
  clearDropIcons();
  if (avatar_) avatar_->dispose();
  ListItemRenderer::dispose();
}

}  // namespace game
