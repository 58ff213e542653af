/*
 * Checks the arithmetic and the selection rules of card growth: experience from feeding and
 * selling, level previews, skill experience, evolution materials and candidate lists. Each test
 * fills the collection through the fixture, then acts on the shared CardPartModen, whose feed
 * target and selection persist between calls, so the order of steps inside a test matters.
 * Expected numbers are worked out by hand from the fixture's tables, and changing a table row
 * there can shift them.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "session/records/PlayerCtrl.h"

namespace cardstest {
namespace {

using game::CardPartModen;
using EatListChange = CardPartModen::EatListChange;
using EatSkillListChange = CardPartModen::EatSkillListChange;

class Growth : public CardsFixture {};

TEST_F(Growth, EarnedExperienceIsCutAndCapped) {
  // Rows: 101 max level 40, 107 max 99, 108 and 109 max 1 (at their maximum), 110 drop level 0.
  struct Case {
    // With E as the experience collected, the sell value is 0.6 x E below the row's maximum level
    // and 1.2 x E at it, cut to an integer; the feed value adds the row's DevourExp. For the first
    // case 0.6 x 4400 = 2640, plus 100 gives 2740; for the second 1.2 x 7850 = 9420.
    int32_t id, level, exp;
    int32_t up, sell;
  } cases[] = {
      {101, 30, 50, 2740, 2640},   // E = 50 + T(30) - T(1) = 4400, below the maximum
      {101, 40, 50, 9520, 9420},   // E = 7850 at the maximum
      {110, 1, 333, 299, 199},     // 199.8 and 299.8 are cut, not rounded
      {108, 1, 333, 899, 399},     // 399.6 at the maximum, with its feed bonus of 500
      {107, 95, 0, 24130, 24030},  // a level above 90 counts T(90)
      {110, 3, 0, 118, 18},        // a drop level of 0 counts T(1)
  };
  for (const auto& c : cases) {
    fill({{1, c.id, c.level, 0, c.exp}});
    EXPECT_EQ(cards().getUpExp(card(1).get()), c.up) << c.id << " at " << c.level;
    EXPECT_EQ(cards().getSellExp(card(1).get()), c.sell) << c.id << " at " << c.level;
  }
  EXPECT_EQ(cards().getSellExp(nullptr), 0);
}

TEST_F(Growth, FeedingReachesLevelsExactlyAndTellsWaste) {
  // Level 10 needs 100; the dragon at its maximum gives cut(exp x 1.2).
  fill({{1, 101, 10}, {2, 109, 1, 0, 84}, {3, 109, 1, 0, 83}, {4, 108, 1}, {5, 109, 1, 0, 5}, {6, 109, 1, 0, 9}});
  EXPECT_EQ(cards().getUpLevel(), 0);
  EXPECT_FALSE(cards().checkIsWasteExp());
  cards().setEatHandlerCard(card(1));
  // 84 x 1.2 = 100.8 is cut to 100, exactly what level 10 needs, so reaching the threshold already
  // counts as the next level.
  cards().addEatCardList({card(2)});
  EXPECT_EQ(cards().getEatAddExp(), 100);
  EXPECT_EQ(cards().getUpLevel(), 11);
  // The call replaces the selection instead of extending it. 83 x 1.2 = 99.6 is cut to 99, one
  // short; had the earlier 100 stayed, the preview would still be 11.
  cards().addEatCardList({card(3)});
  EXPECT_EQ(cards().getUpLevel(), 10);

  cards().setEatHandlerCard(card(4));  // at its maximum level 1, level 1 needs 10
  // 5 x 1.2 = 6 stays under the 10 that level 1 needs, so nothing is wasted yet.
  cards().addEatCardList({card(5)});
  EXPECT_FALSE(cards().checkIsWasteExp());
  // 9 x 1.2 = 10.8 is cut to 10. That fills the level, and a card at its maximum cannot go
  // further, so this already counts as waste while the level stays 1.
  cards().addEatCardList({card(6)});
  EXPECT_TRUE(cards().checkIsWasteExp());
  EXPECT_EQ(cards().getUpLevel(), 1);
  EXPECT_TRUE(cards().checkIsWasteExpEat());
}

TEST_F(Growth, TheFeedSelectionAnnouncesItsPreview) {
  fill({{1, 101, 10}, {2, 110}, {3, 110}});
  auto& changes = listenOn(cards(), CardPartModen::EAT_LIST_CHANGE);
  cards().addEatCardList({card(2), nullptr, card(3)});
  ASSERT_EQ(changes.size(), 1u);
  auto noTarget = std::any_cast<EatListChange>(changes[0]);
  EXPECT_EQ(noTarget.length, 2) << "what is not a card is skipped";
  EXPECT_EQ(noTarget.exp, 200);
  EXPECT_EQ(noTarget.money, 0);
  // Without a target the hp gain is absent, which differs from the 0 reported when a target gains
  // no level.
  EXPECT_FALSE(noTarget.hp);

  auto target = card(1);
  // The preview subtracts this value: 150 at level 11 less 100 gives the gain of 50. No hp is set
  // on the record, so the whole 500 appears as gain.
  target->setCard_Attack(100);
  cards().setEatHandlerCard(target);
  cards().addEatCardList({card(2)});  // level 11: attack 500 x 10 / 100 + 100, hp 1000 x 10 / 100 + 400
  auto gain = std::any_cast<EatListChange>(changes.back());
  EXPECT_EQ(gain.length, 1);
  EXPECT_EQ(gain.money, 100);
  EXPECT_EQ(gain.hp, 500);
  EXPECT_EQ(gain.attack, 50);
  EXPECT_EQ(cards().getEatUseMoney(), 100);
  EXPECT_EQ(cards().getEatList(), (std::vector<double>{2}));

  // An empty list clears the selection and still raises an event. A plain difference would show an
  // attack gain of 45 here, since the row gives 500 x 9 / 100 + 100 = 145 at level 10; the model
  // must report 0 instead.
  cards().addEatCardList({});
  auto none = std::any_cast<EatListChange>(changes.back());
  EXPECT_EQ(none.hp, 0) << "no level gained";
  EXPECT_EQ(none.attack, 0) << "the card's attack covers equipment and rush";

  const size_t before = changes.size();
  // Passing false clears without an event; the default argument announces the cleared state.
  cards().removeAllEatCard(false);
  EXPECT_EQ(changes.size(), before);
  cards().removeAllEatCard();
  auto cleared = std::any_cast<EatListChange>(changes.back());
  // Both optional gains are dereferenced, so the cleared event has to carry them as values and not
  // leave them empty.
  EXPECT_EQ(cleared.length + cleared.money + cleared.exp + *cleared.hp + *cleared.attack, 0);
}

TEST_F(Growth, SkillFeedingAndThresholds) {
  fill({{1, 103}, {2, 102}, {3, 101}});
  auto& changes = listenOn(cards(), CardPartModen::EAT_SKILLLIST_CHANGE);
  cards().addEatSkillCardId(card(1));
  EXPECT_TRUE(changes.empty()) << "nothing without a skill-feed target";
  cards().setEatHandlerSkillCard(card(3));
  cards().addEatSkillCardId(card(1));     // blue: 50
  // The experience is a running total, so removal subtracts even for a card that was never added:
  // 50 - 30 = 20. The result also shows that the add made before a target was set left nothing
  // behind.
  cards().removeEatSkillCardId(card(2));  // green, never added: 30 off
  auto after = std::any_cast<EatSkillListChange>(changes.back());
  EXPECT_EQ(after.length, 0);
  EXPECT_EQ(after.exp, 20);
  cards().removeEatSkillCardId(card(2));
  EXPECT_EQ(std::any_cast<EatSkillListChange>(changes.back()).exp, 0) << "never below 0";
  EXPECT_EQ(CardPartModen::getSkillUpExp(card(3).get()), 0) << "white cards give no skill experience";
  cards().removeAllEatSkillCard();

  // Blue skill levels begin at 100 x (level - 1).
  struct Case {
    // The pairs sit on both sides of a threshold: 99 is still level 1 and 100 is level 2. The
    // table goes on to 9800 at level 99, yet 90000 gives 61, so the ceiling does not come from the
    // table's end.
    int32_t skillExp, level;
  } cases[] = {{0, 1}, {99, 1}, {100, 2}, {5999, 60}, {6000, 61}, {90000, 61}};
  for (const auto& c : cases) {
    card(1)->Card_SkillExp = c.skillExp;
    EXPECT_EQ(cards().getSkillUpLevel(card(1).get()), c.level) << c.skillExp;
  }
  // Level 3 starts at 100 x 2 = 200 in the blue column. A quality without a column and a level
  // past the last row, 99, both give 0.
  EXPECT_EQ(CardPartModen::getUpSkillNeedExp(5, 3), 200);
  EXPECT_EQ(CardPartModen::getUpSkillNowLevelNeedExp(5, 3), 100);
  EXPECT_EQ(CardPartModen::getUpSkillNeedExp(10, 3), 0) << "no purple column in this table";
  EXPECT_EQ(CardPartModen::getUpSkillNeedExp(5, 100), 0);
}

TEST_F(Growth, MaterialFieldsAndChecks) {
  fill({{1, 101}, {2, 103}});
  // The cell holds id and count alternately: 10101|2|10102|1 means two of 10101 and one of 10102.
  auto evolve = CardPartModen::getMateria(card(1).get(), 0);
  ASSERT_TRUE(evolve);
  EXPECT_EQ(evolve->_type, 0) << "the card list wins over the item list";
  EXPECT_EQ(evolve->_materialId, (std::vector<int32_t>{10101, 10102}));
  EXPECT_EQ(evolve->_materialNum, (std::vector<int32_t>{2, 1}));
  // A malformed list yields an empty record, not null, and an empty requirement counts as met. For
  // card 2 the odd card list does not fall back to its well-formed item list.
  struct Case {
    double guid;
    int32_t type;
  } empty[] = {{1, 1}, {1, 2}, {2, 0}, {1, 5}};  // odd, single entry, odd cards, no such type
  for (const auto& c : empty) {
    auto m = CardPartModen::getMateria(card(c.guid).get(), c.type);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->_materialId.empty()) << c.guid << " type " << c.type;
    EXPECT_TRUE(cards().isEnoughMateriaByCardData(card(c.guid).get(), c.type));
  }
  EXPECT_FALSE(CardPartModen::getMateria(nullptr));
  EXPECT_FALSE(cards().isEnoughMateriaByCardData(card(1).get()));
  // Two cards of 10101 are needed and the lock of 2 takes one out of the count. Neither material
  // id has a row in the card table, so counting must work from the id alone.
  fill({{1, 101}, {7, 10101}, {8, 10101, 1, 2}, {9, 10102}});
  EXPECT_FALSE(cards().isEnoughMateriaByCardData(card(1).get())) << "a campaign member is no material";
  fill({{1, 101}, {7, 10101}, {8, 10101}, {9, 10102}});
  EXPECT_TRUE(cards().isEnoughMateriaByCardData(card(1).get()));

  auto& player = game::PlayerCtrl::getInstance().playerData;
  // The row asks for 500 gold, and having exactly that much is enough.
  player.Player_Gold = 499;
  EXPECT_FALSE(CardPartModen::isEnoughMoneyByCardData(card(1).get()));
  player.Player_Gold = 500;
  EXPECT_TRUE(CardPartModen::isEnoughMoneyByCardData(card(1).get()));
  EXPECT_FALSE(CardPartModen::isEnoughLevelByCardData(card(1).get()));
}

TEST_F(Growth, PreviewRecordsAreNewEachCallAndLeaveTheRowAlone) {
  fill({{1, 101, 40}});
  card(1)->Card_SkillLevel = 7;
  card(1)->Card_BuffSkill = 1019;
  // Type 0 leads to row 102, type 1 to row 103. The skill level 7 survives only where source and
  // target share the active skill, 201 here; the change to 202 below resets it to 1.
  auto evolved = CardPartModen::getUpCardData(card(1).get(), 0);  // 102 shares the active skill
  ASSERT_TRUE(evolved);
  EXPECT_EQ(evolved->getInt32("Card_Level"), 40);
  EXPECT_EQ(evolved->getInt32("Card_SkillLevel"), 7);
  // Row 102 lists 1015|1019|2024. The very last entry, 2024, is not taken because it belongs to
  // another family.
  EXPECT_EQ(evolved->getInt32("Card_BuffSkill"), 1019) << "the last entry of the same family";
  EXPECT_EQ(evolved->getString("Csv_Name"), "绿骑");
  // Values are derived from the target row at the kept level, 1200 x 39 / 100 + 500 = 968, and
  // fractions stay: the spell attack is 265.5.
  EXPECT_DOUBLE_EQ(evolved->getNumber("Card_MaxHP"), 1200 * 39 / 100.0 + 500);
  EXPECT_DOUBLE_EQ(evolved->getNumber("Card_Server_Hp"), evolved->getNumber("Card_MaxHP"));
  EXPECT_DOUBLE_EQ(evolved->getNumber("Card_SpellAttack"), 450 * 39 / 100.0 + 90);

  auto cast = CardPartModen::getUpCardData(card(1).get(), 1);  // 103 has another active skill
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->getInt32("Card_SkillLevel"), 1);
  EXPECT_EQ(cast->getInt32("Card_BuffSkill"), 1013);
  auto again = CardPartModen::getUpCardData(card(1).get(), 1);
  EXPECT_NE(again, cast);
  // Changing one preview must affect neither the earlier one nor the shared table row.
  again->set("Card_Level", int64_t{1});
  EXPECT_EQ(cast->getInt32("Card_Level"), 40);
  EXPECT_FALSE(game::Card::getRecord(103)->has("Card_Level")) << "the table's row shows neither";

  // No entry of the target row matches this skill, so the field is left out instead of being set
  // to 0.
  card(1)->Card_BuffSkill = 9999;
  EXPECT_FALSE(CardPartModen::getUpCardData(card(1).get(), 1)->has("Card_BuffSkill"));
  EXPECT_FALSE(CardPartModen::getUpCardData(card(1).get(), 2)) << "no target row";
  EXPECT_FALSE(CardPartModen::getUpCardData(card(1).get(), 3));
  EXPECT_FALSE(CardPartModen::getUpCardData(nullptr));
}

TEST_F(Growth, CandidateListsByParam) {
  fill({{1, 101}, {2, 102, 1, 1}, {3, 103}, {4, 110}, {5, 107}, {6, 111}, {7, 108}});
  using P = CardPartModen::CardParam;
  // The guid names a card to leave out and lock drops locked cards. The type also excludes, while
  // the flags value selects: type 2 removes card 4, flags 2 keeps just card 3.
  auto param = [](std::optional<double> guid, bool lock, std::optional<int32_t> type = {},
                  std::optional<int32_t> flags = {}) {
    return P{guid, lock, type, flags};
  };
  auto sortedGuids = [](CardPartModen::CardList l) {
    // Sorting by guid keeps the cases independent of the order in which the model returns its
    // cards.
    auto g = guids(l);
    std::sort(g.begin(), g.end());
    return g;
  };
  // With neither a usable guid nor the lock filter, both lists are empty rather than complete. The
  // resolve list is narrower: white card 1 and the high-quality cards 5 and 6 do not appear in it.
  struct Case {
    P param;
    std::vector<double> all, resolve;
  } cases[] = {
      {P{std::nullopt, false, std::nullopt, std::nullopt}, {}, {}},
      {param(-1.0, false), {}, {}},
      {param(1.0, false), {2, 3, 4, 5, 6, 7}, {2, 3}},
      {param(std::nullopt, true), {1, 3, 4, 5, 6, 7}, {3}},
      {param(3.0, true), {1, 4, 5, 6, 7}, {}},
      {param(std::nullopt, true, 2), {1, 3, 5, 6, 7}, {3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sortedGuids(cards().getCardListWithParam(c.param)), c.all);
    EXPECT_EQ(sortedGuids(cards().getResolveCardListWithParam(c.param)), c.resolve);
  }
  EXPECT_EQ(guids(cards().getHeroCardListWithParam(param(std::nullopt, true, std::nullopt, 2))),
            (std::vector<double>{3}));
  auto sell = cards().getCardListWithParam(param(std::nullopt, true));
  // Sorts the given list in place through the pointer; a null list comes back as null.
  CardPartModen::sortSellItem(&sell);
  EXPECT_EQ(sell.front()->Card_Guid, 4) << "monsters before main roles in the sell order";
  EXPECT_EQ(CardPartModen::sortEatItem(nullptr), nullptr);
}

TEST_F(Growth, SkillMemoryAndRushLevels) {
  auto& cap = listenOn(cards(), CardPartModen::SET_CAP_SKILLID);
  auto& buff = listenOn(cards(), CardPartModen::SET_BUFF_SKILLID);
  cards().setSkillData(0, 5, 300);
  // A kind of 0 stores the captain's skill, and 7 goes to the buff fields. One event on each
  // listener shows that neither call raises the other's event.
  cards().setSkillData(7, 6, 400);
  EXPECT_EQ(cards().lastCaptainGuid, 5);
  EXPECT_EQ(cards().lastCaptainSkillId, 300);
  EXPECT_EQ(cards().lastBuffGuid, 6);
  EXPECT_EQ(cards().lastBuffSkillId, 400);
  ASSERT_EQ(cap.size(), 1u);
  ASSERT_EQ(buff.size(), 1u);
  EXPECT_EQ(std::any_cast<int32_t>(buff[0]), 400);
  // An actor without a stored level reads as 0.
  EXPECT_EQ(cards().actorIdRushLevel(10001), 0);
  cards().setActorRushLevel(10001, 3);
  EXPECT_EQ(cards().actorIdRushLevel(10001), 3);
}

}  // namespace
}  // namespace cardstest
