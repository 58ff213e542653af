/*
 * Drives the feeding tab from choosing cards to sending the request. rebuild() filters, sorts and
 * pages the candidates; a change of selection goes through onListChange() to the controller's eat
 * list, and the model's EAT_LIST_CHANGE event brings onPreview() to redraw level, exp, stats and
 * price. The button reads the model's eat list and passes a chain of checks that ends in send().
 * rebuild() empties both the selection and the eat list, so a page turn, a card list change or new
 * player data starts the choice afresh. The card being levelled is read once, in the constructor.
 */
#include "growth/CardUpView.h"

#include <algorithm>

#include "cards/CardListCtrl.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpAvatar.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/CardUpSmallHandlerListItemRenderer.h"
#include "growth/GrowthPanels.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/managers/CoefManager.h"
#include "tables/managers/ExpManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

using growthpanels::ctrl;
using growthpanels::model;
using growthpanels::player;
void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }
using growthpanels::rowInt;

bool inList(const std::vector<int32_t>& codes, int32_t q) {
  return std::find(codes.begin(), codes.end(), q) != codes.end();
}

// Blue, purple and orange bands, and the experience cards (table type 3): left out of select-all.
bool isHighQuality(const Card& c) {
  const int32_t q = rowInt(c, "Csv_Quality");
  return inList(CardPartModen::Quality_Blue_Array, q) || inList(CardPartModen::Quality_Purple_Array, q) ||
         inList(CardPartModen::Quality_Orange_Array, q) || rowInt(c, "Csv_Type") == 3;
}

using growthpanels::statLabel;

// The caller must keep the returned tween: dispose() needs it to take the fade off the main
// juggler, which is shared and outlives the view.
std::shared_ptr<platform::Tween> pulse(const platform::DisplayObjectPtr& target) {
  auto t = std::make_shared<platform::Tween>(target, 0.5, platform::Ease::EaseInOut);
  t->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(t);
  return t;
}

}  // namespace

CardUpView::CardUpView() {
  if (ctrl().selectCardId() > 0) target_ = ctrl().getSelectCard();

  frame_ = std::make_shared<CardUpAvatar>();
  frame_->setPosition(20, 10);
  addChild(frame_);

  stats_ = std::make_shared<platform::Sprite>();
  stats_->setPosition(10, 240);
  addChild(stats_);
  stats_->addChild(ComponentsFactory::createCommonInstanceImg("gold_icon", 0, 0));
  gold_ = statLabel(*stats_, 36, 2, 90, 0xFFE040);
  cost_ = statLabel(*stats_, 110, 2, 100, COST_GREEN);
  cost_->setVisible(false);
  costFade_ = pulse(cost_);
  level_ = statLabel(*stats_, 0, 34, 100, 0xFFFFFF);
  levelGain_ = statLabel(*stats_, 110, 34, 60, COST_GREEN);
  stats_->addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.expBarBg", 0, 64));
  // Added before expBar_ at the same place, so the plain bar covers its lower part and the gained
  // stretch shows beyond it: with 30 exp, 20 fed and 100 needed, that is the part from 0.3 to 0.5.
  gainBar_ = ComponentsFactory::createGauge("CardStrength.expBar2");
  if (gainBar_) {
    gainBar_->setPosition(2, 66);
    stats_->addChild(gainBar_);
    gainFade_ = pulse(gainBar_);
  }
  expBar_ = ComponentsFactory::createGauge("CardStrength.expBar");
  if (expBar_) {
    expBar_->setPosition(2, 66);
    stats_->addChild(expBar_);
  }
  attackIcon_ = ComponentsFactory::createCommonInstanceImg("card.AttackIcon", 0, 90);
  stats_->addChild(attackIcon_);
  attack_ = statLabel(*stats_, 36, 92, 70, 0xFFFFFF);
  attackGain_ = statLabel(*stats_, 110, 92, 80, COST_GREEN);
  stats_->addChild(ComponentsFactory::createCommonInstanceImg("card.hp", 0, 122));
  hp_ = statLabel(*stats_, 36, 124, 70, 0xFFFFFF);
  hpGain_ = statLabel(*stats_, 110, 124, 80, COST_GREEN);
  for (auto& gain : {levelGain_, attackGain_, hpGain_}) gain->setVisible(false);

  upBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(208),
                                           Listener::bind(this, &CardUpView::onUpBtn));
  upBtn_->setPosition(10, 410);
  addChild(upBtn_);
  selectAll_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                              Listener::bind(this, &CardUpView::onSelectAll));
  selectAll_->setPosition(124, 414);
  addChild(selectAll_);
  allIcon_ = ComponentsFactory::createButton("cardSellAllIcon", "cardSellAllIcon", "", "",
                                             [this](Event&) { onSelectAllIcon(); });
  allIcon_->setPosition(162, 417);
  addChild(allIcon_);

  list_ = growthpanels::feedingGrid(
      *this, [] { return std::make_shared<CardUpSmallHandlerListItemRenderer>(); },
      Listener::bind(this, &CardUpView::onListChange));
  pages_ = growthpanels::feedingPages(*this);

  if (target_) showTarget();
  listen(true);
  rebuild(false);
  showGold();
}

CardUpView::~CardUpView() = default;

void CardUpView::listen(bool on) {
  // Makes repeated calls harmless, so no listener is added twice. Each add below needs its
  // matching remove, since the bus and the model live on after the view.
  if (listening_ == on) return;
  listening_ = on;
  auto& bus = GameDispatcher::getInstance();
  if (on) {
    bus.addEventListener(CardPartModen::UPDATE_CARD_LIST, Listener::bind(this, &CardUpView::onCardList));
    bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardUpView::onPlayerData));
    model().addEventListener(CardPartModen::EAT_LIST_CHANGE, Listener::bind(this, &CardUpView::onPreview));
    pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &CardUpView::onPage));
    frame_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &CardUpView::onFrameTouch));
  } else {
    bus.removeEventListener(CardPartModen::UPDATE_CARD_LIST, Listener::bind(this, &CardUpView::onCardList));
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &CardUpView::onPlayerData));
    model().removeEventListener(CardPartModen::EAT_LIST_CHANGE, Listener::bind(this, &CardUpView::onPreview));
    pages_->removeEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &CardUpView::onPage));
    frame_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &CardUpView::onFrameTouch));
  }
}

platform::DisplayObjectPtr CardUpView::getSelCardBtn() const { return frame_ ? frame_->getSelCardBtn() : nullptr; }

std::shared_ptr<CardUpSmallHandlerListItemRenderer> CardUpView::getUpCardFrom(int index) {
  if (!list_ || !list_->dataProvider() || index < 0 || index >= list_->dataProvider()->length()) return nullptr;
  return std::dynamic_pointer_cast<CardUpSmallHandlerListItemRenderer>(list_->itemRendererAt(index));
}

std::vector<CardUpView::CardPtr> CardUpView::pageCards() const {
  std::vector<CardPtr> out;
  if (!list_ || !list_->dataProvider()) return out;
  // Positions in the result double as list indices in selectAllStep(); they agree because
  // rebuild() lets no null card into the list.
  for (const auto& item : list_->dataProvider()->items())
    if (auto c = item.object<Card>()) out.push_back(c);
  return out;
}

// --- the list --------------------------------------------------------------------------------------------------

void CardUpView::rebuild(bool keepScroll) {
  candidates_.clear();
  for (const auto& c : ctrl().getCanUpCardByGuidAndType())
    if (c && model().getUpExp(c.get()) > 0) candidates_.push_back(c);
  candidates_ = CardStrengthCtrl::sorEatArray(std::move(candidates_));
  // The fresh candidates decide again what can be fed, so the sent guids are released. The
  // selection is cleared before the page is refilled, because its indices point at positions on
  // the old page.
  sent_.clear();
  selectAll_->setIsSelected(false);
  list_->setSelectedIndices({});
  ctrl().removeAllEatCard();
  const auto [page, count] = growthpanels::showFeedingPage(*list_, *pages_, candidates_, keepScroll);
  pageText_ = candidates_.empty() ? lan(268, 0, 1, 1) : lan(268, candidates_.size(), page, count);
  pages_->setText(pageText_);
  if (target_ && _logCheck) selectAll_->setIsSelected(true);
}

void CardUpView::onListChange(Event&) {
  if (!target_) {
    toast(NO_TARGET_TOAST);
    return;
  }
  // Takes the full selection each time, not the difference, and leaves out cards of a request
  // already sent, which can stay on show until the next rebuild.
  std::vector<CardPtr> chosen;
  for (const auto& item : list_->selectedItems())
    if (auto c = item.object<Card>(); c && !sent_.count(c->Card_Guid)) chosen.push_back(c);
  ctrl().addEatCardList(chosen);
}

void CardUpView::onSelectAll(Event&) { selectAllStep(); }

void CardUpView::onSelectAllIcon() {
  selectAll_->setIsSelected(!selectAll_->isSelected());
  selectAllStep();
}

// Works out the new selection for the page on show. Ticking takes the ordinary cards and keeps
// high-quality ones that were already selected; unticking drops the ordinary ones and keeps those
// same high-quality ones. Cards are taken in feeding order, and the walk ends with the first card
// that lifts the level past the limit.
void CardUpView::selectAllStep() {
  if (!target_) {
    if (selectAll_->isSelected()) {
      toast(NO_TARGET_TOAST);
      selectAll_->setIsSelected(false);
    }
    return;
  }
  const auto page = pageCards();
  if (page.empty()) return;
  auto& exp = ExpManager::getInstance();
  const int32_t limit = rowInt(*target_, "Csv_Level");
  // Asks for the level that the exp already held leads to, before any feeding; the box and the
  // selection stay as they are.
  if (exp.getMaxUp(target_->Card_Level, target_->Card_Exp) == limit) {
    toast(AT_LIMIT_TOAST);
    return;
  }
  const bool on = selectAll_->isSelected();
  const auto& now = list_->selectedIndices();
  double acc = 0;
  std::vector<int> chosen;
  bool sawHigh = false;
  for (size_t i = 0; i < page.size(); ++i) {
    const bool high = isHighQuality(*page[i]);
    if (on && !sawHigh) sawHigh = high;
    const bool selected = std::find(now.begin(), now.end(), static_cast<int>(i)) != now.end();
    if (!((on && (!high || selected)) || (!on && high && selected))) continue;
    const int32_t e = model().getUpExp(page[i].get());
    // The level stays the starting one and acc carries the exp of the cards chosen so far, so each
    // call measures the whole sum.
    const int32_t reached = exp.getMaxUp(target_->Card_Level, target_->Card_Exp + acc + e);
    acc += e;
    chosen.push_back(static_cast<int>(i));
    // The card that crosses the limit is already in. With a limit of 20 and results of 18, 20 and
    // 21, three cards are chosen and a fourth is not looked at.
    if (reached > limit) break;
  }
  model().cardUpSelect(on);
  list_->setSelectedIndices(chosen);
  // Shown when the page held nothing but unselected high-quality cards; one ordinary card chosen
  // is enough to keep it quiet.
  if (on && sawHigh && chosen.empty()) toast(HIGH_QUALITY_TOAST);
}

void CardUpView::onPage(Event&) { rebuild(false); }
void CardUpView::onCardList(Event&) { rebuild(); }
void CardUpView::onPlayerData(Event&) { showGold(); }

void CardUpView::showGold() {
  gold_->setText(Utils::getValueFormat(player().Player_Gold));
  rebuild();
}

// --- the preview -----------------------------------------------------------------------------------------------

void CardUpView::showTarget() {
  frame_->updateData(target_);
  attackIcon_->setTexture(Assets::getTexture(attackIconOf(rowInt(*target_, "Csv_ActiveSkill"))));
  // Falls back to the table's Csv_MaxHP when the card reports no positive HP; onPreview() does the
  // same, so the two agree.
  hp_->setText(std::to_string(target_->Card_HP() > 0 ? target_->Card_HP() : rowInt(*target_, "Csv_MaxHP")));
  attack_->setText(std::to_string(target_->Card_Attack()));
  level_->setText(LEVEL_PREFIX + std::to_string(target_->Card_Level));
  const int32_t need = CardPartModen::getUpNeedExp(model().getUpLevel());
  if (expBar_) expBar_->setRatio(need > 0 ? static_cast<double>(target_->Card_Exp) / need : 0);
  if (gainBar_) gainBar_->setRatio(0);
}

void CardUpView::onPreview(Event& e) {
  if (!target_) return;
  // The pointer form of any_cast gives null for another payload instead of throwing, and the gains
  // then count as 0.
  const auto* change = std::any_cast<CardPartModen::EatListChange>(&e.data());
  const int32_t gold = CoefManager::getInstance().getCardDevourGold(model().getEatUseMoney());
  cost_->setText("(-" + Utils::getValueFormat(gold) + ")");
  cost_->setVisible(gold != 0);
  cost_->setColor(player().Player_Gold < gold ? COST_RED : COST_GREEN);

  const int32_t hpGain = change && change->hp ? *change->hp : 0;
  const int32_t attackGain = change && change->attack ? *change->attack : 0;
  hp_->setText(std::to_string(target_->Card_HP() > 0 ? target_->Card_HP() : rowInt(*target_, "Csv_MaxHP")));
  hpGain_->setText("+" + std::to_string(hpGain));
  hpGain_->setVisible(hpGain > 0);
  attack_->setText(std::to_string(target_->Card_Attack()));
  attackGain_->setText("+" + std::to_string(attackGain));
  attackGain_->setVisible(attackGain != 0);

  const int32_t b = target_->Card_Level, x = target_->Card_Exp, limit = rowInt(*target_, "Csv_Level");
  const int32_t fed = model().getEatAddExp();
  const int32_t r = model().getUpLevel();
  const int32_t n = CardPartModen::getUpNeedExp(r);
  // When levels are gained, the exp spent on them is taken off to leave what lies in the level
  // reached. Say level 5 with 30 exp is fed 200 and reaches 7: if the accumulated exp of 7 and 5
  // differs by 180, 50 is left, and a need of 100 gives a ratio of 0.5. The sum is made in 64
  // bits, since exp held plus exp fed may exceed 32.
  int64_t inBar = r > b ? int64_t(x) + fed - (CardPartModen::getAccumulateExp(r) - CardPartModen::getAccumulateExp(b))
                        : int64_t(x) + fed;
  inBar = std::clamp<int64_t>(inBar, 0, std::max(0, n));
  if (r >= limit) inBar = 0;
  level_->setText(LEVEL_PREFIX + std::to_string(b));
  levelGain_->setText("+" + std::to_string(r - b));
  levelGain_->setVisible(r > b);
  _levelLogBase = b;
  // Holds the level reached, not the number of levels gained; send() compares it with
  // _levelLogBase to decide on the level-up effect.
  _levelLogAdd = r;
  auto ratio = [n](double v) { return n > 0 ? v / n : 0.0; };
  if (expBar_ && gainBar_) {
    if (r > b) {
      // The old exp belongs to a level now passed, so the plain bar empties and the gain bar shows
      // the rest alone.
      expBar_->setRatio(0);
      gainBar_->setVisible(true);
      gainBar_->setRatio(ratio(static_cast<double>(inBar)));
    } else {
      expBar_->setRatio(ratio(x));
      gainBar_->setVisible(inBar != x);
      gainBar_->setRatio(inBar != x ? ratio(static_cast<double>(inBar)) : 0);
    }
  }
  attackIcon_->setTexture(Assets::getTexture(attackIconOf(rowInt(*target_, "Csv_ActiveSkill"))));
}

// --- the frame and the button ----------------------------------------------------------------------------------

void CardUpView::onFrameTouch(Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  // Counts as a tap when the finger lifts inside the frame; a touch that slid off, or one the
  // picture's tip has claimed, does not.
  const auto* t = te.getTouch(frame_.get(), platform::TouchPhase::Ended);
  if (!t || !frame_->hitTest(t->getLocation(frame_.get()))) return;
  if (frame_->avatar() && frame_->avatar()->isTipsStopBubble()) return;
  onFrameTap();
}

void CardUpView::onFrameTap() {
  ctrl().removeAllEatCard();
  _logCheck = selectAll_->isSelected();
  CardListCtrl::getInstance().openView(std::string("CardUp"));
}

void CardUpView::onUpBtn(Event&) { onLevelUp(); }

// These refusals come before the questions, so the player is not asked to confirm a feeding that
// would then be turned down for gold, level or an empty choice. Exactly 50 cards still pass, 51 do
// not.
void CardUpView::onLevelUp() {
  if (!target_) {
    toast(CHOOSE_TARGET_TOAST);
    return;
  }
  GuideCtrl::getInstance().check(5);
  const auto eaten = model().getEatList();
  if (eaten.size() > MAX_FEED) {
    toast(lan(1385));
    return;
  }
  const int32_t gold = CoefManager::getInstance().getCardDevourGold(model().getEatUseMoney());
  if (gold > player().Player_Gold) {
    Alert::show(
        lan(173), "提示", 0, [] { CardListCtrl::getInstance().openView(std::string("CardUpView-CardSell")); }, {},
        std::string(SELL_LABEL), std::string(CLOSE_LABEL));
    return;
  }
  if (target_->Card_Level == rowInt(*target_, "Csv_Level")) {
    toast(LEVEL_LIMIT_TOAST);
    return;
  }
  if (eaten.empty()) {
    toast(NO_FEED_TOAST);
    return;
  }
  checkFromQuality();
}

// From here each check passes control to the next method: directly when there is nothing to ask,
// or by handing it to the dialog. One card of quality 4 or above is enough, so the question comes
// once however many there are.
void CardUpView::checkFromQuality() {
  for (double guid : model().getEatList())
    if (auto c = model().getCardByGuid(guid); c && rowInt(*c, "Csv_Quality") >= 4)
      return growthpanels::confirm(*this, lan(165), "提示", &CardUpView::checkFromEquipment);
  checkFromEquipment();
}

void CardUpView::checkFromEquipment() {
  // The hook may be unset; then no card counts as equipped.
  const auto& hasEquip = CardsHooks::instance().checkCardHasEquip;
  for (double guid : model().getEatList())
    if (hasEquip && hasEquip(guid)) {
      toast(EQUIPPED_TOAST);
      return;
    }
  checkFromWaste();
}

void CardUpView::checkFromWaste() {
  if (model().checkIsWasteExp()) return growthpanels::confirm(*this, lan(160), "提示", &CardUpView::send);
  send();
}

void CardUpView::send() {
  // Checked again because a dialog may have stood open meanwhile, and a rebuild() in that time
  // empties the eat list.
  if (!target_ || model().getEatList().empty()) return;
  const bool levelGain = _levelLogAdd > _levelLogBase;
  // Marked before the request goes out, so that a change of selection before the next rebuild
  // cannot put these cards back on the eat list.
  for (double guid : model().getEatList()) sent_.insert(guid);
  ctrl().eatCard(target_->Card_Guid);
  playUpEff();
  if (levelGain) playLvUpEff();
}

void CardUpView::playUpEff() { growthpanels::playOnce(upEff_, *this, "cardupbg.png", stats_->x(), stats_->y()); }

void CardUpView::playLvUpEff() { growthpanels::playOnce(lvEff_, *this, "cardlvup.png", frame_->x(), frame_->y()); }

void CardUpView::dispose() {
  if (isDisposed()) return;
  // Comes first, while pages_ and frame_ still exist, and so that clearing the eat list at the end
  // no longer reaches onPreview().
  listen(false);
  growthpanels::disposeEffects({&upEff_, &lvEff_});
  for (auto* t : {&costFade_, &gainFade_})
    if (*t) platform::Juggler::main().remove(t->get()), t->reset();
  if (list_) list_->dispose();
  if (pages_) pages_->dispose();
  if (frame_) frame_->dispose();
  if (selectAll_) selectAll_->dispose();
  platform::Sprite::dispose();
  ctrl().removeAllEatCard();
}

}  // namespace game
