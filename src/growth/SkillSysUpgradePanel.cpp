/*
 * Runs the tab that raises a card's skill level by feeding it other cards, with a paid
 * breakthrough between tiers. update() is the hub: bus events, page turns and card changes end
 * there, and it takes the chosen card from the card model, refills the fodder list and redraws. A
 * click in the list passes the changed cards to the model, whose change event leads to
 * updateUseMoney() and its preview of the gain. A feed press goes through checks and a short delay
 * to the controller, which sends the test. dispose() must undo the listeners, the timer and the
 * blink.
 */
#include "growth/SkillSysUpgradePanel.h"

#include <algorithm>
#include <cstdlib>

#include "battle/play/SkillManager.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "cards/ProtocalCardInfo.h"
#include "growth/CardSkillModel.h"
#include "growth/CardUpAvatar.h"
#include "growth/GrowthHooks.h"
#include "growth/GrowthPanels.h"
#include "growth/SkillSystemCtrl.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }

CardPartModen& cards() { return ModenManager::getInstance().initCardPartModel(); }

// A card without a table row counts as quality 0.
int32_t qualityOf(const Card& c) { return c.pCsv ? c.pCsv->getInt32("Csv_Quality") : 0; }

using growthpanels::statLabel;

std::string costLine(const std::string& value, bool short_) {
  return lan(293) + "     <font color='" + (short_ ? SkillSysUpgradePanel::RED : SkillSysUpgradePanel::WHITE) + "'>" +
         value + "</font>";
}

}  // namespace

// --- SkillLevelView ---------------------------------------------------------------------------------------

bool SkillLevelView::atBreakthrough() const {
  // Level 60 is left out because no tier follows it. At level 20 the exp must have reached the
  // need of level 21; at level 19 the answer is false whatever the exp.
  return level % 10 == 0 && level != SkillSysUpgradePanel::MAX_LEVEL &&
         exp >= CardPartModen::getUpSkillNeedExp(quality, level + 1);
}

// Walks the exp table to the first level whose successor the total does not reach, then cuts the
// result at the tier cap. If the total would carry a level 13 card to 24, the answer is 20, since
// the next tier needs its breakthrough first.
int32_t SkillLevelView::predicted(int32_t added) const {
  // Summed in 64 bits so that a large gain cannot overflow.
  const int64_t total = int64_t(added) + exp;
  // Stands when the total reaches all the needs in the table; the tier cap then brings it down, to
  // 60 for a card in the last tier.
  int32_t p = 61;
  for (int32_t n = 1; n <= SkillSysUpgradePanel::MAX_LEVEL; ++n)
    if (total < CardPartModen::getUpSkillNeedExp(quality, n + 1)) {
      p = n;
      break;
    }
  return std::min(p, tierCap());
}

double SkillLevelView::ratio(int32_t at, int64_t total) const {
  const int32_t span = CardPartModen::getUpSkillNowLevelNeedExp(quality, at);
  if (span <= 0) return 0;
  // Exp beyond the level draws as a full bar: 150 over a span of 120 gives 1, not 1.25.
  return std::clamp(static_cast<double>(total) / span, 0.0, 1.0);
}

// --- SkillSysUpgradeItem ----------------------------------------------------------------------------------

SkillSysUpgradeItem::SkillSysUpgradeItem() {
  // The card model holds this listener, so dispose() has to take it off before the cell goes.
  _cardPartMgr->addEventListener(CardPartModen::SKILLUP_CARD_ALLCHOOSE,
                                 Listener::bind(this, &SkillSysUpgradeItem::chooseCard));
}

// Takes the new state from the controller's flag, not from the event, so the flag must be set
// before the event is sent.
void SkillSysUpgradeItem::chooseCard(Event&) {
  setIsSelected(SkillSystemCtrl::getInstance()._isSelectAll);
  selectDraw();
}

void SkillSysUpgradeItem::dispose() {
  if (isDisposed()) return;
  _cardPartMgr->removeEventListener(CardPartModen::SKILLUP_CARD_ALLCHOOSE,
                                    Listener::bind(this, &SkillSysUpgradeItem::chooseCard));
  CardUpSmallHandlerListItemRenderer::dispose();
}

// --- SkillSysUpgradePanel ---------------------------------------------------------------------------------

SkillSysUpgradePanel::SkillSysUpgradePanel(SkillSystemCtrl& ctrl) : ctrl_(ctrl) {
  if (auto bg = ComponentsFactory::createCommonInstanceImg("skillSysSceneBg", 0, 0)) addChild(bg);
  avatar_ = std::make_shared<CardUpAvatar>();
  avatar_->setPosition(20, 10);
  addChild(avatar_);

  box_ = std::make_shared<platform::Sprite>();
  box_->setPosition(10, 200);
  addChild(box_);
  box_->addChild(ComponentsFactory::createCommonInstanceImg("main_Lv", 0, 2));
  level_ = statLabel(*box_, 28, 0, 60, 0xFFFFFF);
  for (int i = 0; i < 2; ++i) {
    names_[i] = statLabel(*box_, 0, 30 + i * 28, 110, 0xFFFFFF, 16);
    levels_[i] = statLabel(*box_, 112, 30 + i * 28, 80, LEVEL_YELLOW, 16);
    levels_[i]->Glow();
  }
  // The frame and the two gauges may come back null, so later uses of them test first.
  expFrame_ = ComponentsFactory::createCommonInstanceImg("Skill.expDi", 0, 92);
  if (expFrame_) box_->addChild(expFrame_);
  expBar_ = ComponentsFactory::createGauge("Skill.exp");
  if (expBar_) {
    expBar_->setPosition(2, 94);
    box_->addChild(expBar_);
  }
  // Same place as the exp bar and added after it, so the preview is drawn on top.
  preview_ = ComponentsFactory::createGauge("skillexp");
  if (preview_) {
    preview_->setPosition(2, 94);
    preview_->setRatio(0);
    box_->addChild(preview_);
  }
  gain_ = statLabel(*box_, 150, 112, 60, GAIN_GREEN);

  // Shares the area of the exp bar; update() shows one or the other.
  breakGroup_ = std::make_shared<platform::Sprite>();
  breakGroup_->setPosition(0, 90);
  breakGroup_->setVisible(false);
  box_->addChild(breakGroup_);
  bookIcon_ = std::make_shared<platform::Image>(nullptr);
  bookIcon_->setScale(0.3);
  breakGroup_->addChild(bookIcon_);
  bookLine_ = statLabel(*breakGroup_, 36, 4, 170, 0xFFFFFF, 16);
  breakGroup_->addChild(ComponentsFactory::createCommonInstanceImg("gold_icon", 0, 34));
  goldLine_ = statLabel(*breakGroup_, 36, 38, 170, 0xFFFFFF, 16);
  breakBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(292),
                                              [this](Event&) { btnOpenUpGradeHandler(); });
  breakBtn_->setPosition(0, 70);
  breakBtn_->setIsEnabled(false);
  breakGroup_->addChild(breakBtn_);

  upBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(217),
                                           [this](Event&) { btnOptUpLevelHandler(); });
  upBtn_->setPosition(10, 410);
  // Stays disabled until updateCards() finds fodder.
  upBtn_->setIsEnabled(false);
  addChild(upBtn_);
  selectAll_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                              Listener::bind(this, &SkillSysUpgradePanel::selectBoxChangeHandler));
  selectAll_->setPosition(124, 414);
  addChild(selectAll_);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("cardSellAllIcon", 162, 417)) addChild(icon);

  tip_ = std::make_shared<platform::Sprite>();
  tip_->setPosition(300, 120);
  tip_->setVisible(false);
  addChild(tip_);
  for (size_t i = 0; i < TIP_LINES.size(); ++i) statLabel(*tip_, 0, i * 30.0, 300, TIP_YELLOW)->setText(TIP_LINES[i]);

  eggBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", EGG_LABEL, [this](Event&) { onEgg(); });
  eggBtn_->setPosition(10, 360);
  addChild(eggBtn_);

  list_ = growthpanels::feedingGrid(
      *this, [] { return std::make_shared<SkillSysUpgradeItem>(); },
      Listener::bind(this, &SkillSysUpgradePanel::listClickFun));
  pages_ = growthpanels::feedingPages(*this);

  // Each listener added here needs its matching removal in dispose(); the bus and the card model
  // are shared and do not belong to the panel.
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(CardPartModen::UPDATE_CARD_LIST, Listener::bind(this, &SkillSysUpgradePanel::onBus));
  bus.addEventListener(CardPartModen::UPDATE_SINGLE_CARD, Listener::bind(this, &SkillSysUpgradePanel::onBus));
  cards().addEventListener(CardPartModen::EAT_SKILLLIST_CHANGE,
                           Listener::bind(this, &SkillSysUpgradePanel::updateUseMoney));
  pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &SkillSysUpgradePanel::onPage));
  avatar_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SkillSysUpgradePanel::onPortraitTouch));
}

SkillSysUpgradePanel::~SkillSysUpgradePanel() = default;

// With no card all the fields are 0, which reads as level 0 with a tier cap of 10.
SkillLevelView SkillSysUpgradePanel::view() const {
  if (!card_) return {};
  return {card_->Card_SkillLevel, card_->Card_SkillExp, qualityOf(*card_)};
}

// Fodder picked for the old card must not carry over to the new one, so the model's feeding list
// is emptied before the redraw.
void SkillSysUpgradePanel::seleCardChange() {
  cards().removeAllEatSkillCard();
  update();
}

void SkillSysUpgradePanel::okUp() { update(); }

void SkillSysUpgradePanel::onBus(Event&) { update(); }
void SkillSysUpgradePanel::onPage(Event&) { update(); }

void SkillSysUpgradePanel::update() {
  if (disposed_) return;
  // Must come before updateCards(), which puts this card's guid into its query. The list is filled
  // even with no card; the drawing after the early return needs one.
  card_ = cards().card;
  box_->setVisible(card_ != nullptr);
  // Starts from the empty state, with the tip shown and both buttons off. updateCards() reverses
  // this when there is fodder.
  tip_->setVisible(true);
  upBtn_->setIsEnabled(false);
  breakBtn_->setIsEnabled(false);
  updateCards();
  if (!card_) return;
  cards().setEatHandlerSkillCard(card_);
  avatar_->updateData(card_);
  level_->setText(std::to_string(card_->Card_Level));

  const auto v = view();
  auto& skills = SkillManager::getInstance();
  const char* columns[] = {"Csv_GeneralSkill", "Csv_ActiveSkill"};
  // Levels 11 to 20 are tier 1, so the colour changes at 11 and not at 10.
  const uint32_t colour = ColorUtil::getColorUint(v.tier());
  for (int i = 0; i < 2; ++i) {
    // A missing card row or skill row leaves just a colon in the label.
    auto row = card_->pCsv ? skills.getSkillInfoById(card_->pCsv->getInt32(columns[i])) : nullptr;
    names_[i]->setText((row ? row->getString("Csv_Name") : std::string()) + ":");
    names_[i]->setColor(colour);
    levels_[i]->setColor(colour);
  }
  showLevels(v.level);
  // The need of the current level is taken off to get the exp inside it: with a need of 300, 360
  // exp and a span of 120, the bar stands at 60 / 120 = 0.5.
  if (expBar_)
    expBar_->setRatio(
        v.ratio(v.level, std::abs(int64_t(v.exp) - CardPartModen::getUpSkillNeedExp(v.quality, v.level))));

  const bool breaking = v.atBreakthrough();
  breakGroup_->setVisible(breaking);
  if (expFrame_) expFrame_->setVisible(!breaking);
  if (expBar_) expBar_->setVisible(!breaking);
  upBtn_->setVisible(!breaking);
  if (breaking) {
    if (preview_) preview_->setVisible(false);
    gain_->setVisible(false);
    // The blink may have left the predicted level on the labels, so the current one is written
    // again once the tween is gone.
    stopBlink();
    showLevels(v.level);
  }
  drawCosts();
}

// Needs a chosen card, as card_ is read without a test. The results stay in bookItem_, books_ and
// gold_, which btnOpenUpGradeHandler() compares with later; with no goods row all three are 0.
void SkillSysUpgradePanel::drawCosts() {
  const int32_t g = CardPartModen::isSameColor(qualityOf(*card_));
  const auto need = ModenManager::getInstance().initCardSkillModel().getNeedGoods(g - 1);
  bookItem_ = need ? need->itemId : 0;
  books_ = need ? need->books(card_->Card_SkillLevel) : 0;
  gold_ = need ? need->gold : 0;
  auto& items = ModenManager::getInstance().initItemPartModen();
  const int32_t owned = items.getItemNumById(bookItem_);
  auto row = items.getItemConfigById(bookItem_);
  // The size is readjusted at full scale, so that the 0.3 set afterwards applies to the new
  // picture's own size.
  bookIcon_->setScale(1);
  bookIcon_->setTexture(row ? Assets::getTexture(row->getString("Csv_IconPack")) : nullptr);
  if (bookIcon_->texture()) bookIcon_->readjustSize();
  bookIcon_->setScale(0.3);
  // Owning 3 of 5 draws 3/5 in red; owning exactly 5 draws it in white.
  bookLine_->setHtmltext(costLine(std::to_string(owned) + "/" + std::to_string(books_), owned < books_));
  goldLine_->setHtmltext(
      costLine(std::to_string(gold_), PlayerCtrl::getInstance().playerData.Player_Gold < static_cast<double>(gold_)));
}

// The cap comes from the card's own level, not from the number shown: a level 13 card predicted to
// reach 17 alternates between 13/20 and 17/20.
void SkillSysUpgradePanel::showLevels(int32_t shown) {
  if (!card_) return;
  const std::string text = std::to_string(shown) + "/" + std::to_string(view().tierCap());
  for (auto& l : levels_) l->setText(text);
}

// Covers just the page on show, while fodder_ holds the cards of all pages.
std::vector<SkillSysUpgradePanel::CardPtr> SkillSysUpgradePanel::pageCards() const {
  std::vector<CardPtr> out;
  if (!list_->dataProvider()) return out;
  for (const auto& item : list_->dataProvider()->items())
    if (auto c = item.object<Card>()) out.push_back(c);
  return out;
}

void SkillSysUpgradePanel::updateCards() {
  CardPartModen::CardParam param;
  param.Card_Lock = true;
  param.Card_Flags = CardPartModen::Card_Flag_DropHero;
  if (card_) param.Card_Guid = card_->Card_Guid;
  fodder_ = cards().getHeroCardListWithParam(param);
  CardPartModen::sortEatItem(&fodder_);

  // Clearing and refilling the list can raise its change event. The flag makes listClickFun()
  // ignore that, so marked_ and the model's list are cleared here directly. A page turn comes
  // through here too, so a selection does not outlast its page.
  filling_ = true;
  list_->setSelectedIndices({});
  marked_.clear();
  cards().removeAllEatSkillCard();
  const auto [page, count] = growthpanels::showFeedingPage(*list_, *pages_, fodder_, false);
  filling_ = false;
  pageText_ = lan(268, fodder_.size(), page, count);
  pages_->setText(pageText_);
  if (fodder_.empty()) return;
  selectAll_->setIsSelected(false);
  tip_->setVisible(false);
  upBtn_->setIsEnabled(true);
  breakBtn_->setIsEnabled(true);
}

// Compares the selection with the one from the last call, so the model hears only of changes:
// going from cards 1 and 2 to cards 2 and 3 removes 1 and adds 3.
void SkillSysUpgradePanel::listClickFun(Event&) {
  if (filling_) return;
  std::map<double, CardPtr> now;
  for (const auto& item : list_->selectedItems())
    if (auto c = item.object<Card>()) now.emplace(c->Card_Guid, c);
  auto& m = cards();
  for (const auto& [guid, c] : marked_)
    if (!now.count(guid)) m.removeEatSkillCardId(c);
  for (const auto& [guid, c] : now)
    if (!marked_.count(guid)) m.addEatSkillCardId(c);
  // Stored last, because both loops above need the old marks.
  marked_ = std::move(now);
}

void SkillSysUpgradePanel::updateUseMoney(Event&) {
  if (!card_ || disposed_) return;
  stopBlink();
  const auto v = view();
  showLevels(v.level);
  const int32_t a = cards().getAddSkillExp();
  // A hidden exp bar means the breakthrough state, where no gain is previewed.
  const bool shown = a != 0 && expBar_ && expBar_->visible();
  if (preview_) preview_->setVisible(shown);
  gain_->setVisible(shown);
  predicted_ = v.predicted(a);
  gain_->setText(predicted_ == v.level ? "" : "+" + std::to_string(predicted_ - v.level));
  // The exp inside the predicted level: 150 held plus 100 added, with a need of 220 for that
  // level, leaves 30. Past the tier cap the remainder can exceed the level's span, and ratio()
  // cuts it to a full bar.
  int64_t r = int64_t(a) + v.exp - CardPartModen::getUpSkillNeedExp(v.quality, predicted_);
  // Landing exactly on the level's need leaves 0; the need itself then serves as the fill.
  if (r == 0) r = CardPartModen::getUpSkillNeedExp(v.quality, predicted_);
  if (preview_) preview_->setRatio(v.ratio(predicted_, r));
  if (shown) startBlink();
}

// Any running blink must be stopped first: blink_ is overwritten here, and the juggler would keep
// the old tween with no handle left to remove it.
void SkillSysUpgradePanel::startBlink() {
  if (!preview_) return;
  preview_->setAlpha(1);
  blink_ = std::make_shared<platform::Tween>(preview_, BLINK_SECONDS);
  blink_->fadeTo(0).setReverse(true).setRepeatCount(0);
  // Fading out shows the level now, fading in the level the selection reaches.
  auto phase = std::make_shared<int>(0);
  // Holds a plain pointer to the panel, which is why dispose() must stop the blink. predicted_ and
  // the card's level are read afresh at each turn.
  blink_->onRepeat = [this, phase] {
    *phase ^= 1;
    showLevels(*phase ? predicted_ : view().level);
  };
  platform::Juggler::main().add(blink_);
}

// The tween may be halfway through a fade, so the alpha is put back to 1. The level labels are
// left alone; callers write the current level themselves.
void SkillSysUpgradePanel::stopBlink() {
  if (!blink_) return;
  platform::Juggler::main().remove(blink_.get());
  blink_.reset();
  if (preview_) preview_->setAlpha(1);
}

// Shows the reason to the player as it answers, so one press should call it just once.
bool SkillSysUpgradePanel::refusesFeeding() const {
  const auto v = view();
  if (v.level >= MAX_LEVEL) {
    toast(lan(312));
    return true;
  }
  if (v.atBreakthrough()) {
    toast(lan(284));
    return true;
  }
  return false;
}

// The untick can raise the change event again; with quiet_ set the handler returns at once instead
// of refusing, and showing its message, a second time.
void SkillSysUpgradePanel::untickQuietly() {
  quiet_ = true;
  selectAll_->setIsSelected(false);
  quiet_ = false;
}

// Leaves quiet_ unset, so that selectBoxChangeHandler() treats this like a real tick.
void SkillSysUpgradePanel::tickSelectAll(bool on) { selectAll_->setIsSelected(on); }

void SkillSysUpgradePanel::selectBoxChangeHandler(Event&) {
  if (quiet_ || !card_) return;
  const bool on = selectAll_->isSelected();
  if (refusesFeeding()) {
    if (on) untickQuietly();
    return;
  }
  // The cells read this flag when told to choose, so it is set before the model is called.
  ctrl_._isSelectAll = on;
  // Select-all reaches the cards of the current page, not the whole of fodder_.
  const int n = list_->dataProvider() ? list_->dataProvider()->length() : 0;
  cards().allSkillUpChoose(on, n);
  std::vector<int> all;
  if (on)
    for (int i = 0; i < n; ++i) all.push_back(i);
  list_->setSelectedIndices(all);
}

void SkillSysUpgradePanel::btnOptUpLevelHandler() {
  if (!card_ || refusesFeeding()) return;
  auto& m = cards();
  const auto chosen = m.getEatSkillList();
  // 50 cards pass, 51 are refused.
  if (chosen.size() > MAX_FEED) {
    toast(lan(1385));
    return;
  }
  const auto& hasEquip = CardsHooks::instance().checkCardHasEquip;
  for (double g : chosen)
    if (hasEquip && hasEquip(g)) {
      Alert::show(EQUIPPED_TEXT);
      return;
    }
  // Not removeAllEatSkillCard(): the skill feeding list has to last until the delayed test reads
  // it.
  m.removeAllEatCard();
  if (chosen.empty()) return;
  eatCardTest();
}

// One test at a time: a press while one waits or is unanswered starts none.
void SkillSysUpgradePanel::eatCardTest() {
  if (waitTimer_ || ProtocalCardInfo::getInstance().skillTestPending()) return;
  std::weak_ptr<bool> alive = alive_;
  // The card is fixed at the press, but the controller reads the fodder from the model when the
  // timer fires, so a list emptied in between sends no test.
  const double guid = card_->Card_Guid;
  waitTimer_ = platform::App::instance().timers().setTimeout(
      [this, alive, guid] {
        // Must come before any member is touched, as the panel may be gone by then.
        if (alive.expired()) return;
        waitTimer_ = 0;
        ctrl_.sendSkillCardDevourTest(guid);
      },
      TEST_DELAY_MS);
}

// Compares the costs from the last drawCosts() with what the player owns now. Books are checked
// first, so a player short of both sees just that message.
void SkillSysUpgradePanel::btnOpenUpGradeHandler() {
  if (!card_) return;
  const int32_t owned = ModenManager::getInstance().initItemPartModen().getItemNumById(bookItem_);
  if (owned < books_) {
    Alert::show(lan(294), "提示", 0, {}, {}, lan(440), lan(437));
    return;
  }
  if (PlayerCtrl::getInstance().playerData.Player_Gold < static_cast<double>(gold_)) {
    Alert::show(lan(295), "提示", 0, {}, {}, lan(440), lan(437));
    return;
  }
  ctrl_.skillLevelUp(card_->Card_Guid);
}

void SkillSysUpgradePanel::onPortraitTouch(Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  const auto* t = te.getTouch(avatar_.get(), platform::TouchPhase::Ended);
  // The finger must also lift inside the portrait; a drag that ends outside it does nothing.
  if (!t || !avatar_->hitTest(t->getLocation(avatar_.get()))) return;
  if (avatar_->avatar() && avatar_->avatar()->isTipsStopBubble()) return;
  onPortraitTap();
}

void SkillSysUpgradePanel::onPortraitTap() {
  GrowthHooks::instance().setSelected(1);
  CtrlRegistry::open("CardListCtrl", std::string("skill"));
}

void SkillSysUpgradePanel::onEgg() { CtrlRegistry::open("GoldenEggCtrl", std::string(EGG_FROM)); }

void SkillSysUpgradePanel::dispose() {
  if (disposed_) return;
  // Set before the teardown, so that an event raised during it finds update() and updateUseMoney()
  // closed.
  disposed_ = true;
  // Expires the weak pointer that the delayed test checks.
  alive_.reset();
  if (waitTimer_) platform::App::instance().timers().clear(waitTimer_);
  waitTimer_ = 0;
  stopBlink();
  auto& bus = GameDispatcher::getInstance();
  bus.removeEventListener(CardPartModen::UPDATE_CARD_LIST, Listener::bind(this, &SkillSysUpgradePanel::onBus));
  bus.removeEventListener(CardPartModen::UPDATE_SINGLE_CARD, Listener::bind(this, &SkillSysUpgradePanel::onBus));
  cards().removeEventListener(CardPartModen::EAT_SKILLLIST_CHANGE,
                              Listener::bind(this, &SkillSysUpgradePanel::updateUseMoney));
  // Listeners on the panel's own parts come off before those parts are disposed below.
  pages_->removeEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &SkillSysUpgradePanel::onPage));
  avatar_->removeEventListener(platform::TouchEvent::TOUCH,
                               Listener::bind(this, &SkillSysUpgradePanel::onPortraitTouch));
  list_->dispose();
  pages_->dispose();
  avatar_->dispose();
  selectAll_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
