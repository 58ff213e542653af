/*
 * Runs the dev pack's fight sources through the battle code, first as plain bodies and then over a
 * connection to a scripted peer server. In the Fights tests the server sends the frames of a
 * source, BattleSceneCtrl hands each report to the Playing controller registered for its kind, and
 * that controller notes the kind in the fixture's list and sends the next request or the
 * completion. Replies come in while pumpUntil runs, so a test waits on a condition before it
 * checks the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleFixture.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/BattleWiring.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/report/BattleFile.h"
#include "peer/BattlePeer.h"
#include "session/net/Connection.h"
#include "shell/config/GameConfig.h"
#include "support/Paths.h"

namespace battletest {
namespace {

using game::BattleFile;
using game::BattleSceneModel;
using peer::pumpUntil;

BattleFile source(const std::string& name) {
  std::ifstream in(testsupport::sourceDir() / "tools/devpack/battle/reports" / (name + ".txt"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return BattleFile::fromSource(text.str());
}

using Files = BattleFixture;

TEST_F(Files, EveryPackFightReadsAndSurvivesItsWrittenForm) {
  size_t fights = 0;
  std::set<int32_t> versions;
  for (const auto& entry :
       std::filesystem::directory_iterator(testsupport::sourceDir() / "tools/devpack/battle/reports")) {
    SCOPED_TRACE(entry.path().filename().string());
    const auto file = source(entry.path().stem().string());
    // Compares the written bytes of both sides, so a field that write() leaves out would not show
    // here.
    EXPECT_EQ(BattleFile::read(file.write()).write(), file.write());
    for (const auto& f : file.frames) {
      game::Order body(f.body);
      if (f.id == 145) {
        game::BattleReportInfo report;
        EXPECT_TRUE(report.readFromProtocal(body));
        EXPECT_FALSE(report.pBattleReportContent->actionPacker.empty());
        versions.insert(report.reportHead->ver);
      }
      if (f.id == 149) {
        game::BattleRewardPacker loot;
        EXPECT_TRUE(loot.ReadData(body));
      }
    }
    ++fights;
  }
  EXPECT_GE(fights, 7u);
  // The set is exact where the count is a lower bound: one more fight is fine, but a version
  // without a fight, or a new one, fails here.
  EXPECT_EQ(versions, (std::set<int32_t>{2, 3, 4, 5, 6, 7}));
}

// A kind controller that plays like the real ones at their simplest: the campaign asks for its stage and
// the next wave until the waves end, every kind then sends its completion.
struct Playing : game::IBattleKindCtrl {
  std::vector<int>* played;
  int kind;
  Playing(std::vector<int>* p, int k) : played(p), kind(k) {}
  void requestReport(const std::any& param) override {
    auto& net = game::ProtocalBattleReport::getInstance();
    if (kind == 0) {
      auto& m = game::ModenManager::getInstance().initBattleSceneModel();
      // The pointer form of any_cast gives null when the param holds no int; the stage is then the
      // barrierId of the report the model holds.
      const int* stage = std::any_cast<int>(&param);
      net.sendBattleBarrier(stage ? *stage : m.battleReport()->reportHead->barrierId, 1);
    }
  }
  void handlerReport() override {
    played->push_back(kind);
    auto& m = game::ModenManager::getInstance().initBattleSceneModel();
    auto& net = game::ProtocalBattleReport::getInstance();
    // Only kind 0 goes on to another wave. With three waves the handler runs three times: the
    // first two calls ask again and return, the third finds the barrier end and sends the
    // completion.
    if (kind == 0 && !m.isBattleBarrierEnd()) return game::BattleSceneCtrl::getInstance().requestReport();
    kind == 0 ? net.sendBattleComplete() : net.pvpBattleComplete();
  }
};

class Fights : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    game::BattleWiring::install();
    // The factories capture this fixture and its played list, so every SetUp registers the kinds
    // anew. Connecting comes after, so that a report from the server finds its controller.
    for (int kind = 0; kind <= 10; ++kind)
      game::BattleSceneCtrl::registerKind(kind, [this, kind] { return std::make_shared<Playing>(&played, kind); });
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  BattleSceneModel& model() { return game::ModenManager::getInstance().initBattleSceneModel(); }
  peer::GamePeer server;
  std::vector<int> played;
};

TEST_F(Fights, AThreeWaveCampaignPlaysEachWaveThenTheLootOpensTheResult) {
  peer::scriptBattle(server, source("campaign_three_waves"));
  auto& held = listenOn(model(), BattleSceneModel::UPDATE_REPORT_INFO);
  game::BattleSceneCtrl::getInstance().requestReport(10001, 0);
  ASSERT_TRUE(pumpUntil([&] { return game::BattleRewardCtrl::getInstance().rewardPacker() != nullptr; }));
  EXPECT_EQ(played, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(held.size(), 3u);
  // The barrier counts from 0, so the third wave is 2.
  EXPECT_EQ(model().getCurBattleBarrier(), 2);
  EXPECT_EQ(server.pendingExpectations(), 0u);
  EXPECT_TRUE(server.problems().empty());
  EXPECT_EQ(game::BattleRewardCtrl::getInstance().rewardPacker()->goodsList.size(), 2u);
}

TEST_F(Fights, ADefendedArenaAndAnUnaskedResourceFightPlayWithTheirKinds) {
  peer::scriptBattle(server, source("resource_fight"));
  ASSERT_TRUE(pumpUntil([&] { return played.size() == 1; }));
  EXPECT_EQ(played.back(), 4);
  ASSERT_TRUE(pumpUntil([&] { return server.count(142) == 1; }));
  server.send(peer::message(145, source("arena_defended").frames[1].body));
  ASSERT_TRUE(pumpUntil([&] { return played.size() == 2; }));
  EXPECT_EQ(played.back(), 1);
  EXPECT_FALSE(model().isFailed());
  // A card position below 9 mirrors to itself plus 9: 4 as sent reads as 13.
  EXPECT_EQ(model().getCardInfoByPos(13)->card->Card_Level, 22);  // the attacker, mirrored to the right
}

TEST_F(Fights, RelayoutAndReviveGoOutByteForByteAndTheRepliesComeBack) {
  auto& revived = listenOn(model(), BattleSceneModel::CARD_REVIVE);
  game::BattleSceneCtrl::getInstance().requestBattleRevive(0, 101, 4);
  game::BattleSceneCtrl::getInstance().requestReLayout(5, 1234, 2, 1);
  ASSERT_TRUE(pumpUntil([&] { return server.count(303) == 1 && server.count(302) == 1; }));
  EXPECT_EQ(server.received(303)[0].body, source("world_boss").frames[2].body);
  // The body does not follow the argument order: 2 goes first, then 5, then 1234 (0x04d2) low byte
  // first with six zero bytes after it, then 1.
  EXPECT_EQ(server.received(302)[0].body, (peer::Bytes{2, 5, 0xd2, 4, 0, 0, 0, 0, 0, 0, 1}));
  // The ids no handler reads are dropped; the connection stays and the next message is handled.
  for (int id : {151, 152, 158}) server.send(peer::message(id, {1, 2, 3}));
  server.send(peer::message(307, {4}));
  ASSERT_TRUE(pumpUntil([&] { return revived.size() == 1; }));
  EXPECT_TRUE(game::Connection::getInstance().isConnected());
}

}  // namespace
}  // namespace battletest
