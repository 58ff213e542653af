// The help-battle choice against the scripted game server: a choice granted joins the formation and starts the
// fight (394, then 141), a refusal's OK and Cancel, "布阵" with its battle-start mode and way back, silent
// clears whose answers are dropped, and answers matched to their own requests.
#include <gtest/gtest.h>

#include "FriendFixture.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsHooks.h"
#include "session/net/Connection.h"
#include "session/net/ConnectionEvent.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/HelpBattleFctrl.h"
#include "uikit/alert/Alert.h"

namespace friendtest {
namespace {

using game::HelpBattleFctrl;

class HelpBattle : public FriendFixture {
 protected:
  void SetUp() override {
    FriendFixture::SetUp();
    barrier().setSelectBarrier(stage(10001));
    dispatch(389, records({{.actor = 1, .card = 103}}));
    dispatch(395, records({{.actor = 8, .card = 102}}, assistRecord));
  }
  void TearDown() override {
    game::Alert::close();
    FriendFixture::TearDown();
  }
  // The next 310 the server sends, with its result.
  void answer(int32_t result) {
    dispatch(310, Body().i8(result).bytes());
    advance(50);
  }
  static game::FriendInfoPtr offered(int32_t actor) {
    for (const auto& f : model().helpList())
      if (f->Common_ActorId == actor) return f;
    return nullptr;
  }
  game::CardLayoutModel::TeamPtr friendInFormation() {
    for (const auto& t : layout().getCardTeamList(0))
      if (t->card && t->card->isFriend) return t;
    return nullptr;
  }
};

TEST_F(HelpBattle, AGrantedChoiceJoinsTheFormationAndStartsTheFight) {
  auto f = offered(1);
  ASSERT_TRUE(f);
  HelpBattleFctrl::getInstance().postIdAndAttack(f);
  waitFor(306);
  EXPECT_EQ(server.received(306)[0].body, Body().i32(1).i32(0).bytes());
  EXPECT_EQ(model().helpFriend(), f);
  ASSERT_TRUE(model().getSelectHelpInfo());
  EXPECT_EQ(model().getSelectHelpInfo()->pos, 0);
  answer(1);
  auto team = friendInFormation();
  ASSERT_TRUE(team);
  EXPECT_EQ(team->card, f->Common_Card);
  waitFor(141);
  EXPECT_EQ(server.received(394)[0].body, Body().i32(1).i8(0).bytes());
  auto order = server.received();
  auto at = [&](int32_t id) {
    return std::find_if(order.begin(), order.end(), [id](const auto& r) { return r.id == id; }) - order.begin();
  };
  EXPECT_LT(at(394), at(141)) << "the claim goes before the battle request";
  EXPECT_FALSE(game::Alert::isOpen());
}

// OK marks the refused friend used and forgets it, so "跳过" claims nobody; Cancel takes the card out, forgets
// the selection and opens the formation in its ordinary mode.
TEST_F(HelpBattle, ARefusalsOkMarksTheFriendUsedAndCancelOpensTheFormation) {
  auto& ctrl = HelpBattleFctrl::getInstance();
  ctrl.postIdAndAttack(offered(1));
  answer(0);
  ASSERT_EQ(dialog(), "添加助战好友失败，按确定请重新选择。");
  press(game::Alert::okButton());
  EXPECT_EQ(model().friendList()[0]->Friend_BattleTime, 1);
  EXPECT_FALSE(offered(1)) << "no longer offered";
  EXPECT_FALSE(model().getSelectHelpInfo());
  ctrl.skip();
  waitFor(141);
  EXPECT_EQ(server.count(394), 0u) << "the refused friend is not claimed";

  ctrl.postIdAndAttack(offered(8));
  answer(0);
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::cancelButton());
  EXPECT_FALSE(model().getSelectHelpInfo());
  EXPECT_FALSE(friendInFormation());
  EXPECT_TRUE(game::CardLayoutCtrl::getInstance().preScreenName().empty());
  EXPECT_FALSE(game::CardLayoutCtrl::getInstance().openData().has_value()) << "the ordinary mode";
}

// "布阵": the plain clear; its granted answer opens the formation for the fight, returning to the list.
TEST_F(HelpBattle, TheLayoutButtonOpensTheFormationForTheFight) {
  HelpBattleFctrl::getInstance().layout();
  waitFor(306);
  EXPECT_EQ(server.received(306)[0].body, Body().i32(0).i32(0).bytes());
  answer(1);
  auto& layoutCtrl = game::CardLayoutCtrl::getInstance();
  ASSERT_TRUE(layoutCtrl.openData().has_value());
  EXPECT_TRUE(std::any_cast<bool>(layoutCtrl.openData()));
  EXPECT_EQ(layoutCtrl.preScreenName(), "HelpBattleFctrl");
  EXPECT_EQ(server.count(141), 0u);
}

// Each 310 answers the oldest outstanding 306: silent clears are dropped in any run, and neither a silent nor a
// plain clear takes the answer of the choice after it.
TEST_F(HelpBattle, AnswersFollowTheirOwnRequests) {
  auto& friends = game::FriendCtrl::getInstance();
  auto& ctrl = HelpBattleFctrl::getInstance();
  using Ask = game::ProtocalFriendInfo::AssistAsk;
  // Two silent clears, then a silent and a plain clear: only the plain one is answered.
  friends.requestChangeAssistPos(0, 0, true);
  friends.requestChangeAssistPos(0, 0, true);
  answer(0);
  answer(0);
  EXPECT_FALSE(game::Alert::isOpen()) << "silent answers show nothing";
  friends.requestChangeAssistPos(0, 0, true);
  friends.requestChangeAssistPos(0, 0);
  EXPECT_EQ(proto().pendingAssist(), (std::deque<Ask>{Ask::Silent, Ask::Plain}));
  answer(1);
  EXPECT_FALSE(game::CardLayoutCtrl::getInstance().openData().has_value()) << "the silent answer is not the plain one";
  answer(1);
  EXPECT_TRUE(game::CardLayoutCtrl::getInstance().openData().has_value());
  // A plain clear just before a choice: the first answer opens the formation, the second starts the fight.
  friends.requestChangeAssistPos(0, 0);
  ctrl.postIdAndAttack(offered(1));
  answer(1);
  EXPECT_EQ(server.count(141), 0u);
  answer(1);
  waitFor(141);
  // A 310 nobody asked for is dropped; a closed connection forgets what was outstanding.
  answer(0);
  EXPECT_FALSE(game::Alert::isOpen());
  friends.requestChangeAssistPos(0, 0);
  game::Connection::getInstance().close();
  game::Connection::getInstance().dispathFaildEvent(game::ConnectionEvent::CLOSE_ERROR);
  EXPECT_TRUE(proto().pendingAssist().empty());
  friends.requestChangeAssistPos(0, 0);
  EXPECT_TRUE(proto().pendingAssist().empty()) << "a 306 the connection dropped is not waited for";
}

TEST_F(HelpBattle, AllNinePlacesTakenSendsPositionNine) {
  game::CardLayoutModel::TeamList full;
  for (int32_t pos = 0; pos < 9; ++pos) {
    auto t = std::make_shared<game::CardTeam>();
    t->type = 0;
    t->pos = pos;
    t->card = std::make_shared<game::Card>();
    full.push_back(t);
  }
  layout().setCardTeamList(0, full);
  HelpBattleFctrl::getInstance().postIdAndAttack(offered(8));
  waitFor(306);
  EXPECT_EQ(server.received(306)[0].body, Body().i32(8).i32(9).bytes());
}

}  // namespace
}  // namespace friendtest
