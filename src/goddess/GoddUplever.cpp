/*
 * Compares a goddess with her evolve form and sends the promotion request. The constructor asks
 * for the background, whose callback builds the widgets once; updata then fills them from the
 * model's selected card, or is postponed until the build is done. Each filling also settles next_
 * and enough_, the two values promote() checks before it sends anything. The view closes through
 * removedata, reached from the back button, from the GOD_UPLEVEL event or from dispose.
 */
#include "goddess/GoddUplever.h"

#include <charconv>

#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleBuff.h"
#include "goddess/SingleSkill.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

using goddessparts::model;
using goddessparts::rowInt;
using goddessparts::skin;


// Text without leading digits, or a number too large for int32_t, leaves n at 0. Parsing stops at
// the first other character, so "12x" gives 12, while " 12" gives 0 because from_chars skips no
// spaces.
int32_t number(std::string_view v) {
  int32_t n = 0;
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}

}  // namespace

// The background is the first child, so everything build() adds later is drawn above it.
GoddUplever::GoddUplever() {
  bg_ = std::make_shared<platform::Image>();
  addChild(bg_);
  requested_ = true;
  // The goddess screen holds the picture already, so the build runs inside the request.
  std::weak_ptr<platform::Image> weak = bg_;
  CacheMgr::getInstance().requestAtlas(this, BACKGROUND, GameConfig::CHACHE_BIG_IMG,
                                       [this, weak](const platform::TexturePtr& texture, const std::any&) {
                                         // The weak pointer is tested before any member is
                                         // touched. Once removedata has let go of the image, a
                                         // late answer ends here instead of building into a view
                                         // that was torn down.
                                         auto img = weak.lock();
                                         if (!img) return;
                                         // A null texture skips only the picture; the build still
                                         // follows, so the player gets the back button even
                                         // without a background.
                                         if (texture) {
                                           img->setTexture(texture);
                                           img->setWidth(GameConfig::GAME_WIDTH);
                                           img->setHeight(GameConfig::GAME_HEIGHT);
                                         }
                                         // A repeated callback may refresh the texture but must
                                         // not add a second set of widgets.
                                         if (built_) return;
                                         build();
                                         // A filling asked for before the picture came runs now.
                                         if (fillPending_) updata();
                                       });
  listen(true);
}

GoddUplever::~GoddUplever() { listen(false); }

// Repeated calls with the same state do nothing, so removedata and the destructor can both switch
// listening off. During shutdown the ModenManager may already be gone; the flag is then cleared
// and the model is left alone.
void GoddUplever::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  // Removal uses a freshly bound listener, so it depends on listeners matching by object and
  // method. A lambda here would lose that match.
  const auto l = platform::Listener::bind(this, &GoddUplever::onUpLevel);
  if (on)
    model().addEventListener(GoddessModel::GOD_UPLEVEL, l);
  else
    model().removeEventListener(GoddessModel::GOD_UPLEVEL, l);
}

GoddUplever::Side GoddUplever::buildSide(double x) {
  Side s;
  s.root = std::make_shared<platform::Sprite>();
  s.root->setPosition(x, SIDE_Y);
  addChild(s.root);
  s.root->addChild(skin("godInfoBackGround1", 0, 0));
  s.root->addChild(skin("godNameDi", 50, 8));
  s.mark = skin("GoddessMark01", 10, 6);
  s.root->addChild(s.mark);
  s.name = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "center", 30, 18);
  s.name->setPosition(50, 12);
  s.root->addChild(s.name);
  s.topLevel = std::make_shared<MyLabel>("", SIDE_W, 0x23B536, "center", 26, 17);
  s.topLevel->setPosition(0, 50);
  s.root->addChild(s.topLevel);
  for (size_t i = 0; i < s.stats.size(); ++i) {
    // Rows 0-2 form the first group, 3-6 the second; two rows to a column, column after column.
    const bool second = i >= 3;
    // k counts within the group. Row 5 has k = 2, giving cx = 4 + 168 = 172 and cy = 180; row 6
    // has k = 3, giving the same cx and cy = 220.
    const size_t k = second ? i - 3 : i;
    const double cx = 4 + 168 * static_cast<double>(k / 2);
    const double cy = (second ? 180 : 90) + 40 * static_cast<double>(k % 2);
    s.root->addChild(skin("prodi", cx, cy));
    s.icons[i] = skin(goddessparts::statAt(i, true).icon, cx + 4, cy + 1);
    // Records the icon just loaded, so that fillSide changes the texture only when the attack type
    // calls for another one.
    s.iconNames[i] = goddessparts::statAt(i, true).icon;
    s.root->addChild(s.icons[i]);
    s.stats[i] = std::make_shared<MyLabel>("", 75, 0xF5E5AC, "center", 30, 16);
    s.stats[i]->setPosition(cx + 60, cy + 6);
    s.root->addChild(s.stats[i]);
  }
  s.halo = std::make_shared<SingleBuff>(false, false);
  s.halo->setTouchable(false);
  s.halo->setPosition(60, 280);
  s.root->addChild(s.halo);
  s.skill = std::make_shared<SingleSkill>(false, 0);
  s.skill->setTouchable(false);
  s.skill->setPosition(200, 280);
  s.root->addChild(s.skill);
  return s;
}

void GoddUplever::build() {
  built_ = true;
  pic_ = std::make_shared<platform::Image>();
  pic_->setPosition(240, 40);
  pic_->setTouchable(false);
  // Must come before the two sides: at 482 wide the picture reaches from x 240 to 722 and overlaps
  // the left panel, which ends at 400, and the right one, which starts at 560.
  addChild(pic_);
  left_ = buildSide(LEFT_X);
  right_ = buildSide(RIGHT_X);
  arrow_ = skin("upgradeArrow", 430, 220);
  addChild(arrow_);
  addChild(skin("activeInfoBg1", 60, 480));
  addChild(skin("godAddVBrand", 60, 470));
  addChild(skin("godAddVBrand", 560, 470));
  needs_ = std::make_shared<MyLabel>("", 359, 0xFFFFFF, "left", 26, 17);
  needs_->setPosition(80, 490);
  addChild(needs_);
  back_ = ComponentsFactory::createButton("default_back_btn", "down_back_btn", "", "",
                                          [this](platform::Event&) { back(); });
  back_->setPosition(7, 6);
  addChild(back_);
  promote_ = ComponentsFactory::createButton("red_button1", "red_button2", "", lan(735),
                                             [this](platform::Event&) { promote(); });
  // The width is known only after validation, and the next line needs it to keep the right edge at
  // x 860; a button 120 wide lands at 740.
  promote_->validate();
  promote_->setPosition(860 - promote_->width(), 540);
  addChild(promote_);
}

void GoddUplever::updata() {
  card_ = model().seleCard;
  // A call before the build only takes the card and leaves this mark, which the background
  // callback answers by calling updata again.
  fillPending_ = !built_;
  if (!card_ || !built_) return;
  const Card& god = *card_;
  const int32_t nextId = rowInt(god.pCsv, "Csv_EvolveCardId");
  // Cleared before the lookup so that the previous goddess's form cannot survive and let promote()
  // through.
  next_.reset();
  if (auto row = nextId > 0 ? Card::getRecord(nextId) : nullptr) {
    // A display-only card made of id, table row and level. It gets no Card_Guid here, which is why
    // promote() sends the guid of card_.
    next_ = std::make_shared<Card>();
    next_->Card_Id = nextId;
    next_->pCsv = row;
    next_->Card_Level = god.Card_Level;
  } else {
    platform::log::warn("goddess {}: no evolve form {} to promote to", god.Card_Id, nextId);
  }

  auto& cache = CacheMgr::getInstance();
  // Cancels under the old name before it is overwritten, so the previous goddess's picture cannot
  // arrive late and replace the new one.
  if (!picName_.empty()) cache.cancelAtlas(this, picName_);
  picName_ = "god_" + (god.pCsv ? god.pCsv->getString("Csv_ResourceId") : std::string()) + "_di";
  goddessparts::bigPicture(this, picName_, pic_, 482, 568);

  // Both sides carry the mark of the base form.
  const int32_t id = rowInt(god.pCsv, "Csv_Id");
  const std::string mark =
      GoddessModel::getMarkNameByQuality(rowInt(Card::getRecord(goddessparts::baseId(id)), "Csv_Quality"));
  left_.skill->setData(card_);
  left_.halo->setData(card_);
  fillSide(left_, god, god, mark);
  // The right side is hidden and not removed, because a later filling may have an evolve form to
  // show again.
  right_.root->setVisible(static_cast<bool>(next_));
  arrow_->setVisible(static_cast<bool>(next_));
  if (next_) {
    right_.skill->initSkill(rowInt(next_->pCsv, "Csv_ActiveSkill"));
    right_.halo->setData(next_);
    // Passing god for the level shows both forms at the same level, so the differences in the
    // stats come from the form alone.
    fillSide(right_, *next_, god, mark);
  }
  fillNeeds(god);
}

void GoddUplever::fillSide(Side& side, const Card& form, const Card& shownLevel, const std::string& mark) {
  const int32_t level = shownLevel.Card_Level;
  const auto& row = form.pCsv;
  const bool physical = goddessparts::physicalAttack(row);
  for (size_t i = 0; i < side.stats.size(); ++i) {
    const auto& s = goddessparts::statAt(i, physical);
    side.stats[i]->setText(std::to_string(goddessparts::statValue(row, s, level)));
    if (side.iconNames[i] != s.icon) {
      side.iconNames[i] = s.icon;
      if (auto t = Assets::getTexture(s.icon)) side.icons[i]->setTexture(t);
    }
  }
  // buildSide leaves markName empty, so the first filling with a real mark name looks it up; later
  // ones do so only on a change. If no texture is found, the old one stays.
  if (side.markName != mark) {
    side.markName = mark;
    if (auto t = Assets::getTexture(mark)) side.mark->setTexture(t);
  }
  const std::string name = (row ? row->getString("Csv_Name") : std::string()) + "【Lv" + std::to_string(level) + "】";
  side.name->setHtmltext(goddessparts::font(goddessparts::qualityColour(row), name));
  side.topLevel->setText(lan(738, rowInt(row, "Csv_Level")));
}

// Rebuilds the cost cells and decides enough_. It starts as true and is only ever lowered, so an
// empty list counts as affordable and a single shortage blocks the promotion.
void GoddUplever::fillNeeds(const Card& god) {
  enough_ = true;
  for (auto& c : cells_) {
    c->removeFromParent();
    c->dispose();
  }
  cells_.clear();
  // An empty column reads as one empty entry.
  TextList list = god.pCsv ? god.pCsv->getList("Csv_EvolveNeedCardList") : TextList{};
  std::erase_if(list, [](const std::string& v) { return v.empty(); });
  if (list.empty()) {
    needs_->setText("");
    return;
  }
  needs_->setText(lan(739));
  auto& hooks = UiKitHooks::instance();
  // Entries are pairs of card id and count: 101, 2, 205, 1 asks for two of card 101 and one of
  // card 205. A last id without a count is ignored.
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    const int32_t id = number(list[i]), count = number(list[i + 1]);
    auto cell = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, true);
    cell->setData(GoodsItem::IMG_CARD, id, count, god.Card_Guid, true, false);
    TipsManager::getIns().setUpTips(cell, "right");
    cell->setScale(0.8);
    // The size is read before the push, so cells land at x 80, 180, 280 and onwards.
    cell->setPosition(80 + 100 * static_cast<double>(cells_.size()), 520);
    addChild(cell);
    cells_.push_back(cell);
    // Without the hook the player counts as owning none, so any positive count blocks the
    // promotion.
    const int32_t owned = hooks.getCardNumById ? hooks.getCardNumById(id, god.Card_Guid) : 0;
    if (owned < count) enough_ = false;
  }
}

// A missing form is only logged, while a shortage is shown to the player. After sending, the view
// stays open until GOD_UPLEVEL arrives.
void GoddUplever::promote() {
  if (!card_) return;
  if (!next_) {
    platform::log::info("goddess {}: nothing to promote to; nothing sent", card_->Card_Id);
    return;
  }
  if (!enough_) {
    goddessparts::toast(lan(737));
    return;
  }
  ProtocalGoddessSystem::getInstance().sendPromoteGod(card_->Card_Guid);
}

void GoddUplever::back() {
  // Held for the whole call, since removeFromParent inside removedata may drop the last other
  // reference to this view.
  auto keep = handle();
  model().dispatchEventWith(GoddessModel::LOAD_SCREEN);
  removedata();
}

void GoddUplever::onUpLevel(platform::Event&) {
  auto keep = handle();
  removedata();
}

// Can run more than once: flags, names and pointers are cleared as they are used. Listening and
// pending requests end first, so nothing calls back into the view while its widgets are going
// away.
void GoddUplever::removedata() {
  listen(false);
  if (platform::Singleton<CacheMgr>::exists()) {
    auto& cache = CacheMgr::getInstance();
    if (requested_) cache.cancelAtlas(this, BACKGROUND);
    if (!picName_.empty()) cache.cancelAtlas(this, picName_);
  }
  requested_ = false;
  picName_.clear();
  for (auto& c : cells_) c->dispose();
  cells_.clear();
  // Halo and skill are disposed while the side still holds them; assigning an empty Side then
  // drops its remaining references and its remembered icon names.
  for (Side* s : {&left_, &right_}) {
    if (s->halo) s->halo->dispose();
    if (s->skill) s->skill->dispose();
    *s = Side{};
  }
  removeFromParent();
  removeChildren(0, -1, true);
  bg_.reset();
  pic_.reset();
  arrow_.reset();
  needs_.reset();
  promote_.reset();
  back_.reset();
  card_.reset();
  next_.reset();
}

void GoddUplever::dispose() {
  // Stops a second dispose from running the teardown and the base class's dispose again.
  if (isDisposed()) return;
  removedata();
  platform::Sprite::dispose();
}

}  // namespace game
