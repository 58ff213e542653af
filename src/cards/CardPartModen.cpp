/*
 * Keeps the player's card list and answers questions about it: lookups, filtered lists, feeding
 * gains, evolution materials and previews. List updates are sorted first and then sent through
 * GameDispatcher, while feeding and skill events are raised on the model itself. Feeding keeps
 * running totals, eatExp_ and skillExp_, which getUpLevel, checkIsWasteExp and getSkillUpLevel add
 * to a card's own experience, so the feed lists must be set before those are asked. Filtered lists
 * are new vectors that share the same card objects, so a change to a card shows in all of them.
 */
#include "cards/CardPartModen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cards/CardSort.h"
#include "platform/core/Log.h"
#include "session/SessionHooks.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/info/CoefInfo.h"
#include "tables/info/RushInfo.h"
#include "tables/info/SkillInfo.h"
#include "tables/managers/ExpManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace log = platform::log;

// The five groups, white to orange, are types 1 to 5 for colourArray and isSameColor. No quality
// value may stand in two groups, as isSameColor stops at the first match.
const std::vector<int32_t> CardPartModen::Quality_White_Array = {2};
const std::vector<int32_t> CardPartModen::Quality_Green_Array = {3, 4};
// 17 and 18 belong here although they are above the orange values, so a colour cannot be found by
// comparing quality numbers.
const std::vector<int32_t> CardPartModen::Quality_Blue_Array = {5, 6, 7, 8, 9, 17, 18};
const std::vector<int32_t> CardPartModen::Quality_Purple_Array = {10, 11, 12, 13, 14};
const std::vector<int32_t> CardPartModen::Quality_Orange_Array = {15, 16};

namespace {

// A card without a table row reads 0 for every column.
int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }
int32_t qualityOf(const Card& c) { return rowInt(c, "Csv_Quality"); }
// Cuts toward zero, so 649.9 gives 649. The value has to fit 32 bits.
int32_t cut(double v) { return static_cast<int32_t>(std::trunc(v)); }

// The exp row's column of a level that the arithmetic needs; a missing row reads 0 with a log line.
int32_t neededExp(int32_t level, const char* column) {
  auto row = ExpManager::getInstance().getExpInfoByLevel(level);
  if (!row) {
    log::warn("exp table has no row for level {}", level);
    return 0;
  }
  return row->getInt32(column);
}

// Earned experience: the experience in the level plus the totals from the drop level up to the level.
int32_t earnedExp(const Card& c) {
  // Levels above 90 use the row of level 90, and a missing drop level counts as 1. With 50
  // experience in the level, a total of 1000 at the level and 200 at the drop level, the result is
  // 50 + 1000 - 200 = 850.
  const int32_t level = std::min<int32_t>(c.Card_Level, 90);
  const int32_t drop = std::max<int32_t>(rowInt(c, "Csv_DropLevel"), 1);
  return c.Card_Exp + neededExp(level, "Csv_CardTotalExp") - neededExp(drop, "Csv_CardTotalExp");
}

// A card without a table row has a limit of 0 and so counts as being at its maximum.
bool atMaxLevel(const Card& c) { return rowInt(c, "Csv_Level") <= c.Card_Level; }

// A "|" list of whole numbers; false when an entry is no number.
bool numbersOf(const TextList& entries, std::vector<int32_t>& out) {
  // The whole entry has to be used up, so "12a" and an empty entry both fail. On failure, out may
  // already hold the numbers before the bad entry.
  for (const auto& e : entries) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(e.data(), e.data() + e.size(), v);
    if (ec != std::errc() || p != e.data() + e.size()) return false;
    out.push_back(v);
  }
  return true;
}

// Null for a type outside 1 to 5; getCardListByFormation takes that as a formation without a
// colour rule.
const std::vector<int32_t>* colourArray(int32_t type) {
  switch (type) {
    case 1:
      return &CardPartModen::Quality_White_Array;
    case 2:
      return &CardPartModen::Quality_Green_Array;
    case 3:
      return &CardPartModen::Quality_Blue_Array;
    case 4:
      return &CardPartModen::Quality_Purple_Array;
    case 5:
      return &CardPartModen::Quality_Orange_Array;
    default:
      return nullptr;
  }
}

// The arena name whose first character names the colour of a formation type.
int32_t arenaNameText(int32_t type) {
  static constexpr int32_t kNames[] = {1507, 1473, 1467, 1496, 1494};
  return type >= 1 && type <= 5 ? kNames[type - 1] : 0;
}

std::string firstCharacter(const std::string& text) {
  if (text.empty()) return {};
  size_t n = 1;
  // The lead byte of a UTF-8 character tells its length: 0xE5 is at least 0xE0 and below 0xF0, so
  // 3 bytes are taken. The unsigned cast is needed because plain char may be signed, and such
  // bytes would then compare as negative.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0xF0)
    n = 4;
  else if (lead >= 0xE0)
    n = 3;
  else if (lead >= 0xC0)
    n = 2;
  return text.substr(0, std::min(n, text.size()));
}

}  // namespace

void CardPartModen::raise(const char* type, std::any param) { dispatchEventWith(type, false, std::move(param)); }

// --- the collection -----------------------------------------------------------------------------------------

void CardPartModen::setCardList(CardListPtr list) {
  // The list is shared, not copied, and gets sorted in place, so a caller that keeps the pointer
  // sees the new order too.
  cardList_ = std::move(list);
  dispatchUpdateList();
}

void CardPartModen::dispatchUpdateList() {
  // Sorting comes first so that listeners receive the list in its final order. A null list skips
  // the sort but is still announced.
  sortCardItem();
  GameDispatcher::getInstance().dispatch(UPDATE_CARD_LIST, cardList_);
}

CardPartModen::CardListPtr CardPartModen::sortCardItem() {
  if (cardList_) CardSort::sort(*cardList_, &CardSort::sortCardList);
  return cardList_;
}

// Removes the first match and raises no event; listeners hear of the removal only with a later
// dispatchUpdateList.
void CardPartModen::destroyCardByGuid(double guid) {
  if (!cardList_) return;
  auto it = std::find_if(cardList_->begin(), cardList_->end(),
                         [guid](const CardPtr& c) { return c && c->Card_Guid == guid; });
  if (it != cardList_->end()) cardList_->erase(it);
}

// Answers from ownedIds_, a list separate from the cards held now, and says false while that list
// is null.
bool CardPartModen::hasCard(int32_t id) const {
  return ownedIds_ && std::find(ownedIds_->begin(), ownedIds_->end(), id) != ownedIds_->end();
}

void CardPartModen::updateCardByUid(const Int64& uid, Order& body) {
  CardPtr c = getCardByUid(uid);
  if (!c) return;
  // Read before RefreshCard overwrites it, to tell a lock change from other updates further down.
  const int32_t protect = c->CardLockFlags_Protect;
  c->RefreshCard(body, Card::AttrList);
  const int32_t id = c->pCsv ? c->pCsv->getInt32("Csv_Id") : 0;
  // A pending confirmation ends once the card's table id differs from the one noted while its
  // level is unchanged. The change branch below works the same way and also sets changeBool.
  if (cardConfirm && id != confirmCardID && c->Card_Level == confirmCardLevel) cardConfirm = false;
  if (cardChange && id != cardChangeId && c->Card_Level == cardChangeLevel) {
    cardChange = false;
    changeBool = true;
  }
  // A lock change alone keeps the list's order, so list screens keep their page.
  if (protect == c->CardLockFlags_Protect) dispatchUpdateList();
  // Sent for lock changes too, so whatever shows this one card can update even when the list is
  // not announced.
  GameDispatcher::getInstance().dispatch(UPDATE_SINGLE_CARD, c);
}

void CardPartModen::setSuccessChangeId(int32_t id) {
  // Stored before the event, so a listener can already read the new id.
  successChangeId_ = id;
  raise(CARD_CHANGE_SUCCESS, id);
}

// --- lookups and counts -------------------------------------------------------------------------------------

CardPartModen::CardPtr CardPartModen::getCardByGuid(double guid) const {
  if (!cardList_) return nullptr;
  for (const auto& c : *cardList_)
    if (c && c->Card_Guid == guid) return c;
  return nullptr;
}

CardPartModen::CardPtr CardPartModen::getCardByUid(const Int64& uid) const {
  if (!cardList_) return nullptr;
  // A card whose Entity_Uid is null is passed over instead of being compared.
  for (const auto& c : *cardList_)
    if (c && c->Entity_Uid && c->Entity_Uid->equal(uid)) return c;
  return nullptr;
}

// With several copies of the same id, the one that comes first in the current order is returned.
CardPartModen::CardPtr CardPartModen::getCardById(int32_t id) const {
  if (!cardList_) return nullptr;
  for (const auto& c : *cardList_)
    if (c && c->Card_Id == id) return c;
  return nullptr;
}

int32_t CardPartModen::getCardNum() const { return cardList_ ? static_cast<int32_t>(cardList_->size()) : 0; }

int32_t CardPartModen::getCardMaxSize() const {
  const Player& p = PlayerCtrl::getInstance().playerData;
  return ExpManager::getInstance().getCardMaxSize(p.Player_Level) + p.Player_BagSize;
}

// Null entries and other ids are sorted out before keep is called, so the predicates can take a
// plain reference.
template <class Pred>
int32_t CardPartModen::count(int32_t id, Pred&& keep) const {
  if (!cardList_) return 0;
  int32_t n = 0;
  for (const auto& c : *cardList_)
    if (c && c->Card_Id == id && keep(*c)) ++n;
  return n;
}

// Counts the copies free to be used up: no equipment, not locked, and not the card with the given
// guid itself.
int32_t CardPartModen::getCardNumById(int32_t cardId, double guid) const {
  return count(cardId, [guid](const Card& c) { return !wearsEquipment(c) && c.Card_Lock == 0 && c.Card_Guid != guid; });
}

// Only a Card_Lock of 1 rules a copy out here; equipment is not looked at. A num of 0 is met even
// without a list.
bool CardPartModen::hasCardById(int32_t id, int32_t num) const {
  return count(id, [](const Card& c) { return c.Card_Lock != 1; }) >= num;
}

// Stricter than hasCardById: protected copies, those wearing equipment and those with a barrier,
// mixed-card or war flag do not count. If 2 are needed and of three copies one is the card itself
// and one wears equipment, just 1 is left and the answer is false.
bool CardPartModen::hasEvolueCardById(int32_t id, int32_t num, double guid) const {
  return count(id, [guid](const Card& c) {
           return !wearsEquipment(c) && c.CardLockFlags_Protect == 0 && c.Card_Guid != guid && !showPveIcon(c) &&
                  !showPvpIcon(c);
         }) >= num;
}

bool CardPartModen::showPveIcon(const Card& c) { return c.CardLockFlags_Barrier != 0; }
bool CardPartModen::showPvpIcon(const Card& c) { return c.CardLockFlags_MixedCard != 0 || c.CardLockFlags_War != 0; }

bool CardPartModen::wearsEquipment(const Card& c) {
  if (!c.Card_Equipment_Array) return false;
  // The array may hold null entries, so its mere presence does not mean that something is worn.
  return std::any_of(c.Card_Equipment_Array->begin(), c.Card_Equipment_Array->end(),
                     [](const auto& piece) { return piece != nullptr; });
}

std::string CardPartModen::getSameSkillNumBySkillId(int32_t skillId, bool checkFlags) const {
  if (!cardList_) return "";
  int32_t n = 0;
  for (const auto& c : *cardList_)
    if (c && c->Card_CaptainSkill == skillId && (!checkFlags || showPveIcon(*c))) ++n;
  // Three matches give "(x3)"; none gives an empty string, so a caller can append the result
  // without a test.
  return n == 0 ? "" : "(x" + std::to_string(n) + ")";
}

CsvRowPtr CardPartModen::getCardConfigById(int32_t id) { return Card::getRecord(id); }

std::string CardPartModen::getCardNameById(int32_t id) {
  auto row = getCardConfigById(id);
  if (!row) {
    log::warn("card table has no row {}; its name is empty", id);
    return "";
  }
  return row->getString("Csv_Name");
}

int32_t CardPartModen::getItemParam(int32_t id) {
  auto row = ModenManager::getInstance().initItemPartModen().getItemConfigById(id);
  return row ? row->getInt32("Csv_Quality") : 0;
}

// --- lists --------------------------------------------------------------------------------------------------

template <class Pred>
CardPartModen::CardList CardPartModen::filtered(Pred&& keep) const {
  // Keeps the order of the owned list and leaves out null entries, so callers can use each result
  // without a null test.
  CardList out;
  if (!cardList_) return out;
  for (const auto& c : *cardList_)
    if (c && keep(*c)) out.push_back(c);
  return out;
}

CardPartModen::CardListPtr CardPartModen::getCardListByTabIndex(int32_t tab) const {
  if (!cardList_) return nullptr;
  // The model's own list, not a copy: sorting or erasing in it changes the model. Other tabs get a
  // new list.
  if (tab == 0) return cardList_;
  // Other tab numbers are used as the Csv_Flags value directly, so tab 2 lists the cards with flag
  // 2; tab 4 is mapped to its own constant.
  const int32_t flags = tab == 4 ? Card_Flag_Monster : tab;
  return std::make_shared<CardList>(filtered([flags](const Card& c) { return rowInt(c, "Csv_Flags") == flags; }));
}

CardPartModen::CardList CardPartModen::getSkillSystemNeedCardList() const {
  return filtered([](const Card& c) {
    const int32_t flags = rowInt(c, "Csv_Flags");
    return (flags == 1 || flags == 2) && qualityOf(c) >= 5;
  });
}

CardPartModen::CardList CardPartModen::getCardByQuality(int32_t start, int32_t end) const {
  return filtered([start, end](const Card& c) {
    const int32_t q = qualityOf(c), type = rowInt(c, "Csv_Type");
    // Both ends are included and the comparison is purely numeric: 5 to 16 leaves out the blue
    // qualities 17 and 18.
    return q >= start && q <= end && (type == 0 || type == 1);
  });
}

CardPartModen::CardList CardPartModen::getCardListByFormation(int32_t type) const {
  CardList out;
  const auto* colour = colourArray(type);
  if (!colour) {
    // Without a colour rule everything but experience books and dragons may join. The colour
    // branch goes by quality alone.
    out = filtered([](const Card& c) {
      const int32_t t = rowInt(c, "Csv_Type");
      return t != Card_Type_Exp_Book && t != Card_Type_Dragon;
    });
  } else {
    for (int32_t q : *colour) {
      auto same = filtered([q](const Card& c) { return qualityOf(c) == q; });
      out.insert(out.end(), same.begin(), same.end());
    }
  }
  // Returns before the sort column in CardSort is touched.
  if (out.empty()) {
    // Only the colour arenas have a colour to name.
    if (colour)
      SessionHooks::fire(SessionHooks::instance().showMessage, lan(1224, firstCharacter(lan(arenaNameText(type)))), 1,
                         std::string("ffff00"));
    return out;
  }
  // This is state shared through CardSort, so it has to name this formation's flag before the sort
  // runs.
  CardSort::cardLockFlags() = getSortParamByFormationType(type);
  CardSort::sort(out, &CardSort::sortMemberSelectList);
  return out;
}

std::string CardPartModen::getSortParamByFormationType(int32_t type) {
  static constexpr const char* kFlags[] = {"CardLockFlags_Barrier",    "CardLockFlags_WhiteCard",
                                           "CardLockFlags_GreenCard",  "CardLockFlags_BlueCard",
                                           "CardLockFlags_PurpleCard", "CardLockFlags_OrangeCard"};
  // The index is the formation type: 3 gives CardLockFlags_BlueCard. Type 0 and any type out of
  // range use the barrier flag.
  return type >= 0 && type <= 5 ? kFlags[type] : kFlags[0];
}

// --- fixed tables (the frames, stars and careers are the UI kit's portrait tables) ---------------------------

int32_t CardPartModen::isSameColor(int32_t q) {
  for (int32_t group = 1; group <= 5; ++group) {
    // The dereference relies on colourArray having an entry for each group from 1 to 5. Quality 17
    // gives 3, quality 4 gives 2, and one found in no group gives 0.
    const auto& arr = *colourArray(group);
    if (std::find(arr.begin(), arr.end(), q) != arr.end()) return group;
  }
  return 0;
}

int32_t CardPartModen::transformHeroListQuality(int32_t q) { return UiKitHooks::starsOf(q); }
bool CardPartModen::isGoldCard(int32_t q) { return UiKitHooks::isGoldQuality(q); }
std::optional<AvatarParam> CardPartModen::getAvatarParam(const CsvRowPtr& row) {
  return UiKitHooks::defaultAvatarParam(row);
}
std::optional<HeadAvatarParam> CardPartModen::getHeadAvatarParam(const CsvRowPtr& row) {
  return UiKitHooks::defaultHeadAvatarParam(row);
}
std::string CardPartModen::getCareerBg(int32_t q) { return UiKitHooks::smallFrameOf(q) + "_career"; }
std::string CardPartModen::getCareerName(int32_t id) { return UiKitHooks::careerNameOf(id); }

std::optional<std::string> CardPartModen::getGiftShopParam(int32_t q) {
  static constexpr const char* kFrames[] = {"avatar.bai", "avatar.lv",    "avatar.lan",
                                            "avatar.zi",  "avatar.cheng", "avatar.hong"};
  // Qualities count from 1 here, hence the shift by one below; anything outside 1 to 6 has no
  // frame.
  if (q < 1 || q > 6) return std::nullopt;
  return kFrames[q - 1];
}

// --- feeding ------------------------------------------------------------------------------------------------

int32_t CardPartModen::getUpExp(const Card* c) const {
  if (!c) return 0;
  const double e = earnedExp(*c);
  // With 1000 earned and a Csv_DevourExp of 50, a card below its maximum gives 600 + 50 = 650, and
  // one at its maximum 1200 + 50 = 1250.
  return cut(e * (atMaxLevel(*c) ? 1.2 : 0.6) + rowInt(*c, "Csv_DevourExp"));
}

int32_t CardPartModen::getSellExp(const Card* c) const {
  if (!c) return 0;
  // The same rate as in getUpExp but without the fixed Csv_DevourExp: 1000 earned gives 600 or
  // 1200.
  return cut(earnedExp(*c) * (atMaxLevel(*c) ? 1.2 : 0.6));
}

void CardPartModen::addEatCardList(const CardList& list) {
  // Each call replaces the whole feed list, so the totals start again from 0. Every entry adds its
  // experience and count, so a card should be in the list just once.
  eatGuids_.clear();
  eatCount_ = 0;
  eatExp_ = 0;
  money_ = 0;
  for (const auto& c : list) {
    if (!c) continue;
    eatGuids_.insert(c->Card_Guid);
    eatExp_ += getUpExp(c.get());
    ++eatCount_;
  }
  // Without a target the attack and HP gains stay unset, which a listener can tell apart from a
  // gain of 0.
  EatListChange change{eatCount_, 0, eatExp_, std::nullopt, std::nullopt};
  if (eatTarget_) {
    Card& t = *eatTarget_;
    // getUpLevel reads eatExp_, so the loop above has to be finished first.
    const int32_t reached = getUpLevel();
    int32_t physical = 0, spell = 0, newHp = 0;
    // Without a level gain the grown values stay 0, and the clamps further down keep the reported
    // gains from going negative.
    if (reached > t.Card_Level) {
      const double g = reached - 1;
      // Growth is in hundredths per level above the first: reaching level 21 with growth 250 and
      // base 100 gives 250 * 20 / 100 + 100 = 150.
      auto grown = [&](const char* grow, const char* base) { return cut(rowInt(t, grow) * g / 100 + rowInt(t, base)); };
      physical = grown("Csv_GrowPhysicalAttack", "Csv_PhysicalAttack");
      spell = grown("Csv_GrowSpellAttack", "Csv_SpellAttack");
      newHp = grown("Csv_GrowMaxHP", "Csv_MaxHP") + t.Card_Client_EquipHp();
    }
    auto skill = SkillInfo::getRecord(rowInt(t, "Csv_ActiveSkill"));
    // A target without an active skill row counts as a physical attacker; the same choice picks
    // the rush bonus column below.
    const bool physicalKind = !skill || skill->getInt32("Csv_Attribute") == 0;
    int32_t newAttack = (physicalKind ? physical : spell) + t.Card_Client_EquipAttack();
    if (auto rush = RushInfo::getRecord(t.Card_RushLevel))
      newAttack += rush->getInt32(physicalKind ? "Csv_PhysicalAttack" : "Csv_SpellAttack");
    // The event carries the gain over the present value, not the new value.
    change.hp = std::max(newHp - t.Card_CurHPEx(), 0);
    change.attack = std::max(newAttack - t.Card_Attack(), 0);
    // Feeding costs one coin for each point of experience, and nothing while there is no target.
    money_ = std::max(eatExp_, 0);
  }
  change.money = money_;
  raise(EAT_LIST_CHANGE, change);
}

void CardPartModen::removeAllEatCard(bool trigger) {
  eatGuids_.clear();
  eatCount_ = 0;
  eatExp_ = 0;
  money_ = 0;
  // The gains are sent as 0 and not left unset, so listeners can clear their figures. With trigger
  // false the reset is silent.
  if (trigger) raise(EAT_LIST_CHANGE, EatListChange{0, 0, 0, 0, 0});
}

int32_t CardPartModen::getUpNeedExp(int32_t level) { return ExpManager::getInstance().getUpNeedExp(level); }
int32_t CardPartModen::getAccumulateExp(int32_t level) {
  return ExpManager::getInstance().getLevelAccumulateExp(level);
}

int32_t CardPartModen::getUpLevel() const {
  if (!eatTarget_) return 0;
  const Card& t = *eatTarget_;
  // The sum is made in double so that two large int32 values cannot overflow. The level reached is
  // then held to the target's own limit.
  return std::min(ExpManager::getInstance().getMaxUp(t.Card_Level, static_cast<double>(t.Card_Exp) + eatExp_),
                  rowInt(t, "Csv_Level"));
}

bool CardPartModen::checkIsWasteExp() const {
  if (!eatTarget_) return false;
  const Card& t = *eatTarget_;
  // The same calculation as getUpLevel without the limit: if the experience would reach 45 and the
  // limit is 40, getUpLevel says 40 and this is true.
  return ExpManager::getInstance().getMaxUp(t.Card_Level, static_cast<double>(t.Card_Exp) + eatExp_) >
         rowInt(t, "Csv_Level");
}

bool CardPartModen::checkSkillWaste() const { return eatTarget_ && eatTarget_->Card_SkillLevel == 60; }

void CardPartModen::cardUpSelect(bool value) { raise(CARDUP_ALLCHOOSE, value); }

// --- skill feeding ------------------------------------------------------------------------------------------

int32_t CardPartModen::getSkillUpExp(const Card* c) {
  if (!c) return 0;
  static constexpr const char* kKeys[] = {"GreenHeroCardExp", "BlueHeroCardExp", "PurpleHeroCardExp",
                                          "OrangeHeroCardExp"};
  const int32_t group = isSameColor(qualityOf(*c));
  if (group < 2) return 0;  // white cards give no skill experience
  // Groups 2 to 5 map to keys 0 to 3, so blue, group 3, reads BlueHeroCardExp. The test above also
  // stops group 0, a quality in no group, from giving a negative index.
  auto row = CoefInfo::getRecord(std::string(kKeys[group - 2]));
  if (!row) {
    log::warn("coefficient table has no row {}", kKeys[group - 2]);
    return 0;
  }
  return row->getInt32("Csv_Param1");
}

void CardPartModen::addEatSkillCardId(const CardPtr& c) {
  if (!skillTarget_ || !c) return;
  // The guid is kept once however often it is added, but the experience and count grow with every
  // call, so each add needs one matching remove.
  skillGuids_.insert(c->Card_Guid);
  skillExp_ += getSkillUpExp(c.get());
  ++skillCount_;
  raise(EAT_SKILLLIST_CHANGE, EatSkillListChange{skillCount_, skillExp_});
}

void CardPartModen::removeEatSkillCardId(const CardPtr& c) {
  if (!skillTarget_) return;
  if (c) skillGuids_.erase(c->Card_Guid);
  // Held at 0 so that a removal without a matching add cannot make the totals negative.
  skillExp_ = std::max(skillExp_ - getSkillUpExp(c.get()), 0);
  skillCount_ = std::max(skillCount_ - 1, 0);
  raise(EAT_SKILLLIST_CHANGE, EatSkillListChange{skillCount_, skillExp_});
}

void CardPartModen::removeAllEatSkillCard() {
  skillGuids_.clear();
  skillCount_ = 0;
  skillExp_ = 0;
  raise(EAT_SKILLLIST_CHANGE, EatSkillListChange{0, 0});
}

int32_t CardPartModen::getUpSkillNeedExp(int32_t quality, int32_t level) {
  return ExpManager::getInstance().getCardSkillType(isSameColor(quality), level);
}

int32_t CardPartModen::getUpSkillNowLevelNeedExp(int32_t quality, int32_t level) {
  return ExpManager::getInstance().getCardNowLevelSkillType(isSameColor(quality), level);
}

int32_t CardPartModen::getSkillUpLevel(const Card* c) const {
  if (!c) return 0;
  // Added in 64 bits, as the fed experience and the card's own may exceed an int32 together.
  const int64_t total = static_cast<int64_t>(skillExp_) + c->Card_SkillExp;
  const int32_t quality = qualityOf(*c);
  // Finds the first level whose successor is still out of reach. If levels 2 and 3 need 100 and
  // 300, a total of 250 passes the first test and stops at level 2. The result 61 means that every
  // step up to 60 was passed.
  for (int32_t level = 1; level <= 60; ++level)
    if (total < getUpSkillNeedExp(quality, level + 1)) return level;
  return 61;
}

void CardPartModen::allSkillUpChoose(bool select, int32_t n) {
  raise(SKILLUP_CARD_ALLCHOOSE, SkillUpAllChoose{select, n});
}
void CardPartModen::upCardEffect() { raise(CARD_UP_EFFECT, true); }

// --- candidate lists ----------------------------------------------------------------------------------------

CardPartModen::CardList CardPartModen::byParam(const CardParam& param, CardList pre) const {
  // A guid of -1 means the same as no guid.
  const bool hasGuid = param.Card_Guid && *param.Card_Guid != -1;
  const double guid = hasGuid ? *param.Card_Guid : 0;
  // With neither a lock nor a guid condition the result is empty, not the unfiltered list, so
  // callers have to give at least one.
  if (!param.Card_Lock && !hasGuid) return {};
  CardList out;
  for (const auto& c : pre) {
    if (param.Card_Lock && c->Card_Lock != 0) continue;
    // Leaves out the card the list is being made for.
    if (hasGuid && c->Card_Guid == guid) continue;
    out.push_back(c);
  }
  return out;
}

CardPartModen::CardList CardPartModen::getCardListWithParam(const CardParam& param) const {
  // Card_Type excludes that type here; without it cards of every type go on to byParam.
  return byParam(
      param, filtered([&](const Card& c) { return !param.Card_Type || rowInt(c, "Csv_Type") != *param.Card_Type; }));
}

CardPartModen::CardList CardPartModen::getResolveCardListWithParam(const CardParam& param) const {
  return byParam(param, filtered([](const Card& c) {
                   const int32_t type = rowInt(c, "Csv_Type"), q = qualityOf(c);
                   // Quality 2 is left out for both types, and type 0 also loses 15 and 16, the
                   // orange group.
                   return (type == 1 && q != 2) || (type == 0 && q != 2 && q != 15 && q != 16);
                 }));
}

CardPartModen::CardList CardPartModen::getHeroCardListWithParam(const CardParam& param) const {
  // Card_Flags is a required match here, unlike the type above: without it no card passes.
  return byParam(
      param, filtered([&](const Card& c) { return param.Card_Flags && rowInt(c, "Csv_Flags") == *param.Card_Flags; }));
}

CardPartModen::CardList* CardPartModen::sortSellItem(CardList* list) {
  // Sorts the caller's list in place and hands back the same pointer; null passes through.
  if (list) CardSort::sort(*list, &CardSort::sortSellList);
  return list;
}

CardPartModen::CardList* CardPartModen::sortEatItem(CardList* list) {
  if (list) CardSort::sort(*list, &CardSort::sortEatList);
  return list;
}

// --- evolution and cast -------------------------------------------------------------------------------------

std::optional<CardPartModen::Materia> CardPartModen::getMateria(const Card* c, int32_t type) {
  // Null gives no result at all, whereas a card that needs no materials gives an empty Materia.
  if (!c) return std::nullopt;
  Materia out;
  TextList source;
  auto pick = [&](const char* column, int32_t kind) {
    if (!c->pCsv) return false;
    TextList list = c->pCsv->getList(column);
    // Fewer than two entries cannot form an id and count pair, so the column counts as unused and
    // source stays as it was.
    if (list.size() <= 1) return false;
    source = std::move(list);
    out._type = kind;
    return true;
  };
  if (type == 0) {
    // The item column is read only when the card column is unused. The kind, 0 for cards and 1 for
    // items, later decides where isEnoughMateriaByCardData looks.
    pick("Csv_EvolveNeedCardList", 0) || pick("Csv_EvolveNeedItemList", 1);
  } else if (type == 1) {
    pick("Csv_TEvolveNeedItemList", 1);
  } else if (type == 2) {
    pick("Csv_SEvolveNeedHonour", 1);
  }
  std::vector<int32_t> numbers;
  if (source.size() % 2 != 0 || !numbersOf(source, numbers)) {
    if (!source.empty()) log::warn("card {} has a malformed material field (type {})", c->Card_Id, type);
    return out;
  }
  // Entries alternate between id and count: 101|2|305|1 becomes ids {101, 305} with counts {2, 1},
  // matched by index.
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
    out._materialId.push_back(numbers[i]);
    out._materialNum.push_back(numbers[i + 1]);
  }
  return out;
}

bool CardPartModen::isEnoughMateriaByCardData(const Card* c, int32_t type) const {
  auto materia = getMateria(c, type);
  if (!materia || materia->_materialId.empty()) return true;
  auto& bag = ModenManager::getInstance().initItemPartModen();
  for (size_t i = 0; i < materia->_materialId.size(); ++i) {
    const int32_t id = materia->_materialId[i], n = materia->_materialNum[i];
    // For card materials the guid is passed on so that the evolving card is not counted as its own
    // material.
    const bool owned = materia->_type == 0 ? hasEvolueCardById(id, n, c->Card_Guid) : bag.hasItemById(id, n);
    if (!owned) return false;
  }
  return true;
}

bool CardPartModen::isEnoughLevelByCardData(const Card* c) { return c && c->Card_Level >= rowInt(*c, "Csv_Level"); }

bool CardPartModen::isEnoughMoneyByCardData(const Card* c) {
  return c && PlayerCtrl::getInstance().playerData.Player_Gold >= rowInt(*c, "Csv_EvolveNeedGold");
}

CsvRowPtr CardPartModen::getUpCardData(const Card* c, int32_t type) {
  // The index is the type: 0 evolves, 1 and 2 are the two cast targets, in the same order as in
  // getMateria.
  static constexpr const char* kTargets[] = {"Csv_EvolveCardId", "Csv_TEvolveCardId", "Csv_SEvolveCardId"};
  if (!c || !c->pCsv || type < 0 || type > 2) return nullptr;
  auto target = Card::getRecord(c->pCsv->getInt32(kTargets[type]));
  if (!target) return nullptr;
  auto record = std::make_shared<CsvRow>();
  // Copied column by column, so that the preview values set below do not end up in the shared
  // table row.
  target->forEach([&](std::string_view name, const CsvValue& v) { record->set(name, v); });
  const double level = c->Card_Level;
  auto grown = [&](const char* grow, const char* base) {
    // At level 41 with growth 500 and base 300 this gives 500 * 40 / 100 + 300 = 500. Fractions
    // are kept here, unlike in addEatCardList.
    return target->getNumber(grow) * (level - 1) / 100 + target->getNumber(base);
  };
  record->set("Card_Level", static_cast<int64_t>(c->Card_Level));
  const double hp = grown("Csv_GrowMaxHP", "Csv_MaxHP");
  record->set("Card_MaxHP", hp);
  record->set("Card_Server_Hp", hp);
  record->set("Card_PhysicalAttack", grown("Csv_GrowPhysicalAttack", "Csv_PhysicalAttack"));
  record->set("Card_SpellAttack", grown("Csv_GrowSpellAttack", "Csv_SpellAttack"));
  // The skill level carries over only if the target has the same active skill; a different skill
  // starts at 1.
  const bool sameSkill = target->getInt32("Csv_ActiveSkill") == c->pCsv->getInt32("Csv_ActiveSkill");
  record->set("Card_SkillLevel", static_cast<int64_t>(sameSkill ? c->Card_SkillLevel : 1));
  // The buff skill of the same family (first three digits) in the target's list; the last such entry wins.
  const std::string prefix = std::to_string(c->Card_BuffSkill).substr(0, 3);
  std::optional<int64_t> buff;
  // For a card with buff skill 10203 the prefix is 102, so from 10105|10205 the entry 10205 is
  // taken.
  for (const auto& entry : target->getList("Csv_BuffSkill")) {
    if (entry.substr(0, 3) != prefix) continue;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), v);
    if (ec == std::errc()) buff = v;
  }
  // Without a matching entry nothing is set here, so a reader of the record has to expect that
  // Card_BuffSkill may be absent.
  if (buff) record->set("Card_BuffSkill", *buff);
  return record;
}

// --- skill re-roll memory and rush levels -------------------------------------------------------------------

void CardPartModen::setSkillData(int32_t type, double guid, int32_t skillId) {
  // Any type other than CAPSKILL_TYPE is stored as a buff skill. The values are stored before the
  // event, so listeners can read them.
  if (type == CAPSKILL_TYPE) {
    lastCaptainGuid = guid;
    lastCaptainSkillId = skillId;
    raise(SET_CAP_SKILLID, skillId);
  } else {
    lastBuffGuid = guid;
    lastBuffSkillId = skillId;
    raise(SET_BUFF_SKILLID, skillId);
  }
}

int32_t CardPartModen::actorIdRushLevel(int32_t actor) const {
  // Looked up with find, since operator[] would insert missing actors and is not allowed in a
  // const method. An unknown actor has rush level 0.
  auto it = rushLevels_.find(actor);
  return it == rushLevels_.end() ? 0 : it->second;
}

}  // namespace game
