/*
 * Builds the card detail screen at the end of a chain of two picture requests: configUI() asks for
 * the card side, its arrival asks for the skill side, and that arrival runs buildContent(). The
 * backgrounds therefore lie beneath the content. Texts and figures are read from the card once; a
 * later update only swaps the card that the buttons use. Skills, worn equipment and the follow-up
 * screens come through hooks, and an unset hook leaves its part blank or idle.
 */
#include "cards/CardInfoView.h"

#include "cards/CardInfoCtrl.h"
#include "cards/CardListCtrl.h"
#include "cards/CardPartModen.h"
#include "cards/CardPicture.h"
#include "cards/CardsHooks.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "tables/info/BuffInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

constexpr double kConX = 40, kConY = 30;       // the card side, 555 x 597
constexpr double kSkillX = 540, kSkillY = 40;  // the skill side, 382 x 568
constexpr double kSlotPitch = 80;

// A missing table row reads as an empty string, so the skill blocks can pass on lookups that found
// nothing.
std::string textOf(const CsvRowPtr& row, const char* column) { return row ? row->getString(column) : std::string(); }

}  // namespace

CardInfoView::CardInfoView() = default;

CardInfoView::~CardInfoView() = default;

// Rounds the level up to a full ten by integer division: 1 and 10 give 10, 11 gives 20. Level 0
// also gives 10, because -1 / 10 truncates to 0.
int32_t CardInfoView::skillCap(int32_t level) { return (static_cast<int32_t>((level - 1) / 10) + 1) * 10; }

void CardInfoView::configUI() {
  if (built_) return;
  built_ = true;
  // The controller must hold the card before this runs. Without one, buildContent() stops at its
  // guard and only the two backgrounds appear.
  card_ = CardInfoCtrl::getInstance().getCard();
  initPanel4([] { CardListCtrl::getInstance().openView(std::string("index")); });
  setCloseBtn(false);
  setViewPanleBg(false);
  setTopView(false);
  std::weak_ptr<bool> alive = alive_;
  // Marks the request for cancelPictures(). The flag stays set after the picture has arrived and
  // is cleared only there.
  requestedCon_ = true;
  CacheMgr::getInstance().requestAtlas(&conReq_, CON_BG, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         // The order of the tests matters: the weak flag is
                                         // checked first, so isDisposed() is not called on a view
                                         // that has been destroyed.
                                         if (auto a = alive.lock(); a && *a && !isDisposed()) onConBg(t);
                                       });
  BaseModuleView::configUI();
}

// A null texture does not break the chain: the image is placed without resizing and the skill side
// is requested all the same.
void CardInfoView::onConBg(const platform::TexturePtr& texture) {
  conBg_ = std::make_shared<platform::Image>(texture);
  if (texture) conBg_->readjustSize();
  conBg_->setPosition(kConX, kConY);
  addChild(conBg_);
  std::weak_ptr<bool> alive = alive_;
  requestedSkill_ = true;
  CacheMgr::getInstance().requestAtlas(&skillReq_, SKILL_BG, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         if (auto a = alive.lock(); a && *a && !isDisposed()) onSkillBg(t);
                                       });
}

void CardInfoView::onSkillBg(const platform::TexturePtr& texture) {
  skillBg_ = std::make_shared<platform::Image>(texture);
  if (texture) skillBg_->readjustSize();
  skillBg_->setPosition(kSkillX, kSkillY);
  addChild(skillBg_);
  buildContent();
}

void CardInfoView::buildContent() {
  // content_ makes this a one-time build, and it is set only once a card with its table row is
  // there.
  if (content_ || !card_ || !card_->pCsv) return;
  content_ = true;
  buildSkills();
  auto plate = placedPicture("cardInfoNamePlate", kConX + 120, kConY + 20);
  addChild(plate);
  auto name = std::make_shared<MyLabel>(card_->pCsv->getString("Csv_Name"), 300, 0xFFFFFF, "center", 32, 24, true);
  name->setPosition(kConX + 120, kConY + 24);
  addChild(name);
  auto big = std::make_shared<Avatar>(Avatar::SIZE_MAX_BIG, false);
  big->updateData(card_);
  big->setPosition(kConX + 40, kConY + 70);
  addChild(big);
  buildFigures();
  buildEquipment();
  buildButtons();
  // Added last so that the back button lies above the backgrounds and content, which were added
  // after the panel was set up.
  if (auto back = getBackBtn()) addChild(back);
}

// Draws one block at y and moves y to where the next one starts. With a description that is 26 +
// 24 + 44 + 8 = 102, so a block at 60 is followed by one at 162; without a description it is 58.
// The round marks add another 24.
void CardInfoView::skillBlock(double& y, const std::string& title, const std::string& line, const std::string& desc) {
  auto head = std::make_shared<MyLabel>(title, 340, 0xFFD040, "left", 26, 18, true);
  head->setPosition(kSkillX + 20, y);
  addChild(head);
  y += 26;
  auto text = std::make_shared<MyLabel>(line, 340, 0xFFFFFF, "left", 24, 16);
  text->setPosition(kSkillX + 20, y);
  addChild(text);
  skillLines_.push_back(text);
  y += 24;
  // The active skill is recognised by its title text, so lan(300) has to differ from the other
  // four titles, or their blocks would get round marks too.
  if (title == lan(300)) {
    // The active skill's rounds: one mark per round of its cycle, the firing round in colour.
    auto rounds = std::make_shared<MyLabel>("释放回合：", 100, 0xFFFFFF, "left", 24, 16);
    rounds->setPosition(kSkillX + 20, y);
    addChild(rounds);
    auto& ui = UiKitHooks::instance();
    auto row = ui.skillInfoById ? ui.skillInfoById(card_->pCsv->getInt32("Csv_ActiveSkill")) : nullptr;
    // The clamp limits the row to 20 marks and turns a negative cycle into none. With a cycle of 4
    // and firing round 2, marks stand at x 650, 672, 694 and 716, and only the second keeps its
    // colour. A firing round outside the cycle leaves them all grey.
    const int32_t cycle = row ? std::clamp(row->getInt32("Csv_CdCycle"), 0, 20) : 0;
    const int32_t fire = row ? row->getInt32("Csv_CdFire") : 0;
    for (int32_t i = 1; i <= cycle; ++i) {
      auto mark = placedPicture("cardInfoSkillN1", kSkillX + 110 + (i - 1) * 22, y + 2);
      if (i != fire) mark->setColor(0x808080);
      marks_.push_back(i == fire);
      addChild(mark);
    }
    y += 24;
  }
  if (!desc.empty()) {
    auto body = std::make_shared<MyLabel>("", 340, 0xD0D0D0, "left", 44, 14);
    body->setHtmltext(desc);
    body->setPosition(kSkillX + 20, y);
    addChild(body);
    y += 44;
  }
  y += 8;
}

void CardInfoView::buildSkills() {
  auto& ui = UiKitHooks::instance();
  const auto& row = card_->pCsv;
  const int32_t level = card_->Card_SkillLevel;
  // One card level serves both the general and the active skill: level 12 reads "12/20" in both
  // lines.
  const std::string levels = std::to_string(level) + "/" + std::to_string(skillCap(level));
  double y = kSkillY + 20;
  auto general = ui.skillInfoById ? ui.skillInfoById(row->getInt32("Csv_GeneralSkill")) : nullptr;
  skillBlock(y, lan(303), textOf(general, "Csv_Name") + ": " + levels, textOf(general, "Csv_Desc"));
  auto active = ui.skillInfoById ? ui.skillInfoById(row->getInt32("Csv_ActiveSkill")) : nullptr;
  skillBlock(y, lan(300), textOf(active, "Csv_Name") + ": " + levels, textOf(active, "Csv_Desc"));
  auto passive = BuffInfo::getRecord(row->getInt32("Csv_PassiveSkill"));
  skillBlock(y, lan(309), textOf(passive, "Csv_Name"), textOf(passive, "Csv_Desc"));
  // An id of 0 skips the lookup. That and a lookup without a result both end in the lan(283) text,
  // whereas a missing passive skill leaves its line blank. The buff skill below works like the
  // captain skill.
  auto captain =
      card_->Card_CaptainSkill ? BuffInfo::getRecord(static_cast<int64_t>(card_->Card_CaptainSkill)) : nullptr;
  skillBlock(y, lan(306), captain ? textOf(captain, "Csv_Name") : lan(283), textOf(captain, "Csv_Desc"));
  auto buff = card_->Card_BuffSkill && ui.buffSkillInfoBySkillId
                  ? ui.buffSkillInfoBySkillId(static_cast<int32_t>(card_->Card_BuffSkill))
                  : nullptr;
  skillBlock(y, lan(302), buff ? textOf(buff, "Csv_Name") : lan(283), textOf(buff, "Csv_Desc"));
}

void CardInfoView::buildFigures() {
  auto& ui = UiKitHooks::instance();
  auto active = ui.skillInfoById ? ui.skillInfoById(card_->pCsv->getInt32("Csv_ActiveSkill")) : nullptr;
  // A card whose active skill has no row counts as physical and gets the attack icon.
  const bool physical = !active || active->getInt32("Csv_Attribute") == 0;
  struct Box {
    std::string icon;
    int64_t value;
  };
  const Box boxes[] = {{"main_Lv", card_->Card_Level},
                       {"lingdaoli_icon", card_->pCsv->getInt32("Csv_Leadership")},
                       {physical ? "card.big_AttackIcon" : "card.big_MagicIcon", card_->Card_Attack()},
                       {"card.big_hp", card_->Card_HP()}};
  // Fills a grid of two columns row by row: the boxes start at (340, 120), (450, 120), (340, 170)
  // and (450, 170). Index 2 has to stay the attack entry, since attackIcon_ is taken from it.
  for (int i = 0; i < 4; ++i) {
    const double x = kConX + 300 + (i % 2) * 110, y = kConY + 90 + (i / 2) * 50;
    auto icon = placedPicture(boxes[i].icon, x, y);
    if (i == 2) attackIcon_ = icon;
    addChild(icon);
    auto label = std::make_shared<MyLabel>(std::to_string(boxes[i].value), 70, 0xFFFFFF, "left", 28, 18, true);
    label->setPosition(x + 40, y + 6);
    addChild(label);
    figures_.push_back(label);
  }
}

void CardInfoView::buildEquipment() {
  for (int t = 0; t < SLOTS; ++t) {
    // Slot pictures also run in two columns, 80 * 1.3 = 104 apart across and 80 down, so type 0 is
    // at (340, 240) and type 1 at (444, 240).
    slots_[static_cast<size_t>(t)] =
        placedPicture("equip_type_" + std::to_string(t), kConX + 300 + (t % 2) * kSlotPitch * 1.3,
                      kConY + 210 + (t / 2) * kSlotPitch);
    addChild(slots_[static_cast<size_t>(t)]);
  }
  auto& hooks = CardsHooks::instance();
  if (hooks.userEquipByCard) worn_ = hooks.userEquipByCard(card_->Card_Guid);
  if (!hooks.singleEquipment) return;
  for (size_t i = 0; i < worn_.size(); ++i) {
    const auto& e = worn_[i];
    // An item that is null or has no table row becomes type -1 and is dropped by the range check,
    // which also protects the index into slots_.
    const int32_t type = e && e->pCsv ? e->pCsv->getInt32("Csv_Type") : -1;
    if (type < 0 || type >= SLOTS) continue;
    auto icon = hooks.singleEquipment(e);
    if (!icon) continue;
    auto& slot = slots_[static_cast<size_t>(type)];
    // The empty slot's picture is hidden, not removed, and lends its position to the icon.
    icon->setPosition(slot->x(), slot->y());
    slot->setVisible(false);
    // The name carries the index into worn_, not into equipIcons_. The two differ once an item is
    // skipped: if item 0 has no icon, item 1 comes first in equipIcons_ but is still named "1".
    icon->setName(std::to_string(i));
    icon->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &CardInfoView::onEquip));
    addChild(icon);
    equipIcons_.push_back(icon);
  }
}

void CardInfoView::onEquip(Event& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
  auto* target = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
  if (!touch || !target || !touch->getTouch(target, platform::TouchPhase::Ended)) return;
  // The leading "0" keeps stoul from throwing on an empty or non-numeric name: "" parses as 0 and
  // "3" as "03", which is 3. The range check below then covers an index beyond worn_.
  const auto index = static_cast<size_t>(std::stoul("0" + target->name()));
  auto& open = CardsHooks::instance().equipInfoView;
  if (index >= worn_.size() || !open) return;
  if (auto panel = open(worn_[index])) addChild(panel);
}

void CardInfoView::buildButtons() {
  const double y = kConY + 530;
  lock_ = ComponentsFactory::createButton("cardLockBnt_def", "cardLockBnt_down", "", "",
                                          Listener::bind(this, &CardInfoView::onLock));
  lock_->setPosition(kConX + 40, y);
  addChild(lock_);
  // Has to follow the creation of lock_, because showLock() without a button records the state but
  // sets no skin.
  showLock(card_->CardLockFlags_Protect == 1);
  evolve_ = ComponentsFactory::createButton("cardEvolutionBtn_def", "cardEvolutionBtn_down", "cardEvolutionBtn_disable",
                                            "", Listener::bind(this, &CardInfoView::onEvolve));
  evolve_->setPosition(kConX + 210, y);
  addChild(evolve_);
  levelUp_ = ComponentsFactory::createButton("cardLevelUpBtn_def", "cardLevelUpBtn_down", "cardLevelUpBtn_disable", "",
                                             Listener::bind(this, &CardInfoView::onLevelUp));
  levelUp_->setPosition(kConX + 380, y);
  addChild(levelUp_);
}

void CardInfoView::showLock(bool locked) {
  lockLook_ = locked;
  if (!lock_) return;
  lock_->setDefaultSkin(ComponentsFactory::skinImage(locked ? "cardUnLockBnt_def" : "cardLockBnt_def"));
  lock_->setDownSkin(ComponentsFactory::skinImage(locked ? "cardUnLockBnt_down" : "cardLockBnt_down"));
}

void CardInfoView::onLock(Event&) {
  if (!card_) return;
  // The skin shows the requested state at once and keeps it until the screen is built again; the card's own
  // flag changes only with the server's update, so a second press asks for the same state.
  const bool lock = card_->CardLockFlags_Protect != 1;
  CardInfoCtrl::protectCard(card_->Card_Guid, lock);
  showLock(lock);
}

// The pointer form of any_cast yields null for a payload of another type instead of throwing.
// Updates for other cards are told apart by guid. Nothing is redrawn, but the next press of the
// lock button reads the new card's flag.
void CardInfoView::onSingleCard(Event& event) {
  const auto* changed = std::any_cast<std::shared_ptr<Card>>(&event.data());
  if (!card_ || !changed || !*changed || (*changed)->Card_Guid != card_->Card_Guid) return;
  card_ = *changed;
}

// Card and tab are handed over before the open call, so a screen that reads them while opening
// finds this card and not an earlier choice.
void CardInfoView::grow(int tab) {
  auto& hooks = CardsHooks::instance();
  CardsHooks::fire(hooks.strengthSetSelectCard, card_);
  CardsHooks::fire(hooks.strengthSelectTabIndex, tab);
  CardsHooks::fire(hooks.strengthOpenView);
}

void CardInfoView::onEvolve(Event&) { grow(1); }
void CardInfoView::onLevelUp(Event&) { grow(0); }

void CardInfoView::addEvent() {
  if (listening_) return;
  listening_ = true;
  GameDispatcher::getInstance().addEventListener(CardPartModen::UPDATE_SINGLE_CARD,
                                                 Listener::bind(this, &CardInfoView::onSingleCard));
}

// The listener is bound afresh for removal, so it must name the same event, object and method as
// in addEvent().
void CardInfoView::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  GameDispatcher::getInstance().removeEventListener(CardPartModen::UPDATE_SINGLE_CARD,
                                                    Listener::bind(this, &CardInfoView::onSingleCard));
}

// Cancels with the same request member and picture name that each request was made with. Clearing
// the flags makes a second call do nothing.
void CardInfoView::cancelPictures() {
  if (requestedSkill_) CacheMgr::getInstance().cancelAtlas(&skillReq_, SKILL_BG);
  if (requestedCon_) CacheMgr::getInstance().cancelAtlas(&conReq_, CON_BG);
  requestedSkill_ = requestedCon_ = false;
}

void CardInfoView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  removeEvent();
  cancelPictures();
  // These listeners are bound to this view, so they are taken off before the icons are released;
  // an icon held elsewhere could otherwise still call into it.
  for (auto& icon : equipIcons_) icon->removeEventListeners(platform::TouchEvent::TOUCH);
  equipIcons_.clear();
  BaseModuleView::dispose();
}

}  // namespace game
