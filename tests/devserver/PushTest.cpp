#include <gtest/gtest.h>

#include <thread>

#include "DevServerFixture.h"
#include "battle/report/BattleReportInfo.h"
#include "cards/CardLayoutModel.h"
#include "devserver/PushEvents.h"
#include "devserver/SessionScript.h"
#include "session/models/ModenManager.h"
#include "session/net/ConnectionEvent.h"
#include "session/records/Attr.h"

namespace devservertest {
namespace {

using game::MsgKey;

// A connected client that notes every message it receives and every turn of the wait indicator.
class DevServerPush : public DevServerFixture {
 protected:
  struct Received {
    int32_t id = 0;
    std::vector<uint8_t> body;
  };

  void enterGame(const std::string& account, const std::string& name) {
    reachRoleCreation(account);
    game::Connection::getInstance().addEventListener(game::ConnectionEvent::RECEIVE_MESSAGE,
                                                     [this](platform::Event& e) {
                                                       auto& ev = static_cast<game::ConnectionEvent&>(e);
                                                       if (ev.msg) received.push_back({ev.msg->MsgId, ev.msg->bytes()});
                                                     });
    game::SessionHooks::instance().setLoadMcstate = [this](bool shown) { waits.push_back(shown); };
    create(name);
    ASSERT_TRUE(pumpUntil([&] { return inGame(); }));
  }
  // The index of the first message of that id at or after `from`, or -1.
  int find(int32_t id, size_t from = 0) const {
    for (size_t i = from; i < received.size(); ++i)
      if (received[i].id == id) return static_cast<int>(i);
    return -1;
  }

  std::vector<Received> received;
  std::vector<bool> waits;
};

class ScheduledPush : public DevServerPush {
 protected:
  void configure(devserver::DevServer::Options& o) override { o.pushes = {{devserver::pushevents::kResFight, 0}}; }
};

// --push resfight:0: the fight comes unasked once the game is entered; its end (142) is answered with the role's
// update (188), which clears the wait indicator the 142 armed.
TEST_F(ScheduledPush, ResourceFightComesAfterGameEntryAndItsEndIsAnswered) {
  enterGame("fighter", "斗士一号");
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Battle_BattleReport) >= 0; }));
  const int report = find(MsgKey::MsgId_Battle_BattleReport);
  const int entered = find(MsgKey::MsgId_Login_SwitchState, static_cast<size_t>(find(MsgKey::MsgId_Formation_Update)));
  ASSERT_GE(entered, 0);
  EXPECT_LT(entered, report) << "the push follows the game entry";

  game::ModenManager::getInstance().provide<game::CardLayoutModel>(
      [] { return std::make_unique<game::CardLayoutModel>(); });
  game::BattleReportInfo info;
  game::Order body(received[static_cast<size_t>(report)].body);
  ASSERT_TRUE(info.readFromProtocal(body));
  EXPECT_EQ(info.reportHead->barrierId, 9994);
  auto role = server->accounts().role(sdk->userID());
  ASSERT_TRUE(role);
  for (const auto& c : role->cards) {
    if (c.formationPos < 0) continue;
    auto rec = info.battleLayoutInfo->at(c.formationPos);
    ASSERT_TRUE(rec) << c.formationPos;
    EXPECT_EQ(static_cast<int32_t>(rec->card->Card_Id), c.cardId);
  }

  waits.clear();
  const size_t before = received.size();
  game::Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleFinished, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Entity_UpdateEntity, before) >= 0; }));
  const size_t answer = static_cast<size_t>(find(MsgKey::MsgId_Entity_UpdateEntity, before));
  ASSERT_FALSE(waits.empty());
  EXPECT_FALSE(waits.back()) << "the wait indicator cleared";
  EXPECT_EQ(player().Player_Gold, role->gold);

  // Nothing is outstanding any more: a second end gets no answer.
  game::Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleFinished, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return serverLines.contains("142 with no fight outstanding"); }));
  EXPECT_EQ(find(MsgKey::MsgId_Entity_UpdateEntity, answer + 1), -1);
}

class LadderPush : public DevServerPush {
 protected:
  void configure(devserver::DevServer::Options& o) override { o.pushes = {{devserver::pushevents::kLadder, 0}}; }
};

// --push ladder:0 counts from the ladder's entry (542), not the game's: a client slow to open the ladder still
// gets the news while the ladder is shown, after its target list.
TEST_F(LadderPush, TheNewsComesAfterTheLaddersEntryNotTheGames) {
  enterGame("climber", "攀登一号");
  auto& connection = game::Connection::getInstance();
  connection.sendOrder(MsgKey::MsgId_Race_UpdateWorldHeroes, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Race_UpdateWorldHeroes) >= 0; }));
  EXPECT_EQ(find(MsgKey::MsgId_Race_Announce), -1) << "no news before the ladder is entered";

  connection.sendOrder(MsgKey::MsgId_Race_Enter, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Race_TargetChanged) >= 0; }));
  EXPECT_LT(find(MsgKey::MsgId_Race_UpdateRaceTargets), find(MsgKey::MsgId_Race_Announce));
  EXPECT_TRUE(serverLines.contains("push ladder in 0 s, counted from message 542"));

  // Only the first entry after the game's starts the count.
  const size_t before = received.size();
  connection.sendOrder(MsgKey::MsgId_Race_Enter, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Race_UpdateRaceRecords, before) >= 0; }));
  connection.sendOrder(MsgKey::MsgId_Race_UpdateWorldHeroes, game::Order());
  ASSERT_TRUE(pumpUntil([&] { return find(MsgKey::MsgId_Race_UpdateWorldHeroes, before) >= 0; }));
  EXPECT_EQ(find(MsgKey::MsgId_Race_Announce, before), -1);
}

// A push queued on another thread goes out on the game thread to the role's live connection; one for a role
// without a connection is dropped with a line.
TEST_F(DevServerPush, MessagesQueuedOnAnyThreadReachTheRolesConnection) {
  enterGame("listener", "听者一号");
  auto role = server->accounts().role(sdk->userID());
  ASSERT_TRUE(role);
  ASSERT_NE(server->pushes(), nullptr);
  std::thread web([&] {
    server->pushes()->push(role->user, "gold",
                           {devserver::script::playerUpdate(*role, {{game::Attr::Player_Gold, 4242, {}}})});
    server->pushes()->push("nobody", "gold", std::vector<devserver::Message>{});
  });
  web.join();
  ASSERT_TRUE(pumpUntil([&] { return player().Player_Gold == 4242; }));
  ASSERT_TRUE(pumpUntil([&] { return serverLines.contains("for \"nobody\": no connection in the game; dropped"); }));
  EXPECT_EQ(find(MsgKey::MsgId_Battle_BattleReport), -1) << "nothing scheduled without --push";
}

}  // namespace
}  // namespace devservertest
