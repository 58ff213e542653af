/*
 * Checks the order that the card and friend comparators produce. Cards are built in memory with
 * distinct guids, sorted, and read back as a list of guids, so an expected vector is the final
 * order. The setting behind CardSort::cardLockFlags() is shared state that changes what
 * sortCardList does, and the last test holds the keyed sort to the comparator's result under both
 * of its values.
 */
#include <gtest/gtest.h>

#include <random>

#include "CardsFixture.h"
#include "cards/CardSort.h"

namespace cardstest {
namespace {

using game::Card;
using game::CardSort;
using game::HelpFriend;
using CardList = game::CardPartModen::CardList;

class CardSortTest : public CardsFixture {
 protected:
  // A card over its own row: only the values the comparators read.
  static std::shared_ptr<Card> make(double guid, int type, int quality, int level = 1, int id = 0, int lock = 0) {
    auto c = std::make_shared<Card>();
    c->Card_Guid = guid;
    c->Card_Level = level;
    c->Card_Lock = lock;
    // The flag fields keep the masked bit itself, 2 or 16, not 0 or 1; a lock of 18 sets both.
    c->CardLockFlags_Barrier = lock & 2;
    c->CardLockFlags_BlueCard = lock & 16;
    c->pCsv = std::make_shared<game::CsvRow>();
    c->pCsv->set("Csv_Type", int64_t{type});
    c->pCsv->set("Csv_Quality", int64_t{quality});
    c->pCsv->set("Csv_Id", int64_t{id});
    return c;
  }
  // The list comes in by value, so the caller's list keeps its order and can go through several
  // comparators.
  static std::vector<double> sorted(CardList list, int (*cmp)(const Card*, const Card*)) {
    CardSort::sort(list, cmp);
    return guids(list);
  }
};

TEST_F(CardSortTest, QualityRankPutsTheHighBluesBelowPurpleAndOrange) {
  CardList list;
  // Guid equals quality here, so the vectors below read as ranks: 18 and 17 fall behind 16 and 10
  // although 18 is the highest number.
  for (int q : {9, 10, 16, 17, 18}) list.push_back(make(q, 0, q));
  EXPECT_EQ(sorted(list, &CardSort::sortQualityWithDES), (std::vector<double>{16, 10, 18, 17, 9}));
  EXPECT_EQ(sorted(list, &CardSort::sortQualityWithASC), (std::vector<double>{9, 17, 18, 10, 16}));
  struct Case {
    int a, b, sign;
  } cases[] = {{17, 10, -1}, {18, 16, -1}, {17, 9, 1}, {18, 17, 1}, {2, 18, -1}, {12, 12, 0}, {16, 15, 1}};
  for (const auto& c : cases) {
    // A negative result means that a ranks below b; the size of the number is not checked, just
    // its sign.
    const int r = CardSort::sortQuality(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST_F(CardSortTest, TypeOrdersAreRulesThatPlaceEveryValue) {
  // Guid equals type, so -1 in an expected vector is the card of type -1, not a missing element.
  auto byType = [](std::vector<int> types) {
    CardList list;
    for (int t : types) list.push_back(make(t, t, 5));
    return list;
  };
  struct Case {
    int (*cmp)(const Card*, const Card*);
    std::vector<double> expected;
  } cases[] = {
      {&CardSort::sortTypeForCardList, {0, 1, 7, 5, 4, 3, 2, -1}},
      {&CardSort::sortTypeForSellList, {7, 5, 4, 2, 1, 3, 0, -1}},
      {&CardSort::sortTypeForUpList, {7, 5, 3, 2, 1, 0, -1, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(sorted(byType({2, 0, 5, 1, 3, 4, 7, -1}), c.cmp), c.expected);
  EXPECT_EQ(sorted(byType({2, 0, 5, 1}), &CardSort::sortSellList), (std::vector<double>{5, 2, 1, 0}));
  EXPECT_EQ(sorted(byType({2, 0, 5, 1}), &CardSort::sortEatList), (std::vector<double>{5, 2, 1, 0}));
}

TEST_F(CardSortTest, TheLockFlagKeyComesFirstAndFollowsTheSetting) {
  CardList list = {make(1, 2, 16, 90, 9), make(2, 0, 2, 1, 1, 2), make(3, 0, 16, 1, 8, 16), make(4, 0, 16, 1, 9)};
  EXPECT_EQ(CardSort::cardLockFlags(), "CardLockFlags_Barrier");
  // Card 2 leads through lock 2. Cards 4 and 3 tie up to the table id, where 9 beats 8. Card 1 is
  // last because type 2 follows type 0, whatever its level of 90.
  EXPECT_EQ(sorted(list, &CardSort::sortCardList), (std::vector<double>{2, 4, 3, 1}))
      << "campaign members first, then type, quality, level and the higher table id";
  // The function returns a reference, so this assignment switches the key for later sorts: card 3
  // with lock 16 now leads, and card 2 falls behind card 4 on quality.
  CardSort::cardLockFlags() = "CardLockFlags_BlueCard";
  EXPECT_EQ(sorted(list, &CardSort::sortCardList), (std::vector<double>{3, 4, 2, 1}));
  EXPECT_EQ(sorted({make(1, 1, 5, 11), make(2, 1, 2, 10)}, &CardSort::sortSellList), (std::vector<double>{2, 1}))
      << "the lower level first whatever the quality";
}

TEST_F(CardSortTest, MissingElementsGoLastAndTiesKeepTheirOrder) {
  CardList list = {make(1, 0, 5), nullptr, make(2, 0, 5), make(3, 0, 9), nullptr, make(4, 0, 5)};
  // Cards 1, 2 and 4 have equal keys, so their input order must survive; an unstable sort could
  // not promise that.
  EXPECT_EQ(sorted(list, &CardSort::sortCardList), (std::vector<double>{3, 1, 2, 4, -1, -1}));
  // A row-less card has no keys of its own, yet the sort stays whole.
  auto bare = std::make_shared<Card>();
  bare->Card_Guid = 9;
  CardList mixed = {make(1, 0, 5), bare, make(2, 0, 16)};
  EXPECT_EQ(sorted(mixed, &CardSort::sortCardList).size(), 3u);

  std::vector<std::shared_ptr<HelpFriend>> friends;
  auto lend = [](int type, int quality, int level, int id) {
    auto f = std::make_shared<HelpFriend>();
    f->Friend_Type = type;
    f->Common_ActorId = id;
    f->Common_Card = make(id, 0, quality, level);
    return f;
  };
  friends = {lend(0, 16, 90, 1), lend(1, 5, 10, 2), lend(1, 5, 20, 3), nullptr, lend(1, 10, 1, 4)};
  CardSort::sort(friends, &CardSort::sortFriendList);
  std::vector<int> order;
  for (const auto& f : friends) order.push_back(f ? f->Common_ActorId : -1);
  // Actor 1 comes last of the friends despite quality 16 and level 90, because type 1 goes before
  // type 0. Then quality 10 beats 5, and level 20 beats 10.
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, -1}));
}

TEST_F(CardSortTest, TheKeyedCollectionSortKeepsTheChainsOrder) {
  std::mt19937 rng(3);
  for (const char* flag : {"CardLockFlags_Barrier", "CardLockFlags_BlueCard"}) {
    CardSort::cardLockFlags() = flag;
    for (int round = 0; round < 20; ++round) {
      CardList list;
      for (int i = 0; i < 60; ++i) {
        if (rng() % 15 == 0) {
          list.push_back(nullptr);
        } else if (rng() % 15 == 0) {
          auto bare = std::make_shared<Card>();
          bare->Card_Guid = i;
          list.push_back(bare);
        } else {
          // The cast precedes the subtraction because rng() is unsigned; types run from -1 to 6.
          // Narrow ranges make ties frequent, and the unique guid i shows any change in their
          // order.
          list.push_back(make(i, static_cast<int>(rng() % 8) - 1, static_cast<int>(rng() % 20),
                              static_cast<int>(rng() % 4), static_cast<int>(rng() % 5),
                              static_cast<int>((rng() % 3) * 2 + (rng() % 2) * 16)));
        }
      }
      // Both sorts must start from the same order, or tied cards could legitimately end up in
      // different places.
      auto keyed = list;
      CardSort::sortCardListByKeys(keyed);
      ASSERT_EQ(guids(keyed), sorted(list, &CardSort::sortCardList)) << flag << " round " << round;
    }
  }
}

}  // namespace
}  // namespace cardstest
