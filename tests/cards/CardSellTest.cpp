/*
 * Checks which cards can be sold or resolved, what they bring, and which requests reach the
 * server. The requests go over a real connection to a scripted server, so tests can compare
 * message bodies and also show that nothing was sent. A sale may stop at a confirmation dialog,
 * which is answered by pressing its buttons. Two short tests at the end need no server and cover
 * the skill level cap and the skill lookups.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardInfoView.h"
#include "cards/CardSellCtrl.h"
#include "cards/CardsHooks.h"
#include "cards/ProtocalCardInfo.h"
#include "peer/GamePeer.h"
#include "platform/controls/Button.h"
#include "session/net/Connection.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace cardstest {
namespace {

using game::Alert;
using game::CardSellCtrl;
using peer::pumpUntil;

// The client connected to the scripted game server, with cards of every kind of the fixture table.
class CardSell : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    // A failed connection is fatal here, so the test body does not run.
    ASSERT_TRUE(connectTo(server));
  }
  // The alert is shared, so one left open by a test is closed before the next begins.
  void TearDown() override {
    Alert::close();
    CardsFixture::TearDown();
  }
  // How many bodies of the id have arrived once a lock request sent after them has.
  size_t arrived(int32_t id) {
    // Sends a lock request as a marker behind everything sent so far. Messages keep their order on
    // the connection, so once the marker is in, earlier ones are too, and a count of 0 really
    // means nothing was sent. Tests must send no lock requests of their own, or the wait could end
    // early.
    game::ProtocalCardInfo::getInstance().changeLockState(0, 0);
    const size_t locks = ++lockMarks;
    EXPECT_TRUE(pumpUntil([&] { return server.count(202) >= locks; }));
    return server.count(id);
  }
  CardSellCtrl::CardList list(std::initializer_list<double> guids) {
    CardSellCtrl::CardList out;
    for (double g : guids) out.push_back(card(g));
    return out;
  }
  // Fires the button's event. A missing button fails the check and ends just this helper, not the
  // calling test.
  static void press(const std::shared_ptr<platform::Button>& b) {
    ASSERT_TRUE(b);
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }

  peer::GamePeer server;
  size_t lockMarks = 0;
};

// Guids are the fixture rows' ids; lock bits keep a card out of both lists, type and quality out of resolving.
TEST_F(CardSell, ListsFollowLockBitsTypeAndQuality) {
  fill({{101, 101},
        {102, 102},
        {103, 103},
        {104, 104},
        {105, 105},
        {106, 106},
        {107, 107},
        {108, 108},
        {109, 109},
        {110, 110},
        {111, 111},
        {1031, 103, 1, 1},
        {1032, 103, 1, 2},
        {1033, 103, 1, 128}});
  auto has = [](const CardSellCtrl::CardList& l, double g) {
    return std::any_of(l.begin(), l.end(), [g](const auto& c) { return c->Card_Guid == g; });
  };
  const auto sell = CardSellCtrl::getInstance().getSellCard();
  const auto resolve = CardSellCtrl::getInstance().gettResolveCard();
  struct Case {
    double guid;
    bool sold, resolved;
    const char* why;
  };
  // The last three rows are copies of card 103 that differ from it in their lock bits 1, 2 and
  // 128. Each bit alone keeps the card out of both lists.
  const Case cases[] = {
      {101, true, false, "white main role"},
      {102, true, true, "green main role"},
      {103, true, true, "blue monster drop"},
      {104, true, true, "sixth blue step, monster drop"},
      {105, true, false, "monster"},
      {106, true, true, "purple main role"},
      {107, true, false, "orange main role (16)"},
      {111, true, false, "orange main role (15)"},
      {108, true, false, "experience book"},
      {109, true, false, "dragon"},
      {110, true, false, "white monster"},
      {1031, false, false, "protected"},
      {1032, false, false, "in the campaign formation"},
      {1033, false, false, "in a player-versus-player team"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(has(sell, c.guid), c.sold) << c.why;
    EXPECT_EQ(has(resolve, c.guid), c.resolved) << c.why;
  }
}

TEST_F(CardSell, PricesYieldsAndHighQuality) {
  fill({{1, 101, 40, 0, 35}, {2, 107, 95, 0, 7}, {3, 102, 12, 0, 3}, {4, 108}, {5, 103}});
  for (double g : {1.0, 2.0, 3.0}) {
    const auto& c = *card(g);
    const int32_t exp = cards().getSellExp(&c);
    // The price is 0.8 of the experience, cut to a whole number: 99 would give 79.2 and so 79.
    EXPECT_EQ(CardSellCtrl::getCardSellSellGold(c), static_cast<int32_t>(exp * 0.8)) << "guid " << g;
  }
  // A null entry adds nothing to the sum.
  EXPECT_EQ(CardSellCtrl::calmulateCodin({card(1), nullptr, card(3)}),
            CardSellCtrl::getCardSellSellGold(*card(1)) + CardSellCtrl::getCardSellSellGold(*card(3)));
  // Quality numbers are not a rising scale: 17 and 18 yield the same as 5 and 9, not more than 15
  // and 16.
  const std::pair<int32_t, const char*> yields[] = {
      {3, "随机优秀卷轴"},  {4, "随机优秀卷轴"},  {5, "随机精良卷轴"},  {9, "随机精良卷轴"},  {17, "随机精良卷轴"},
      {18, "随机精良卷轴"}, {10, "史诗徽章 X80"}, {14, "史诗徽章 X80"}, {15, "随机传说卷轴"}, {16, "随机传说卷轴"}};
  for (auto [q, text] : yields) EXPECT_EQ(CardSellCtrl::resolveYield(q), text) << q;
  EXPECT_FALSE(CardSellCtrl::isHighQuality(*card(1))) << "white";
  EXPECT_FALSE(CardSellCtrl::isHighQuality(*card(3))) << "green";
  EXPECT_TRUE(CardSellCtrl::isHighQuality(*card(4))) << "an experience book, white as it is";
  EXPECT_TRUE(CardSellCtrl::isHighQuality(*card(5))) << "blue";
  EXPECT_TRUE(CardSellCtrl::isHighQuality(*card(2))) << "orange";
}

// White and green cards sell at once; a green 4 or better asks first, and only OK sends. Equipped cards are
// refused with their dialog and nothing goes out.
TEST_F(CardSell, SaleConfirmationAndEquipmentRefusals) {
  fill({{1, 101}, {2, 102}, {3, 103}, {4, 106}});
  auto& sellCtrl = CardSellCtrl::getInstance();
  // The null entry is skipped, so the body carries the count 2, followed by each guid with a 0
  // behind it.
  sellCtrl.sellCard({card(1), nullptr, card(2)});
  EXPECT_EQ(arrived(203), 1u);
  EXPECT_EQ(server.received(203)[0].body, Body().i32(2).i32(1).i32(0).i32(2).i32(0).bytes());

  // One blue card is enough to hold back the whole batch, the white card 1 included.
  sellCtrl.sellCard(list({1, 3}));
  ASSERT_TRUE(Alert::isOpen());
  EXPECT_EQ(Alert::message()->text(), game::lan(213));
  EXPECT_EQ(arrived(203), 1u) << "nothing before the answer";
  press(Alert::cancelButton());
  EXPECT_EQ(arrived(203), 1u) << "cancelled";
  sellCtrl.sellCard(list({1, 3}));
  press(Alert::okButton());
  EXPECT_EQ(arrived(203), 2u);

  game::CardsHooks::instance().checkCardHasEquip = [](double g) { return g == 4; };
  // Card 4 counts as equipped, and it blocks card 3 as well: the batch is refused as a whole.
  sellCtrl.resolveCard(list({3, 4}));
  ASSERT_TRUE(Alert::isOpen());
  EXPECT_EQ(Alert::message()->text(), game::lan(968));
  EXPECT_EQ(arrived(215), 0u);
  Alert::close();
  // When selling, the purple card raises the confirmation first. The equipment check comes after
  // OK and stops the request.
  sellCtrl.sellCard(list({1, 4}));
  press(Alert::okButton());
  EXPECT_EQ(arrived(203), 2u) << "the sender refuses the equipped card";
  sellCtrl.resolveCard(list({3}));
  EXPECT_EQ(arrived(215), 1u) << "resolving asks for no confirmation, blue as the card is";
  // An empty list and one with just a null send nothing at all.
  sellCtrl.sellCard({});
  sellCtrl.resolveCard({nullptr});
  EXPECT_EQ(arrived(203), 2u);
  EXPECT_EQ(arrived(215), 1u);
}

TEST(CardInfoSkillCap, LevelsRoundUpToTheirTen) {
  // A level on a ten keeps that ten, so 10 gives 10 and 11 gives 20. Level 0 is raised to the
  // lowest cap, 10.
  const std::pair<int32_t, int32_t> caps[] = {{0, 10}, {1, 10}, {10, 10}, {11, 20}, {20, 20}, {21, 30}};
  for (auto [level, cap] : caps) EXPECT_EQ(game::CardInfoView::skillCap(level), cap) << level;
}

}  // namespace
}  // namespace cardstest

namespace cardstest {
namespace {

// The skill-name lookup reads the skill row that skillInfoById gives; a missing row reads empty or 0.
TEST_F(CardsFixture, SkillLookupsReadTheRowsOfTheirHooks) {
  auto& ui = game::UiKitHooks::instance();
  EXPECT_EQ(ui.getSkillNameById(201), "斩");
  EXPECT_EQ(ui.getSkillNameById(999), "");
  EXPECT_EQ(ui.getBuffInfoIdBySkillId(999), 0);
  // Replaces the hook with one that ignores the id and returns row 202, which has no buff column.
  // The lookup then reads 0.
  ui.buffSkillInfoBySkillId = [](int32_t) { return game::CsvManager::Instance().skillCsv().getRecord(202); };
  EXPECT_EQ(ui.getBuffInfoIdBySkillId(7), 0) << "a row without the column";
}

}  // namespace
}  // namespace cardstest
