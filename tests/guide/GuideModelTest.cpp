// The guide table, the open list and the progress saved on the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "peer/GamePeer.h"
#include "peer/Pump.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "shell/config/GameConfig.h"
#include "town/guide/GuideInfo.h"
#include "town/guide/ProtocalGuide.h"

namespace {

using game::GuideIDs;
using game::GuideModel;
using guidetest::LogCapture;
using platform::codec::Json;

// These tests drive GuideModel and ProtocalGuide without screens. The tests that check saving also
// call connect(), so that what goes out can be read back byte by byte from the GamePeer.
class GuideModelTest : public testsupport::AppFixture {
 protected:
  void TearDown() override {
    // The connection is closed before the base fixture goes down, and not at all in tests that
    // never connected.
    if (connected) game::Connection::getInstance().close();
    AppFixture::TearDown();
  }
  game::GuideModel& model() { return GuideModel::getInstance(); }
  game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }
  // The progress text has to be on the player before context() runs, because context() reads it
  // from there. Changing Player_Guide later, as the save tests do, stands for an update from the
  // server.
  void start(const std::string& progress) {
    player().Player_Guide = progress;
    model().context();
  }
  std::vector<int32_t> openIds() {
    std::vector<int32_t> ids;
    for (const auto& e : model().openGuides()) ids.push_back(e->id);
    return ids;
  }
  // Null means the id is not open. Tests that dereference the result directly rely on having
  // opened that guide first.
  game::GuideEntryPtr entry(int32_t id) {
    for (const auto& e : model().openGuides())
      if (e->id == id) return e;
    return nullptr;
  }
  // The model's events in order: "removed:<id>" and "updated".
  std::vector<std::string>& record() {
    // The listeners append to the fixture's own events vector and the caller gets a reference to
    // it, so ev.clear() in a test drops earlier events while recording goes on.
    model().addEventListener(GuideModel::GUIDE_REMOVED, [this](platform::Event& e) {
      events.push_back("removed:" + std::to_string((*e.dataAs<game::GuideEntryPtr>())->id));
    });
    model().addEventListener(GuideModel::GUIDE_UPDATED, [this](platform::Event&) { events.emplace_back("updated"); });
    return events;
  }
  void connect() {
    auto& conn = game::Connection::getInstance();
    conn.connect("127.0.0.1", server.gamePort());
    // A failed ASSERT leaves this helper but not the calling test. connected then stays false and
    // TearDown() does not close.
    ASSERT_TRUE(peer::pumpUntil([&] { return conn.isConnected(); }));
    connected = true;
  }
  // The texts of the 192 messages the server has got, once it has got n of them.
  std::vector<std::string> saved(size_t n) {
    // A timeout is an EXPECT and not an ASSERT, so the texts that did arrive are still returned
    // and show up in the caller's comparison.
    EXPECT_TRUE(peer::pumpUntil([&] { return server.count(game::MsgKey::MsgId_Entity_SetGuide) >= n; }));
    std::vector<std::string> texts;
    for (const auto& r : server.received(game::MsgKey::MsgId_Entity_SetGuide)) {
      // The shortest body that can be taken apart has two count bytes and the closing zero.
      // Anything shorter keeps its place in the list as a marker instead of being read out of
      // range.
      if (r.body.size() < 3) {
        texts.emplace_back("<short>");
        continue;
      }
      // The count is stored low byte first and includes the closing zero: "1,2,14,5," has 9
      // characters, so the count is 10 and the whole body 12 bytes.
      const size_t count = r.body[0] | (r.body[1] << 8);
      EXPECT_EQ(count + 2, r.body.size()) << "count, bytes, zero byte";
      EXPECT_EQ(r.body.back(), 0);
      texts.emplace_back(r.body.begin() + 2, r.body.end() - 1);
    }
    return texts;
  }

  peer::GamePeer server;
  bool connected = false;
  std::vector<std::string> events;
};

TEST_F(GuideModelTest, ProgressTextGivesTheFinishedIds) {
  struct Case {
    std::string text;
    std::vector<int32_t> finished;
    bool allDone;
  } cases[] = {
      {"", {}, false},
      {"1,2,14,", {1, 2, 14}, false},
      {"3,,x7,12abc,-4,5", {3, 12, 5}, false},  // empty pieces and pieces without leading digits name nothing
      {"allDone", {}, true},
  };
  for (const auto& c : cases) {
    // Fresh singletons for each case keep the ids parsed from one text from carrying over into the
    // next.
    platform::resetSingletonsForTests();
    start(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(model().finishedIds(), c.finished);
    EXPECT_EQ(model().allDone(), c.allDone);
    for (int32_t id : {1, 2, 5, 12, 14}) {
      // With "allDone" no id is listed, yet hasFinish() must say yes to all five ids asked here.
      // That is why the expectation joins the flag and the list.
      const bool listed = std::find(c.finished.begin(), c.finished.end(), id) != c.finished.end();
      EXPECT_EQ(model().hasFinish(id), c.allDone || listed) << id;
    }
  }
}

TEST_F(GuideModelTest, NothingOpensBeforeTheProgressIsReadOrOnceAllIsDone) {
  // The listeners go on before any progress is read, so an add() that announced itself too early
  // would be caught.
  auto& ev = record();
  model().add(1);
  EXPECT_FALSE(model().hasOpenList());
  EXPECT_TRUE(ev.empty());

  start("allDone");
  model().add(1);
  EXPECT_TRUE(openIds().empty());
  EXPECT_TRUE(ev.empty());
}

TEST_F(GuideModelTest, OpeningMergesIntoAnOpenGuideAndAnUnknownIdIsLogged) {
  start("");
  auto& ev = record();
  model().add(2);
  // The second add() finds guide 2 open: the list does not grow, but the update is still
  // announced.
  model().add(2);
  EXPECT_EQ(openIds(), std::vector<int32_t>{2});
  EXPECT_EQ(ev, (std::vector<std::string>{"updated", "updated"}));

  LogCapture logs;
  ev.clear();
  // An id without a row leaves the list alone and writes one log line. "updated" is sent all the
  // same, so that event is no proof that the list changed.
  model().add(9);
  EXPECT_EQ(logs.count("指引配置不存在：9"), 1u);
  EXPECT_EQ(ev, std::vector<std::string>{"updated"});
  EXPECT_EQ(openIds(), std::vector<int32_t>{2});

  ev.clear();
  model().updateGuide(7, 0);  // not open
  EXPECT_EQ(ev, std::vector<std::string>{"updated"});
  // "removed" comes before "updated". The middle "updated" of the expected three belongs to this
  // call's end, the first to the updateGuide() above.
  model().removeGuide(entry(2));
  EXPECT_EQ(ev, (std::vector<std::string>{"updated", "removed:2", "updated"}));
}

TEST_F(GuideModelTest, ParametersGoIntoACopyOfTheRowAndPropsOntoTheEntry) {
  start("");
  // In GuideProps the first value is the priority and the second the master id. An empty first
  // value leaves the priority to the model.
  model().add(6, Json{{"CardID", 7}}, game::GuideProps{std::nullopt, 5});
  auto e = entry(6);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->param("CardID"), 7);
  EXPECT_EQ(e->_masterGuideID, 5);
  EXPECT_EQ(e->type(), "selteam");
  auto row = game::GuideInfo::getInstance().getGuide(6);
  // Both sides are pointers, so this tells a copy from the shared row even if their contents were
  // equal.
  EXPECT_NE(e->INFOS, row);
  EXPECT_FALSE(row->contains("CardID")) << "the table row is left as it is";

  // Merging without props replaces the parameter, 7 by 8, and keeps the master id 5 set by the
  // first add().
  model().add(6, Json{{"CardID", 8}});
  EXPECT_EQ(openIds(), std::vector<int32_t>{6});
  EXPECT_EQ(entry(6)->param("CardID"), 8);
  EXPECT_EQ(entry(6)->_masterGuideID, 5);

  // An entry opened without parameters shares the table's row, so writing through its INFOS
  // changes the table itself.
  model().add(1);
  EXPECT_EQ(entry(1)->INFOS, game::GuideInfo::getInstance().getGuide(1)) << "no parameters: the row itself";
  EXPECT_FALSE(game::GuideInfo::getInstance().getGuide(9)) << "there is no row 9";
}

TEST_F(GuideModelTest, OpenListKeepsPriorityThenOpeningTimeAndTheFightAheadOfTheDeploy) {
  start("");
  model().add(1);
  model().add(2);
  // The clock has not moved since the first add(), so opening time cannot separate these three.
  model().add(14, std::nullopt, game::GuideProps{GuideIDs::ID_QUEST_PRIORITY, std::nullopt});
  EXPECT_EQ(openIds(), (std::vector<int32_t>{1, 2, 14})) << "same time, same priority: order of opening";
  clock->advance(100);
  // Guide 5 opens 100 later than guide 14 and still lands before it: priority is compared first,
  // time only within equal priority.
  model().add(5);
  EXPECT_EQ(openIds(), (std::vector<int32_t>{1, 2, 5, 14}));
  // 16 and 15 are opened last but go in between 5 and 14, again because priority outranks time.
  model().add(16, std::nullopt, game::GuideProps{GuideIDs::ID_STRENGTH2_PRIORITY, std::nullopt});
  model().add(15, std::nullopt, game::GuideProps{GuideIDs::ID_ADVANCE2_PRIORITY, std::nullopt});
  EXPECT_EQ(openIds(), (std::vector<int32_t>{1, 2, 5, 16, 15, 14}));
}

TEST_F(GuideModelTest, CompletingSavesTheMasterIdAndAClientOnlyRowSavesNothing) {
  connect();
  start("1,2,14,");
  auto& ev = record();
  // Guide 6 carries master id 5, so completing it must record 5 and not 6. Guide 5 is opened too
  // and stays open when its id is recorded this way.
  model().add(6, Json{{"CardID", 7}}, game::GuideProps{std::nullopt, 5});
  model().add(5);
  ev.clear();
  model().completeGuide(entry(6));
  EXPECT_EQ(ev, (std::vector<std::string>{"removed:6", "updated"}));
  EXPECT_EQ(model().finishedIds(), (std::vector<int32_t>{1, 2, 14, 5}));
  EXPECT_EQ(saved(1), std::vector<std::string>{"1,2,14,5,"});

  // Guide 5 itself, marked client-only by its step: closes, records and sends nothing.
  player().Player_Guide = "1,2,14,5,";
  // Guide 5 was opened without parameters, so this is the table's own row. The mark set on it is
  // erased at the end of the test to leave the table as it was.
  auto row5 = entry(5)->INFOS;
  (*row5)["ClientOnly"] = true;
  model().completeGuide(entry(5));
  EXPECT_TRUE(openIds().empty());
  // Guide 3 gives the wait something to wait for. A message sent for guide 5 would stand before it
  // in the list.
  model().add(3);
  model().completeGuide(entry(3));
  EXPECT_EQ(saved(2), (std::vector<std::string>{"1,2,14,5,", "1,2,14,5,3,"})) << "nothing was sent for guide 5";
  (*row5).erase("ClientOnly");
}

TEST_F(GuideModelTest, TwoSavesBeforeTheServersUpdateKeepBothAndAListedIdIsNeverSentAgain) {
  connect();
  start("15,");
  auto& proto = game::ProtocalGuide::getInstance();
  proto.saveFinishGuide(5);
  // The new text is built from the server's "15," plus the ids already sent, which gives "15,5,1,"
  // and not "15,1,".
  proto.saveFinishGuide(1);         // the server has not echoed 5 yet
  proto.saveFinishGuide(5);         // sent already: nothing
  player().Player_Guide = "15,5,";  // the server's update of the first save
  // The update has brought back 5 but not yet 1, so 1 must still be carried along: "15,5,1,2,".
  proto.saveFinishGuide(2);
  player().Player_Guide = "1,5,";
  proto.saveFinishGuide(5);
  EXPECT_EQ(saved(3), (std::vector<std::string>{"15,5,", "15,5,1,", "15,5,1,2,"}));
  // The condition is never true, so this simply pumps for 50 ms. A fourth message on its way would
  // arrive in that time and break the count.
  peer::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(server.count(game::MsgKey::MsgId_Entity_SetGuide), 3u);
}

TEST_F(GuideModelTest, SkippingEmptiesTheListInOneStepAndSavesAllDone) {
  connect();
  start("");
  model().add(1);
  model().add(2);
  model().add(14);
  auto& ev = record();
  // Three guides are open, yet no "removed" is sent for them: listeners see a single "updated"
  // with the list already empty.
  model().skipAll();
  EXPECT_EQ(ev, std::vector<std::string>{"updated"});
  EXPECT_TRUE(openIds().empty());
  EXPECT_TRUE(model().hasFinish(3));
  model().add(1);
  EXPECT_TRUE(openIds().empty());
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(game::MsgKey::MsgId_Entity_SetGuide) >= 1; }));
  const auto body = server.received(game::MsgKey::MsgId_Entity_SetGuide)[0].body;
  // The count 8 is the seven letters plus the closing zero. Unlike a list of ids, this text ends
  // without a comma.
  EXPECT_EQ(body, (peer::Bytes{0x08, 0x00, 'a', 'l', 'l', 'D', 'o', 'n', 'e', 0x00}));
}

TEST_F(GuideModelTest, TheHammerStaminaRequestIsTwoZeroBytes) {
  connect();
  game::ProtocalGuide::getInstance().getStaminaByHammer();
  // An ASSERT, because the next line reads the first message and there would be none after a
  // timeout.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(game::MsgKey::MsgId_Guide_GetStaminaByHammer) >= 1; }));
  EXPECT_EQ(server.received(game::MsgKey::MsgId_Guide_GetStaminaByHammer)[0].body, (peer::Bytes{0, 0}));
}

}  // namespace
