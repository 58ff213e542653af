/*
 * Orders cards, equipment and help friends by small three-way comparators over the table row or
 * the record. chain runs its keys in turn and the first result that is not 0 decides, so a key's
 * place in the list is its weight. A descending order is the ascending comparison with its
 * operands swapped. The lock-flag name is shared state behind a singleton: setting it changes the
 * orders that start with sortCardLockFlags from the next sort on.
 */
#include "cards/CardSort.h"

#include <utility>

#include "platform/core/Singleton.h"

namespace game {

namespace {

struct SortSetting {
  std::string cardLockFlags = "CardLockFlags_Barrier";
};

// A card without a table row reads 0 in every column, so it still takes a definite place.
int rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }

// Lower first.
template <class K>
int ascending(const K& a, const K& b) {
  // Needs only the less-than operator, so it also compares the type pairs: first member, then
  // second on a tie.
  return a < b ? -1 : b < a ? 1 : 0;
}

// The key turns a type into a pair of group and negated type, so the higher type goes first inside
// a group.
int byType(const Card* a, const Card* b, std::pair<int, int> (*key)(int)) {
  if (!a || !b) return 0;
  return ascending(key(rowInt(*a, "Csv_Type")), key(rowInt(*b, "Csv_Type")));
}

// Type 0, type 1, then the rest by descending value.
std::pair<int, int> cardListKey(int t) { return {t == 0 ? 0 : t == 1 ? 1 : 2, -t}; }
// Descending value, except that 1 and 2 both go before 3.
std::pair<int, int> sellKey(int t) { return {t > 3 ? 0 : (t == 1 || t == 2) ? 1 : t == 3 ? 2 : 3, -t}; }
// Descending value, except that 4 goes after every other type.
std::pair<int, int> upKey(int t) { return {t == 4 ? 1 : 0, -t}; }

bool isHighBlue(int32_t q) { return q == 17 || q == 18; }
bool isPurpleOrOrange(int32_t q) { return q >= 10 && q <= 16; }

template <class T>
int chain(const T* a, const T* b, std::initializer_list<int (*)(const T*, const T*)> keys) {
  for (auto key : keys)
    if (int r = key(a, b)) return r;
  return 0;
}

const Card* lentCard(const HelpFriend* f) { return f ? f->Common_Card.get() : nullptr; }

}  // namespace

std::string& CardSort::cardLockFlags() { return platform::Singleton<SortSetting>::getInstance().cardLockFlags; }

int CardSort::sortCardLockFlags(const Card* a, const Card* b) {
  if (!a || !b) return 0;
  const std::string& flag = cardLockFlags();
  return ascending(b->lockFlag(flag), a->lockFlag(flag));
}

// Types 0 to 5 come out as 0, 1, 5, 4, 3, 2: type 5 gives (2, -5), which is less than type 4's (2,
// -4).
int CardSort::sortTypeForCardList(const Card* a, const Card* b) { return byType(a, b, &cardListKey); }
// Types 0 to 5 come out as 5, 4, 2, 1, 3, 0: type 2 gives (1, -2) and type 3 gives (2, -3).
int CardSort::sortTypeForSellList(const Card* a, const Card* b) { return byType(a, b, &sellKey); }
int CardSort::sortTypeForUpList(const Card* a, const Card* b) { return byType(a, b, &upKey); }

int CardSort::sortQuality(int32_t a, int32_t b) {
  if (a == b) return 0;
  // Without these two tests 17 would land after 16; with them 9, 10, 16, 17 sort as 9, 17, 10, 16.
  if (isHighBlue(a) && isPurpleOrOrange(b)) return -1;
  if (isHighBlue(b) && isPurpleOrOrange(a)) return 1;
  return a < b ? -1 : 1;
}

int CardSort::sortQualityWithDES(const Card* a, const Card* b) {
  if (!a || !b) return 0;
  return sortQuality(rowInt(*b, "Csv_Quality"), rowInt(*a, "Csv_Quality"));
}

int CardSort::sortQualityWithASC(const Card* a, const Card* b) { return sortQualityWithDES(b, a); }

int CardSort::sortEquipQualityWithDES(const EquipmentInfo* a, const EquipmentInfo* b) {
  if (!a || !b) return 0;
  auto q = [](const EquipmentInfo& e) { return e.pCsv ? e.pCsv->getInt32("Csv_Quality") : 0; };
  return sortQuality(q(*b), q(*a));
}

int CardSort::sortLevelWithDES(const Card* a, const Card* b) {
  return a && b ? ascending(b->Card_Level, a->Card_Level) : 0;
}
int CardSort::sortLevelWithASC(const Card* a, const Card* b) { return sortLevelWithDES(b, a); }

int CardSort::sortIdWithDES(const Card* a, const Card* b) {
  return a && b ? ascending(rowInt(*b, "Csv_Id"), rowInt(*a, "Csv_Id")) : 0;
}

int CardSort::sortLockWithASC(const Card* a, const Card* b) {
  // Compared as unsigned, so a value with the top bit set goes last instead of first as a
  // negative.
  return a && b ? ascending(static_cast<uint32_t>(a->Card_Lock), static_cast<uint32_t>(b->Card_Lock)) : 0;
}

int CardSort::sortHFWithDES(const HelpFriend* a, const HelpFriend* b) {
  if (!lentCard(a) || !lentCard(b)) return 0;
  return ascending(b->Friend_Type, a->Friend_Type);
}

int CardSort::sortHFQualityWithDES(const HelpFriend* a, const HelpFriend* b) {
  return sortQualityWithDES(lentCard(a), lentCard(b));
}

int CardSort::sortHFLevelWithDES(const HelpFriend* a, const HelpFriend* b) {
  return sortLevelWithDES(lentCard(a), lentCard(b));
}

int CardSort::sortCardList(const Card* a, const Card* b) {
  return chain(a, b,
               {&sortCardLockFlags, &sortTypeForCardList, &sortQualityWithDES, &sortLevelWithDES, &sortIdWithDES});
}

int CardSort::sortMemberSelectList(const Card* a, const Card* b) {
  // Quality outranks type here, the reverse of sortCardList, and cards equal in all four keys tie
  // because the id is not compared.
  return chain(a, b, {&sortCardLockFlags, &sortQualityWithDES, &sortTypeForCardList, &sortLevelWithDES});
}

int CardSort::sortSellList(const Card* a, const Card* b) {
  return chain(a, b, {&sortTypeForSellList, &sortLevelWithASC, &sortQualityWithASC, &sortLockWithASC});
}

int CardSort::sortEatList(const Card* a, const Card* b) {
  return chain(a, b, {&sortTypeForUpList, &sortLevelWithASC, &sortQualityWithASC, &sortLockWithASC});
}

int CardSort::sortEquipment(const EquipmentInfo* a, const EquipmentInfo* b) { return sortEquipQualityWithDES(a, b); }

int CardSort::sortFriendList(const HelpFriend* a, const HelpFriend* b) {
  return chain(a, b, {&sortHFWithDES, &sortHFQualityWithDES, &sortHFLevelWithDES});
}

}  // namespace game
