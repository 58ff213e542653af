/*
 * Checks the formation model and the controllers that open team selection, on cards held in
 * memory. Formations are stored as ordered lists of entries, each with a position; the order
 * decides the leader and the position decides the cell. The selection is a separate working copy,
 * a captain and members, filled from a stored formation and then edited pick by pick. Listeners on
 * the model count the events, since which calls raise one is part of what is checked.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardTeamCtrl.h"
#include "cards/TeamSelectCtrl.h"
#include "session/records/PlayerCtrl.h"

namespace cardstest {
namespace {

using game::CardLayoutModel;
using TeamList = CardLayoutModel::TeamList;

class Layout : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    fill({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}, {7, 107}, {8, 108}, {9, 109}, {10, 110}});
  }
  // The friend's card is made apart from the player's own cards, so card(guid) is not used to find
  // it; isFriend is what sets it apart.
  std::shared_ptr<game::Card> friendCard(int32_t guid) {
    auto c = std::make_shared<game::Card>();
    c->Card_Guid = guid;
    c->pCsv = game::Card::getRecord(107);
    c->isFriend = true;
    return c;
  }
  // Formation 0 of the guids at the positions, in that order.
  void place(std::vector<std::pair<double, int32_t>> entries, std::shared_ptr<game::Card> lent = nullptr,
             int32_t lentPos = 0) {
    // The order of the entries is kept and the lent card comes last, because the lookups go by
    // list order and not by position.
    TeamList list;
    for (auto [guid, pos] : entries) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = pos;
      t->card = card(guid);
      list.push_back(t);
    }
    if (lent) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = lentPos;
      t->card = lent;
      list.push_back(t);
    }
    layout().setCardTeamList(0, list);
  }
  std::vector<double> teamGuids(int32_t type) {
    std::vector<double> out;
    for (const auto& t : layout().getCardTeamList(type)) out.push_back(t->guid());
    return out;
  }
  std::vector<double> members() {
    std::vector<double> out;
    for (const auto& c : layout().selectCardTeamList()) out.push_back(c->Card_Guid);
    return out;
  }
};

TEST_F(Layout, TheFriendTakesTheFirstFreePosition) {
  // The free position is the lowest gap: 2 when 0, 1 and 3 are taken. A friend already at 3 does
  // not block 3, and a full grid, 0 to 8, gives 9, one past the last cell.
  struct Case {
    std::vector<std::pair<double, int32_t>> own;
    bool lent;
    int32_t expected;
  } cases[] = {
      {{{1, 0}, {2, 1}, {3, 3}}, false, 2},
      {{{1, 0}, {2, 1}, {3, 2}}, true, 3},
      {{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}}, false, 9},
  };
  for (const auto& c : cases) {
    place(c.own, c.lent ? friendCard(50) : nullptr, 3);
    EXPECT_EQ(layout().getFriendMemberPos(), c.expected);
    // Asking for the position has a side effect: it removes the friend's entry, so the count is
    // back to the own cards.
    EXPECT_EQ(layout().getCardTeamListNum(0), static_cast<int32_t>(c.own.size())) << "the friend's entry is gone";
  }

  place({{1, 0}, {2, 2}});
  auto& updates = listenOn(layout(), CardLayoutModel::FORMATION_UPDATE);
  layout().addFriendMember(nullptr);
  EXPECT_TRUE(updates.empty());
  layout().addFriendMember(friendCard(50));
  // A second friend replaces the first: 50 leaves position 1 and 51 takes it.
  layout().addFriendMember(friendCard(51));
  EXPECT_EQ(teamGuids(0), (std::vector<double>{1, 2, 51}));
  EXPECT_EQ(layout().getTeamCardByPos(0, 1)->guid(), 51);
  EXPECT_EQ(updates.size(), 2u);
  auto last = std::any_cast<CardLayoutModel::FormationUpdate>(updates.back());
  EXPECT_EQ(last.type, 0);
  EXPECT_EQ(last.list.size(), 3u);
  EXPECT_EQ(layout().getFriendGuidByType(0), 51);
  layout().setCardTeamList(1, {std::make_shared<game::CardTeam>(game::CardTeam{1, 0, friendCard(52)})});
  EXPECT_EQ(layout().getFriendGuidByType(1), 0) << "only formation 0 has a friend";
  layout().removeFriend();
  EXPECT_EQ(teamGuids(0), (std::vector<double>{1, 2}));
  EXPECT_EQ(updates.size(), 3u) << "removal raises nothing; the formation 1 store did";
}

TEST_F(Layout, LookupsOfUnsentTypesAnswerEmpty) {
  EXPECT_TRUE(layout().getCardTeamList(4).empty());
  EXPECT_EQ(layout().getLeadCardTeamByType(4), nullptr);
  EXPECT_EQ(layout().getLeadGuidByType(4), 0);
  EXPECT_EQ(layout().getCardTeamPos(4, 101), -1);
  fill({{1, 101}, {2, 101}, {3, 103}});
  // Cards 1 and 2 share the id 101. The entry listed first wins, at position 5, though the other
  // stands at 0; the leader is likewise the first entry, 3.
  place({{3, 4}, {1, 5}, {2, 0}});
  EXPECT_EQ(layout().getCardTeamPos(0, 101), 5) << "the first entry of that id";
  EXPECT_EQ(layout().getLeadGuidByType(), 3);
  EXPECT_TRUE(game::CardLayoutCtrl::getInstance().isrecess);
}

TEST_F(Layout, TeamSelectionChanges) {
  place({{1, 0}, {2, 1}, {3, 2}}, friendCard(50), 3);
  layout().initSelectCardTeam(0);
  EXPECT_EQ(layout().getCaptainCard(), card(1));
  EXPECT_EQ(members(), (std::vector<double>{2, 3}));
  place({}, friendCard(50), 0);
  // place puts a lent card last, so the list is rebuilt by hand to have the friend in front, where
  // a captain is normally taken from.
  layout().setCardTeamList(
      0, {layout().getCardTeamList(0).front(), std::make_shared<game::CardTeam>(game::CardTeam{0, 1, card(4)})});
  layout().initSelectCardTeam(0);
  EXPECT_EQ(layout().getCaptainCard(), card(4)) << "the friend's card never takes part";
  layout().initSelectCardTeam(2);
  EXPECT_EQ(layout().getCaptainCard(), nullptr);
  EXPECT_TRUE(members().empty());

  auto& changes = listenOn(layout(), CardLayoutModel::SELECT_TEAM_LIST_CHANGE);
  // With nobody selected, the first pick becomes captain and the later ones become members in the
  // order picked.
  layout().selectCard(card(1));
  layout().selectCard(card(2));
  layout().selectCard(card(3));
  layout().selectCard(card(4));
  layout().selectCard(card(2));
  EXPECT_EQ(changes.size(), 4u) << "a card already picked changes nothing";
  EXPECT_EQ(layout().getCaptainCard(), card(1));
  EXPECT_EQ(members(), (std::vector<double>{2, 3, 4}));

  layout().selectCaptain(card(3));
  EXPECT_EQ(layout().getCaptainCard(), card(3));
  EXPECT_EQ(members(), (std::vector<double>{2, 1, 4})) << "the old captain takes the member's place";
  layout().selectCaptain(card(5));
  EXPECT_EQ(members(), (std::vector<double>{2, 1, 4})) << "an outsider as captain: the old captain leaves";
  EXPECT_FALSE(layout().isSelectCard(card(3)));

  // When the captain leaves, the first member, 2, moves up and the others keep their order.
  layout().unSelectCard(card(5));
  EXPECT_EQ(layout().getCaptainCard(), card(2));
  EXPECT_EQ(members(), (std::vector<double>{1, 4}));
  const size_t before = changes.size();
  layout().unSelectCard(card(9));
  EXPECT_EQ(changes.size(), before + 1) << "raised even for a card outside the team";
  layout().unSelectCard(card(1));
  layout().unSelectCard(card(4));
  layout().unSelectCard(card(2));
  EXPECT_EQ(layout().getCaptainCard(), nullptr);
}

TEST_F(Layout, LeadershipLeavesOutTheFriendAndMarksOverTheLimit) {
  // Rows 101, 102 and 103 carry leadership 10, 12 and 8; the friend's row 107 carries 8.
  place({{1, 0}, {2, 1}, {3, 2}}, friendCard(50), 3);
  // 10 + 12 + 8 = 30; with the friend's 8 it would be 38.
  EXPECT_EQ(layout().getCurLeaderShip(0), 30);
  auto& player = game::PlayerCtrl::getInstance().playerData;
  player.Player_Leadership = 25;
  player.Player_LeadershipAdd = 5;
  EXPECT_EQ(layout().getLeaderShipLimit(), 30);
  // Reaching the limit exactly is allowed; the red mark needs 30 against 29.
  EXPECT_EQ(layout().getLeadershipByFormationType(0), "30/30");
  player.Player_LeadershipAdd = 4;
  EXPECT_EQ(layout().getLeadershipByFormationType(0), "<font color='#ff0000'>30<font color='#eeeeed'>/29");
}

TEST_F(Layout, TeamCandidatesFollowTheEditedType) {
  EXPECT_EQ(game::CardTeamCtrl::getInstance().getMemberSelectViewType(), 0);
  EXPECT_EQ(layout().teamAllList().size(), 8u) << "formation 0 lists no books or dragons";
  game::CardTeamCtrl::getInstance().openViewFrom(5, "fromMainCardOpen");
  EXPECT_EQ(game::CardTeamCtrl::getInstance().getMemberSelectViewType(), 5);
  const auto& opened = game::TeamSelectCtrl::getInstance().openData();
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so the test stops
  // here before the value is read.
  ASSERT_TRUE(std::any_cast<std::string>(&opened));
  EXPECT_EQ(std::any_cast<std::string>(opened), "fromMainCardOpen") << "the origin reaches the screen";
  EXPECT_EQ(guids(layout().teamAllList()), (std::vector<double>{7}));
}

}  // namespace
}  // namespace cardstest
