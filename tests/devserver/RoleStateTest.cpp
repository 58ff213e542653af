// The dev state beyond a role's record lives with the role: two dev worlds in one process, each with a role of the
// same account id and actor id, share none of it, and what a role gained comes back with its records.
#include <gtest/gtest.h>

#include <memory>

#include "DevServerFixture.h"
#include "devserver/GameSession.h"
#include "devserver/SessionScript.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "session/records/Player.h"

namespace devservertest {
namespace {

using devserver::Message;
using game::MsgKey;
using peer::Body;

// One dev world: its accounts and a session of a new role of account "100009" in the game.
struct World {
  devserver::Accounts accounts;
  std::unique_ptr<devserver::GameSession> session;
  World(const devserver::PackData& pack, devserver::DevLog& log, const std::string& roleName) {
    session = std::make_unique<devserver::GameSession>(accounts, pack, log, 1, [] { return 1700000000; });
    session->onMessage(MsgKey::MsgId_Login_Login, directLoginBody(pack, "100009"));
    peer::Body create;
    create.i8(1).i8(0).i8(0).i16(static_cast<int32_t>(roleName.size()) + 1);
    for (char c : roleName) create.i8(c);
    create.i8(0).i32(0);
    session->onMessage(MsgKey::MsgId_Login_CreateActor, create.bytes());
  }
  devserver::Role role() const { return *accounts.role("100009"); }
  std::vector<Message> send(int32_t id, const peer::Bytes& body) { return session->onMessage(id, body); }
  // Learns a captain skill on the captain: 212 then 214; the free re-rolls used, as the client reads them.
  int32_t learnCaptainSkill() {
    const auto kindGuid = Body().i32(0).i32(role().cards[0].guid).i32(0).bytes();
    send(MsgKey::MsgId_Card_RefreshSkill, kindGuid);
    const auto out = send(MsgKey::MsgId_Card_Study, kindGuid);
    if (out.size() != 2) return -1;
    game::Order o(out[1].payload);
    o.readUnsignedInt(), o.readInt(), o.readInt();
    game::Player p;
    p.RefreshPlayer(o);
    return p.Player_FreeStudyCount;
  }
  // The diamonds a friend place takes.
  int32_t friendPlacePrice() {
    const int32_t before = role().money;
    send(MsgKey::MsgId_Shop_BuyFriendLimit, Body().i32(1).bytes());
    return before - role().money;
  }
};

class RoleState : public SessionFixture {};

TEST_F(RoleState, TwoRolesOfTheSameIdsOnTwoWorldsShareNothing) {
  World first(pack, log, "第一世界");
  World second(pack, log, "第二世界");
  ASSERT_TRUE(first.session->inGame() && second.session->inGame());
  ASSERT_EQ(first.role().actorId, second.role().actorId);
  ASSERT_EQ(first.role().cards[0].guid, second.role().cards[0].guid);
  const auto openGift = Body().i8(2).i8(0).i8(0).bytes();
  const std::vector<int32_t> claimed = {MsgKey::MsgId_ColorfulGift_AllGiftState, MsgKey::MsgId_Mail_RecvSys};

  EXPECT_EQ(first.learnCaptainSkill(), 1);
  EXPECT_EQ(ids(first.send(MsgKey::MsgId_ColorfulGift_GainGift, openGift)), claimed);
  const int32_t price = first.friendPlacePrice();
  EXPECT_GT(price, 0);

  EXPECT_EQ(second.learnCaptainSkill(), 1) << "its own first free re-roll";
  EXPECT_EQ(ids(second.send(MsgKey::MsgId_ColorfulGift_GainGift, openGift)), claimed) << "its own open gift";
  EXPECT_EQ(second.friendPlacePrice(), price) << "no place bought by this role yet";

  // What the first role gained comes back with its records at the next game entry: the learned skill on the
  // card, the free re-roll used and the friend place.
  const auto r = first.role();
  const auto entry = devserver::script::gameEntry(r, pack, 1700000000);
  game::Order created(entry[1].payload);
  game::Player p;
  p.RefreshPlayer(created);
  EXPECT_EQ(p.Player_FreeStudyCount, 1);
  EXPECT_EQ(p.Player_FriendLimit, 1);
  game::Order cards(entry[2].payload);
  ASSERT_GT(cards.readInt(), 0);
  game::Card captain;
  captain.RefreshCard(cards);
  EXPECT_EQ(captain.Card_Guid, r.cards[0].guid);
  EXPECT_NE(captain.Card_CaptainSkill, 0) << "the learned skill";
  EXPECT_EQ(static_cast<int32_t>(captain.Card_CaptainSkill), r.cards[0].captainSkill);
}

}  // namespace
}  // namespace devservertest
