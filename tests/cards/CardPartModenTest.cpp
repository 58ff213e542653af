/*
 * Feeds server messages to the card collection and checks its lists, lookups, counts and
 * announcements. A full list fills and sorts the collection, and later messages destroy, add or
 * update single cards, which listeners on the shared dispatcher observe. Formation queries also
 * change a sort setting that lives outside the collection, so the order of calls matters there.
 * The last test uses a registry of its own to show when the model object is made.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CardsFixture.h"
#include "cards/CardSort.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "uikit/UiKitHooks.h"

namespace cardstest {
namespace {

using game::CardPartModen;
using game::Int64;

class Collection : public CardsFixture {
 protected:
  // The entity update of one card by its uid (low half = guid, high half 1).
  void update(int32_t guid, const Bytes& block, uint32_t high = 1) {
    // The high half defaults to 1 because the fixture's cards carry it. Another value addresses no
    // card, even when the guid matches.
    dispatch(188, Body().u32(1).u32(static_cast<uint32_t>(guid)).u32(high).raw(block).bytes());
  }
};

TEST_F(Collection, AFullListIsSortedAnnouncedAndIndexedByGuid) {
  auto& lists = listen(CardPartModen::UPDATE_CARD_LIST);
  EXPECT_FALSE(cards().cardList());
  EXPECT_EQ(cards().getCardNum(), 0);
  EXPECT_FALSE(cards().getCardListByTabIndex(0));
  fill({{1, 101}, {2, 106, 5}, {3, 103, 1, 2}, {4, 108}});
  ASSERT_EQ(lists.size(), 1u);
  // The announcement carries the collection's own list pointer, not a copy.
  auto list = std::any_cast<CardPartModen::CardListPtr>(lists[0]);
  EXPECT_EQ(list, cards().cardList());
  EXPECT_EQ(guids(*list), (std::vector<double>{3, 2, 1, 4})) << "campaign member, then main roles by quality, the book";
  EXPECT_EQ(cards().cardDic()->size(), 4u);
  EXPECT_EQ(cards().getCardListByTabIndex(0), cards().cardList());
  EXPECT_EQ(guids(*cards().getCardListByTabIndex(4)), (std::vector<double>{4})) << "tab 4 lists the monsters";
  EXPECT_EQ(guids(*cards().getCardListByTabIndex(2)), (std::vector<double>{3}));
  EXPECT_FALSE(cards().gethascardlist()) << "a full list leaves the owned ids alone";

  // Names cards 1 and 4 and an unknown 77. The unknown one is passed over, and the two removals
  // share one announcement.
  dispatch(208, Body().i32(1).i32(0).i32(4).i32(0).i32(77).i32(0).bytes());
  ASSERT_EQ(lists.size(), 2u) << "one announcement per destroy message";
  EXPECT_EQ(guids(*cards().cardList()), (std::vector<double>{3, 2}));
  EXPECT_EQ(cards().getCardByGuid(1), nullptr);
  EXPECT_EQ(cards().cardDic()->count(1), 1u) << "the dictionary keeps destroyed cards until the next full list";

  // This message adds to the list: cards 3 and 2 are left, and two more make 4. The owned ids hold
  // just what it brought, one entry per card, so 102 appears twice while ids 103 and 106 are
  // absent.
  dispatch(206, cardListBody({{5, 102}, {6, 102}}));
  EXPECT_EQ(cards().getCardNum(), 4);
  EXPECT_EQ(*cards().gethascardlist(), (std::vector<int32_t>{102, 102}));
  EXPECT_TRUE(cards().hasCard(102));
  EXPECT_FALSE(cards().hasCard(101));
  // Message 217 with 0 empties the owned ids.
  dispatch(217, Body().i32(0).bytes());
  EXPECT_TRUE(cards().gethascardlist()->empty());
}

TEST_F(Collection, UpdatesKeepTheOrderOnAProtectChangeAndCompleteTheMarkers) {
  fill({{1, 101, 10}, {2, 102, 10}});
  auto& singles = listen(CardPartModen::UPDATE_SINGLE_CARD);
  // One recorder listens to both events, so it shows their order as well as their number.
  std::vector<std::string> order;
  for (const char* type : {CardPartModen::UPDATE_CARD_LIST, CardPartModen::UPDATE_SINGLE_CARD})
    game::GameDispatcher::getInstance().addEventListener(type,
                                                         [&order](platform::Event& e) { order.push_back(e.type()); });

  update(1, Block(33).i32(Attr::Card_Level, 11).bytes(), 2);  // high half differs
  // No card has guid 9. Like the update above, this one is dropped without an announcement.
  update(9, Block(33).i32(Attr::Card_Level, 11).bytes());
  EXPECT_TRUE(singles.empty());
  EXPECT_EQ(card(1)->Card_Level, 10);

  update(1, Block(33).u32(Attr::Card_Lock, 1).bytes());
  EXPECT_EQ(order, (std::vector<std::string>{"update_single_card"})) << "a protect change keeps the list's order";
  order.clear();
  // The lock value goes from 1 to 3, which adds the campaign bit 2. That bit affects sorting, so
  // the list is announced first and the single card after it.
  update(1, Block(33).u32(Attr::Card_Lock, 3).bytes());
  EXPECT_EQ(order, (std::vector<std::string>{"update_card_list", "update_single_card"}));
  EXPECT_EQ(cards().cardList()->front()->Card_Guid, 1) << "the campaign member sorts first";
  EXPECT_EQ(std::any_cast<CardPartModen::CardPtr>(singles.back()), card(1));

  // Two markers now wait for an update to level 10.
  cards().cardChange = true;
  cards().cardChangeId = 102;
  cards().cardChangeLevel = 10;
  cards().cardConfirm = true;
  cards().confirmCardID = 102;
  cards().confirmCardLevel = 10;
  // Changes the table id to 103 but brings level 12, so neither marker completes.
  update(2, Block(33).u32(Attr::Card_Id, 103).i32(Attr::Card_Level, 12).bytes());
  EXPECT_TRUE(cards().cardChange) << "another level leaves the marker pending";
  EXPECT_TRUE(cards().cardConfirm);
  // Level 10 completes both markers, although the card's table id is 103 by now and the markers
  // name 102.
  update(2, Block(33).i32(Attr::Card_Level, 10).bytes());
  EXPECT_FALSE(cards().cardChange);
  EXPECT_TRUE(cards().changeBool);
  EXPECT_FALSE(cards().cardConfirm);
  EXPECT_EQ(card(2)->pCsv->getInt32("Csv_Quality"), 5) << "the row follows the new table id";
}

TEST_F(Collection, TheThreeCopyCountsDiffer) {
  struct Case {
    uint32_t lock;
    bool equipped;
    // The expected answers of the three counts: free for getCardNumById, material for
    // hasEvolueCardById, owned for hasCardById. A copy in the white arena still serves as material
    // but is not free, and one that is merely protected fails all three.
    bool free, material, owned;
  } cases[] = {
      {4, false, false, true, true},     // white-arena member
      {3, false, false, false, true},    // protected campaign member
      {0, true, false, false, true},     // wears equipment
      {1, false, false, false, false},   // protected only
      {128, false, false, false, true},  // in a player-versus-player team
      {0, false, true, true, true},
  };
  for (const auto& c : cases) {
    fill({{1, 101, 1, c.lock}});
    // Equipment is put on the card directly. The fill above makes a new card in each pass, so it
    // does not carry over.
    if (c.equipped) card(1)->Card_Equipment_Array->push_back(std::make_shared<game::EquipmentInfo>(30101));
    EXPECT_EQ(cards().getCardNumById(101, 0), c.free ? 1 : 0) << c.lock;
    EXPECT_EQ(cards().hasEvolueCardById(101, 1, 0), c.material) << c.lock;
    EXPECT_EQ(cards().hasCardById(101, 1), c.owned) << c.lock;
  }
  // The last argument names a card to leave out, and 0 leaves out none. Leaving one of two copies
  // out gives a count of 1, and a demand for two copies then fails.
  fill({{1, 101}, {2, 101}});
  EXPECT_EQ(cards().getCardNumById(101, 2), 1) << "the given card is not its own copy";
  EXPECT_FALSE(cards().hasEvolueCardById(101, 2, 1));
  auto& ui = game::UiKitHooks::instance();
  EXPECT_EQ(ui.getCardNumById(101, 0), 2) << "the UI kit's lookups read the collection";
  EXPECT_TRUE(ui.hasCardById(101, 2));
}

TEST_F(Collection, LookupsCountsAndTables) {
  fill({{1, 101, 1, 2, 0, 7}, {2, 102, 1, 0, 0, 7}, {3, 103, 1, 0, 0, 8}});
  // The count comes back as finished text: two cards share skill 7, and a skill nobody has gives
  // an empty string and not "(x0)".
  EXPECT_EQ(cards().getSameSkillNumBySkillId(7), "(x2)");
  EXPECT_EQ(cards().getSameSkillNumBySkillId(7, true), "(x1)");
  EXPECT_EQ(cards().getSameSkillNumBySkillId(9), "");
  EXPECT_EQ(cards().getCardById(102)->Card_Guid, 2);
  EXPECT_EQ(cards().getCardByUid(Int64{3, 1})->Card_Guid, 3);
  // The same guid with high half 0 finds nothing, because both halves must match.
  EXPECT_EQ(cards().getCardByUid(Int64{3, 0}), nullptr);
  EXPECT_EQ(CardPartModen::getCardNameById(101), "白骑");
  EXPECT_EQ(CardPartModen::getCardNameById(999), "") << "a missing row answers empty";
  // Card 3 has quality 5 and is included, so the upper bound counts.
  EXPECT_EQ(guids(cards().getCardByQuality(3, 5)), (std::vector<double>{2, 3}));
  EXPECT_EQ(guids(cards().getSkillSystemNeedCardList()), (std::vector<double>{3}));

  auto& player = game::PlayerCtrl::getInstance().playerData;
  player.Player_Level = 5;
  player.Player_BagSize = 10;
  EXPECT_EQ(cards().getCardMaxSize(), 70);

  EXPECT_EQ(CardPartModen::transformHeroListQuality(17), 6);
  EXPECT_EQ(CardPartModen::transformHeroListQuality(18), 7);
  EXPECT_EQ(CardPartModen::getCareerBg(9), "avatar.lanJin_career");
  auto big = CardPartModen::getAvatarParam(game::Card::getRecord(107));
  ASSERT_TRUE(big);
  EXPECT_EQ(big->cardBg, "card.BGsec_chengjin");
  EXPECT_EQ(CardPartModen::getHeadAvatarParam(game::Card::getRecord(107))->cardBg, "avatar.chengJin");
  // One sample for each colour group, and 19 for a quality outside them, which gives group 0. In
  // these samples, groups 2 to 4 are gold, and 1 and 5 are not.
  struct Case {
    int q, group;
    bool gold;
  } groups[] = {{2, 1, false}, {4, 2, true}, {17, 3, true}, {13, 4, true}, {15, 5, false}, {19, 0, false}};
  for (const auto& g : groups) {
    EXPECT_EQ(CardPartModen::isSameColor(g.q), g.group) << g.q;
    EXPECT_EQ(CardPartModen::isGoldCard(g.q), g.gold) << g.q;
  }
  EXPECT_EQ(CardPartModen::getGiftShopParam(6), std::optional<std::string>("avatar.hong"));
  EXPECT_FALSE(CardPartModen::getGiftShopParam(7));
  EXPECT_FALSE(CardPartModen::getCareerName(1).empty());
  EXPECT_EQ(CardPartModen::getCareerName(12), "");
}

TEST_F(Collection, FormationCandidatesSetTheSharedSortFlag) {
  fill({{1, 101}, {2, 108}, {3, 109}, {4, 110, 1, 4}, {5, 102}});
  // Cards 1 to 4 are taken and the green card 5 is left out. The call also switches the shared
  // sort setting to the white arena.
  auto white = cards().getCardListByFormation(1);
  EXPECT_EQ(white.size(), 4u) << "a colour arena lists books and dragons of its colour too";
  EXPECT_EQ(white.front()->Card_Guid, 4) << "white-arena members first";
  EXPECT_EQ(game::CardSort::cardLockFlags(), "CardLockFlags_WhiteCard");
  // Sorting the collection again now uses the setting left by the query, which puts card 4 first.
  cards().dispatchUpdateList();
  EXPECT_EQ(cards().cardList()->front()->Card_Guid, 4) << "the setting stays for the collection";

  EXPECT_EQ(guids(cards().getCardListByFormation(0)).size(), 3u) << "no books or dragons in formation 0";
  EXPECT_EQ(game::CardSort::cardLockFlags(), "CardLockFlags_Barrier");
  // No card fits formation 3, so the list is empty, one message is logged, and the setting of the
  // previous call stays.
  EXPECT_TRUE(cards().getCardListByFormation(3).empty());
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], (std::pair<std::string, int32_t>{"你的蓝色卡牌为空。", 1}));
  EXPECT_EQ(game::CardSort::cardLockFlags(), "CardLockFlags_Barrier") << "an empty result leaves the setting";
}

TEST_F(Collection, TheRegistryAnswersWithTheProvidedModelForTheRun) {
  // A registry of its own keeps the shared one untouched and starts with nothing provided.
  game::ModenManager fresh;
  EXPECT_THROW(fresh.initCardPartModel(), std::logic_error) << "nothing provided yet";
  int made = 0;
  fresh.provide<CardPartModen>([&made] {
    ++made;
    return std::make_unique<CardPartModen>();
  });
  auto* first = &fresh.initCardPartModel();
  // A factory provided after the object was made does not replace it: the next call returns the
  // first object.
  fresh.provide<CardPartModen>([] { return std::make_unique<CardPartModen>(); });
  EXPECT_EQ(&fresh.initCardPartModel(), first) << "one object a run";
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace cardstest
