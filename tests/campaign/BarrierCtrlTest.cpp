// The entry checks before a fight: their order on the campaign map, what each block shows, the stamina offer
// and its purchase, the bag-full detour's way back, leadership without the friend's card, and the elite and
// hell gates of the map's tabs.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardListCtrl.h"
#include "peer/GamePeer.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "support/Paths.h"
#include "tables/text/KeyWord.h"
#include "tables/writer/TableSource.h"

namespace campaigntest {
namespace {

using game::BarrierCtrl;
using game::BarrierModel;

class EntryChecks : public CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    fill({{1, 101}, {2, 102}});
    place({1, 2});
    player().Player_Leadership = 22;
  }
  // Formation 0 holds these cards, in order from position 0.
  void place(const std::vector<double>& guids, bool lastIsFriend = false) {
    game::CardLayoutModel::TeamList list;
    for (size_t i = 0; i < guids.size(); ++i) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = static_cast<int32_t>(i);
      t->card = card(guids[i]);
      if (lastIsFriend && i + 1 == guids.size()) {
        t->card = std::make_shared<game::Card>(*t->card);
        t->card->isFriend = true;
      }
      list.push_back(t);
    }
    layout().setCardTeamList(0, list);
  }
  // The map is up: choosing a stage runs the checks.
  static BarrierCtrl& onMap() {
    auto& ctrl = BarrierCtrl::getInstance();
    ctrl.addEvent();
    return ctrl;
  }
  // What a choice led to: the dialog's text, the toasts, the hook calls.
  struct Outcome {
    std::string dialog;
    bool limitToast;
    std::vector<std::string> calls;
  };
  Outcome choose(int id) {
    calls.clear();
    game::Alert::close();
    barrier().setSelectBarrier(stage(id));
    return {dialog(), toasted(BarrierCtrl::ENTER_LIMIT_TOAST), calls};
  }
};

TEST_F(EntryChecks, AChoiceRunsTheChecksInOrderAndStopsAtTheFirstBlock) {
  onMap();
  dispatch(146, Body().i8(0).str("21").bytes());  // elite entries used today
  dispatch(146, Body().i8(1).str("02").bytes());  // hell entries
  const std::vector<std::string> help = {"HelpBattleFctrl"};
  // Entries first: the limit toast alone, nothing else asked.
  auto o = choose(10101);
  EXPECT_TRUE(o.limitToast);
  EXPECT_EQ(o.dialog, "");
  EXPECT_TRUE(o.calls.empty());
  // One entry used: the next check runs, and with everything in order the friend list opens.
  o = choose(10102);
  EXPECT_EQ(o.dialog, "");
  EXPECT_EQ(o.calls, help);
  // Hell reads its own list at the stage's index.
  EXPECT_EQ(choose(10201).calls, help);
  EXPECT_TRUE(choose(10202).calls.empty());
  // A normal stage is never limited by entries.
  dispatch(146, Body().i8(0).str("9999").bytes());
  EXPECT_EQ(choose(10001).calls, help);

  // Stamina, then the bag, then leadership: each block shows its text and opens nothing.
  player().Player_Stamina = 5;
  o = choose(10001);
  EXPECT_EQ(o.dialog, game::lan(1325, 6));
  EXPECT_TRUE(o.calls.empty());
  player().Player_Stamina = 6;
  fill({{1, 101}, {2, 102}, {3, 103}});  // three cards in a bag of three
  place({1, 2});
  o = choose(10001);
  EXPECT_EQ(o.dialog, game::lan(game::KeyWord::StrId_Battle_bagFull));
  EXPECT_EQ(std::any_cast<std::string>(game::Alert::alertFormTheCtrl), "BarrierCtrl");
  EXPECT_FALSE(game::Alert::alertValue.has_value());
  EXPECT_TRUE(o.calls.empty());
  fill({{1, 101}, {2, 102}});
  place({1, 2});
  player().Player_Leadership = 21;
  o = choose(10001);
  EXPECT_EQ(o.dialog, game::lan(1593));
  EXPECT_TRUE(o.calls.empty());
  player().Player_LeadershipAdd = 1;
  EXPECT_EQ(choose(10001).calls, help);
  EXPECT_FALSE(toasted(game::lan(1593)));
}

TEST_F(EntryChecks, ChoicesRunNoChecksOffTheMap) {
  auto& ctrl = BarrierCtrl::getInstance();  // a controller serving the checks only
  EXPECT_TRUE(choose(10001).calls.empty());
  ctrl.addEvent();
  EXPECT_EQ(choose(10001).calls.size(), 1u);
  // The map's disposal drops the controller; the next one listens only once its map is up.
  ctrl.dispose();
  EXPECT_FALSE(BarrierCtrl::exists());
  EXPECT_TRUE(choose(10001).calls.empty());
  BarrierCtrl::getInstance();
  EXPECT_TRUE(choose(10001).calls.empty());
}

// The campaign opens by its registry name on its screen id (the placeholder until the map lands); the checks
// run while that screen is up and stop with it.
TEST_F(EntryChecks, TheCampaignScreenCarriesTheChecksWhileItIsUp) {
  auto nav = std::make_shared<game::GameNavigator>();
  game::Global::navigator = nav;
  game::CtrlRegistry::open("BarrierCtrl", std::string("openFromBattle"));
  advance(100);
  ASSERT_EQ(nav->activeScreenID(), "BARRIER_SCREEN");
  ASSERT_TRUE(BarrierCtrl::getInstance().getView());
  EXPECT_EQ(std::any_cast<std::string>(BarrierCtrl::getInstance().openData()), "openFromBattle");
  EXPECT_EQ(choose(10001).calls, (std::vector<std::string>{"HelpBattleFctrl"}));
  game::CtrlRegistry::open("MainUICtrl");
  advance(100);
  ASSERT_EQ(nav->activeScreenID(), "MAINUI_SCREEN");
  EXPECT_FALSE(BarrierCtrl::exists()) << "dropped with its screen";
  EXPECT_TRUE(choose(10001).calls.empty());
  // The session's re-entry after a reconnect during a campaign fight opens it again.
  game::SessionHooks::instance().openBarrier();
  advance(100);
  EXPECT_EQ(nav->activeScreenID(), "BARRIER_SCREEN");
  game::Global::navigator.reset();
}

TEST_F(EntryChecks, LeadershipCountsTheTeamOfTheFormationTypeWithoutTheFriendsCard) {
  auto& ctrl = BarrierCtrl::getInstance();
  player().Player_Leadership = 22;  // 10 + 12 exactly
  EXPECT_FALSE(ctrl.checkLead(0));
  player().Player_Leadership = 21;
  EXPECT_TRUE(ctrl.checkLead(0));
  EXPECT_FALSE(ctrl.checkLead(1)) << "formation 1 is empty";
  game::Alert::close();
  player().Player_Leadership = 22;
  fill({{1, 101}, {2, 102}, {3, 103}});
  place({1, 2, 3}, true);  // the friend's 8 points do not count
  EXPECT_FALSE(ctrl.checkLead(0));
}

TEST_F(EntryChecks, TheBagFullDetourLeadsBackToTheCallersController) {
  std::vector<std::string> opened;
  game::CtrlRegistry::add("ArenaCtrl", [&opened](const std::any& data) {
    const int* v = std::any_cast<int>(&data);
    opened.push_back("ArenaCtrl " + std::to_string(v ? *v : -1));
  });
  auto& ctrl = BarrierCtrl::getInstance();
  EXPECT_FALSE(ctrl.checkBag("ArenaCtrl", 2)) << "two cards in a bag of three";
  fill({{1, 101}, {2, 102}, {3, 103}});
  EXPECT_TRUE(ctrl.checkBag("ArenaCtrl", 2));
  EXPECT_EQ(dialog(), game::lan(game::KeyWord::StrId_Battle_bagFull));
  // Leaving the card list after freeing space reopens the arena with its value, not the campaign.
  game::CardListCtrl::getInstance().gotoPreScreen();
  EXPECT_EQ(opened, (std::vector<std::string>{"ArenaCtrl 2"}));
  EXPECT_FALSE(game::Alert::alertFormTheCtrl.has_value());
}

TEST_F(EntryChecks, StaminaPriceDoublesAfterTheFirstPurchaseOfTheDay) {
  struct Case {
    int32_t times;
    int64_t price;
  };
  for (const auto& c : {Case{0, 50}, Case{1, 25}, Case{3, 100}, Case{-1, 50}, Case{200, 2147483647}})
    EXPECT_EQ(BarrierCtrl::staminaPrice(c.times), c.price) << c.times;
}

TEST_F(EntryChecks, TheStaminaOfferSendsThePurchaseOnlyWhenConfirmed) {
  peer::GamePeer server;
  ASSERT_TRUE(cardstest::connectTo(server));
  auto& ctrl = BarrierCtrl::getInstance();
  player().Player_Stamina = 5;
  player().Player_StaminaTimes = 3;
  ASSERT_TRUE(ctrl.checkStamina(6));
  EXPECT_FALSE(ctrl.checkStamina(5));
  ASSERT_TRUE(ctrl.checkStamina(6));
  // "取消" only closes.
  press(game::Alert::cancelButton());
  ASSERT_TRUE(ctrl.checkStamina(6));
  press(game::Alert::okButton());  // "购买"
  EXPECT_NE(dialog().find("100钻石"), std::string::npos) << dialog();
  press(game::Alert::cancelButton());
  ASSERT_TRUE(ctrl.checkStamina(6));
  press(game::Alert::okButton());
  press(game::Alert::okButton());  // "确定": 250 with the int32 0, whatever the diamonds
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(250) >= 1; }));
  advance(100);
  auto sent = server.received(250);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, (Bytes{0, 0, 0, 0}));

  // The purchase shows a short notice once the server's update raises the stamina, not before.
  EXPECT_FALSE(toasted(BarrierCtrl::STAMINA_BOUGHT));
  auto& bus = game::GameDispatcher::getInstance();
  bus.dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_FALSE(toasted(BarrierCtrl::STAMINA_BOUGHT)) << "an update that bought nothing";
  player().Player_Stamina = 125;
  bus.dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_TRUE(toasted(BarrierCtrl::STAMINA_BOUGHT));
}

TEST_F(EntryChecks, EliteAndHellTabsOpenBehindTheNormalDungeons) {
  auto& ctrl = BarrierCtrl::getInstance();
  auto entries = [](int n) { return std::vector<game::CsvRowPtr>(static_cast<size_t>(n), stage(10101)); };
  // Before any normal list of this run no comparison with the normal count holds.
  EXPECT_EQ(ctrl.getFilterList(entries(1), 2).size(), 1u);
  struct Case {
    int32_t progress, level, difficulty, listed, shown;
  };
  const Case cases[] = {
      {0, 1, 2, 1, 0},    // in the first normal dungeon: no elite dungeon
      {3, 1, 2, 1, 1},    // the first normal dungeon cleared: the first elite one
      {3, 1, 2, 2, 1},    // the second elite dungeon waits for the second normal one
      {0, 1, 1, 1, 1},    // the normal list passes unchanged
      {18, 33, 5, 2, 0},  // hell below level 34: shut, with 15 normal dungeons
      {13, 34, 5, 1, 0},  // 10 normal dungeons and one hell dungeon: shut
      {14, 34, 5, 1, 1},  // 11: the first hell dungeon
      {14, 34, 5, 2, 1},  // the second waits for the twelfth normal dungeon
      {5, 40, 5, 1, 0},   // fewer than 10 normal dungeons
  };
  for (const auto& c : cases) {
    player().Player_Barrier = c.progress;
    player().Player_Level = c.level;
    barrier().getFubenListByDifficultyType(1);
    EXPECT_EQ(ctrl.getFilterList(entries(c.listed), c.difficulty).size(), static_cast<size_t>(c.shown))
        << "progress " << c.progress << " level " << c.level << " difficulty " << c.difficulty;
  }
  EXPECT_TRUE(ctrl.getFilterList({}, 2).empty());
}

}  // namespace
}  // namespace campaigntest

namespace campaigntest {
namespace {

// The dev pack's campaign read through the model and the gates.
class DevPackCampaign : public CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    platform::ByteArray bytes(game::buildTableArchive(testsupport::sourceDir() / "tools/devpack/tables/data"));
    game::CsvManager::Instance().configData(bytes);
  }
};

TEST_F(DevPackCampaign, ANewRoleStartsInTheFirstDungeonAndEveryTabOpensOnTheWay) {
  auto& ctrl = BarrierCtrl::getInstance();
  auto tab = [&](int32_t difficulty) {
    return ids(ctrl.getFilterList(barrier().getFubenListByDifficultyType(difficulty), difficulty));
  };
  player().Player_Barrier = 0;
  EXPECT_EQ(ids(barrier().getFubenListByDifficultyType(1)), (std::vector<int64_t>{10001}));
  EXPECT_TRUE(tab(2).empty());
  // The first normal dungeon cleared: the first elite dungeon.
  player().Player_Barrier = 5;
  barrier().getFubenListByDifficultyType(1);
  EXPECT_EQ(tab(2), (std::vector<int64_t>{10101}));
  // Level 34 past the tenth normal dungeon: the first hell dungeon; past the eleventh, the second.
  player().Player_Level = 34;
  player().Player_Barrier = 50;
  barrier().getFubenListByDifficultyType(1);
  player().Player_HellBarrier = 5;
  EXPECT_EQ(tab(5), (std::vector<int64_t>{10201}));
  player().Player_Barrier = 55;
  barrier().getFubenListByDifficultyType(1);
  EXPECT_EQ(tab(5), (std::vector<int64_t>{10201, 10206}));
}

}  // namespace
}  // namespace campaigntest
