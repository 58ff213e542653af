// The ladder's flows: the challenge bought or fought under the spend rule, the room price rule, a repeated
// opening, the list's order and target index, the cooldown countdown, the top list and the fight records.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "arena/ArenaBattleRankScreen.h"
#include "arena/ArenaBattleRewardScreen.h"
#include "arena/ArenaChallengeView.h"
#include "arena/ArenaCtrl.h"
#include "arena/ArenaRankItemRenderer.h"
#include "arena/ArenaScreen.h"
#include "arena/ChallengeItem.h"
#include "arena/ChallengeListView.h"
#include "arena/RecordItemRender.h"
#include "battle/BattleSceneModel.h"
#include "battle/report/BattleHeaderInfo.h"
#include "battle/report/BattleReportInfo.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"

namespace arenatest {
namespace {

using cardstest::CardSpec;
using game::ArenaCtrl;
using game::ArenaModel;
using game::ChallengeListView;
using game::RecordInfo;
using game::RecordItemRender;

// Puts the ladder's views on a stage drawn by a NullRenderer and connects a server, so a tap on a
// view can be followed to the request it sends.
class Ladder : public ArenaFixture {
 protected:
  // The base set-up comes first because the runtime is attached to app().
  void SetUp() override {
    ArenaFixture::SetUp();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  // Runs in the reverse order of the set-up: the alert and the view go while the stage still
  // exists, then the singletons, then the runtime, and the base fixture last.
  void TearDown() override {
    game::Alert::close();
    // view is null in the cases that never call makeView, and in the one that disposes it itself.
    if (view) view->dispose();
    view.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    ArenaFixture::TearDown();
  }
  // A bag of 30 cards: the table gives 30 places.
  void exp30Full() {
    std::vector<CardSpec> cards;
    for (int i = 1; i <= 30; ++i) cards.push_back({i, 101});
    fill(cards);
  }
  // Used before checks that something was not sent, or was sent an exact number of times: a count
  // means little while requests may still be on their way.
  void flush() { flushRequests(server); }
  // The ranks in the order of the view's rows, with the player's own entry among them.
  std::vector<int32_t> orders() const {
    std::vector<int32_t> out;
    for (const auto& e : view->entries()) out.push_back(e->order);
    return out;
  }
  void makeView() {
    view = std::make_shared<ChallengeListView>();
    stage().addChild(view);
  }
  platform::Stage& stage() { return *runtime->stage(); }
  // Hands the battle model a finished report. The player counts as the left side: WINNER_ISLEFT is
  // a win and 0 a loss. A view that already exists reacts to setBattleReport, so it must be made
  // before this call.
  void lose(bool lost) {
    auto report = std::make_shared<game::BattleReportInfo>();
    report->reportHead = std::make_shared<game::BattleHeaderInfo>();
    report->reportHead->result = lost ? 0 : game::BattleHeaderInfo::WINNER_ISLEFT;
    game::ModenManager::getInstance().initBattleSceneModel().setBattleReport(report);
  }
  std::unique_ptr<platform::DisplayRuntime> runtime;
  peer::GamePeer server;
  std::shared_ptr<ChallengeListView> view;
};

TEST_F(Ladder, AChallengeWithNoneLeftBuysOneUnderTheSpendRuleAndOtherwiseFights) {
  // All 15 challenges are used and none is bought, so 15 - 15 + 0 leaves none.
  dispatch(545, selfInfo(12, 15, 0, 0, 0));
  auto& ctrl = ArenaCtrl::getInstance();
  ctrl.arenaChallengingTimes();
  EXPECT_EQ(dialog(), "您确定消耗 20钻石增加1次挑战次数吗？");
  game::Alert::close();
  // With small spends waived the same call asks nothing and buys at once.
  waiveSmallSpends();
  ctrl.arenaChallengingTimes();
  EXPECT_FALSE(game::Alert::isOpen());
  flush();
  EXPECT_EQ(server.received(544)[0].body, Body().i32(1).bytes()) << "bought at once, no fight";
  EXPECT_EQ(server.count(543), 0u);
  // The title belongs to a fight, and buying a challenge starts none.
  EXPECT_FALSE(ArenaModel::ArenaTypeName);

  // One bought challenge makes it 15 - 15 + 1 = 1, so the same call now fights the target in
  // currentKillIndex.
  dispatch(545, selfInfo(12, 15, 0, 1, 0));
  model().currentKillIndex = 2;
  ctrl.arenaChallengingTimes();
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(543) == 1; }));
  EXPECT_EQ(server.received(543)[0].body, Body().i32(2).bytes());
  EXPECT_EQ(ArenaModel::ArenaTypeName.value_or(""), "竞技场");
  // ArenaTypeName is a static, not part of the model instance, so the case clears it itself; a
  // later case may expect it empty.
  ArenaModel::ArenaTypeName.reset();
}

TEST_F(Ladder, RoomChallengesAreFreeWhileCountsLastThenPricedByTheDay) {
  // The checked prices stay at 20 up to a count of 10 and then rise by 20 for each further one: 15
  // gives 20 + 5 * 20 = 120.
  EXPECT_EQ(ArenaCtrl::roomPrice(0), 20);
  EXPECT_EQ(ArenaCtrl::roomPrice(10), 20);
  EXPECT_EQ(ArenaCtrl::roomPrice(11), 40);
  EXPECT_EQ(ArenaCtrl::roomPrice(12), 60);
  EXPECT_EQ(ArenaCtrl::roomPrice(15), 120);
  auto& m = model();
  m.curRoomType = 2;
  m.curRoomId = 7;
  m.curRoomDiffcult = 1;
  // The fifth value is nBattleNum, here 2 free challenges.
  dispatch(501, Body().i32(3).i32(0).i32(0).i32(0).i32(2).i32(0).i32(0).bytes());
  // A high count for the day, which would cost diamonds if the free challenges were not looked at
  // first.
  player().Player_ArenaTimes = 30;
  ArenaCtrl::getInstance().challengingTimesTip(2);
  EXPECT_FALSE(game::Alert::isOpen()) << "free challenges left: sent whatever the day's count";
  // Now no free challenge is left, so the day's count of 11 sets the price: 40.
  dispatch(501, Body().i32(3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).bytes());
  player().Player_ArenaTimes = 11;
  ArenaCtrl::getInstance().challengingTimesTip(2);
  EXPECT_EQ(dialog(), "挑战次数不足，您是否要消耗 40钻石挑战？");
  game::Alert::close();
  // A tip of 0 is priced by Player_RankTimes and not by Player_ArenaTimes: 10 gives 20, where the
  // 11 still set above would give 40.
  player().Player_RankTimes = 10;
  ArenaCtrl::getInstance().challengingTimesTip(0);
  EXPECT_EQ(dialog(), "挑战次数不足，您是否要消耗 20钻石挑战？") << "no domain state: no free challenge";
  game::Alert::close();
  waiveSmallSpends();
  ArenaCtrl::getInstance().challengingTimesTip(2);
  flush();
  // One send is the free challenge, the other the bought one after the waiver. The two dialogs
  // that were closed sent nothing.
  ASSERT_EQ(server.count(504), 2u);
  // The body is curRoomType, curRoomId and curRoomDiffcult as set at the top.
  EXPECT_EQ(server.received(504)[1].body, Body().i32(2).i32(7).i32(1).bytes());
  EXPECT_EQ(ArenaModel::ArenaTypeName.value_or(""), "竞技场") << "a bought fight carries the title too";
  ArenaModel::ArenaTypeName.reset();
}

TEST_F(Ladder, AFullBagStopsARoomChallengeAndRemembersItsTab) {
  exp30Full();
  ArenaCtrl::getInstance().challengingTimesTip(0);
  EXPECT_NE(dialog().find("背包已满"), std::string::npos);
  // A tip of 0 is the domain's challenge, and the domain is tab 2 of ArenaScreen, so the alert
  // carries 2 and not the argument.
  EXPECT_EQ(std::any_cast<int32_t>(game::Alert::alertValue), 2);
  flush();
  EXPECT_EQ(server.count(504), 0u);
}

TEST_F(Ladder, EveryOpeningAsksForTheArenaAgain) {
  // Opening the view a second time must not be answered from what is already held: 501 and 542 go
  // out again, in that order.
  ArenaCtrl::getInstance().openView(int32_t{0});
  ArenaCtrl::getInstance().openView(int32_t{0});
  flush();
  EXPECT_EQ(server.count(501), 2u);
  EXPECT_EQ(server.count(542), 2u);
  auto ids = server.received();
  EXPECT_EQ(ids[0].id, 501);
  EXPECT_EQ(ids[1].id, 542);
}

TEST_F(Ladder, TheListPutsTheWorstRankFirstAndIndexesTargetsOnBothSidesOfSix) {
  dispatch(545, selfInfo(120, 0, 0, 0, 0));
  targets({{1, 100}, {2, 95}, {3, 90}, {4, 85}, {5, 80}});
  makeView();
  // The own rank 120 is merged with the five targets and sorted downwards, so it takes row 0.
  EXPECT_EQ(orders(), std::vector<int32_t>({120, 100, 95, 90, 85, 80}));
  // A row is turned into a place in the server's target list, which lacks the own entry. Row 2 is
  // rank 95, the second target, so the result is 1.
  EXPECT_EQ(ChallengeListView::targetIndex(view->entries(), 2, 120), 1);

  dispatch(545, selfInfo(3, 0, 0, 0, 0));
  // The view is not made again; it rebuilds its entries when the new list arrives.
  targets({{1, 5}, {2, 4}, {3, 2}, {4, 1}});
  EXPECT_EQ(orders(), std::vector<int32_t>({5, 4, 3, 2, 1}));
  // The own rank 3 sits in row 2. Row 1 lies before it and keeps its number; row 3 lies behind it
  // and drops by one to 2.
  EXPECT_EQ(ChallengeListView::targetIndex(view->entries(), 1, 3), 1);
  EXPECT_EQ(ChallengeListView::targetIndex(view->entries(), 3, 3), 2);

  view->list()->setSelectedIndex(3);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(543) == 1; }));
  // The request carries the target index 2, not the selected row 3.
  EXPECT_EQ(server.received(543)[0].body, Body().i32(2).bytes());
  // Row 2 is the player, so the selection sends nothing and the count stays at 1.
  view->list()->setSelectedIndex(2);  // the own entry
  flush();
  EXPECT_EQ(server.count(543), 1u);
  ArenaModel::ArenaTypeName.reset();
}

TEST_F(Ladder, TheBagCheckComesBeforeTheOwnEntry) {
  dispatch(545, selfInfo(3, 0, 0, 0, 0));
  targets({{1, 2}});
  makeView();
  exp30Full();
  view->list()->setSelectedIndex(1);  // own, worst first
  EXPECT_NE(dialog().find("背包已满"), std::string::npos);
}

TEST_F(Ladder, TheCooldownCapsRestartsEndsAndIsBoughtUnderTheSpendRule) {
  // 1000 is more than the view counts down, so it starts at 300. One second later 299 is shown as
  // 04:59.
  dispatch(545, selfInfo(12, 0, 0, 0, 1000));
  targets({{1, 11}});
  makeView();
  EXPECT_EQ(view->remaining(), 300) << "capped";
  advance(1000, 1000);
  EXPECT_EQ(view->coolLabel()->text(), "冷却时间 04:59");
  EXPECT_TRUE(model().cooling);
  dispatch(545, selfInfo(12, 0, 0, 0, 0));
  // Another second takes 299 to 298, although a record with cdTime 0 came in between.
  advance(1000, 1000);
  EXPECT_EQ(view->remaining(), 298) << "a cdTime of 0 leaves the countdown running";
  dispatch(545, selfInfo(12, 0, 0, 0, 100));
  EXPECT_EQ(view->remaining(), 100) << "restarted";

  // The own rank 12 is in row 0, so row 1 is the target. While the cooldown runs, choosing it
  // offers to buy the rest of the time instead of fighting.
  view->list()->setSelectedIndex(1);
  EXPECT_EQ(dialog(), "您确定要消耗 10钻石结束冷却时间吗?");
  game::Alert::close();
  waiveSmallSpends();
  // The selection is cleared first so that choosing row 1 again is a change.
  view->list()->setSelectedIndex(-1);
  view->list()->setSelectedIndex(1);
  flush();
  EXPECT_EQ(server.count(550), 1u);
  EXPECT_EQ(server.count(543), 0u) << "buying the cooldown starts no fight";

  dispatch(550, Body().i8(0).bytes());
  EXPECT_TRUE(view->counting()) << "a failed purchase leaves it running";
  // Code 2, already cooled down, ends the countdown just as a purchase would; code 0 above did
  // not.
  dispatch(550, Body().i8(2).bytes());
  EXPECT_FALSE(view->counting());
  EXPECT_FALSE(model().cooling);
  EXPECT_EQ(view->coolLabel()->text(), "冷却时间 00:00");
}

TEST_F(Ladder, ALostFightStartsTheCooldownALostReplayDoesNot) {
  targets({{1, 11}});
  makeView();
  // The same lost report is used twice. Only isLook differs, which shows that the flag alone keeps
  // a replay from starting the cooldown.
  model().isLook = true;
  lose(true);
  EXPECT_FALSE(view->counting());
  model().isLook = false;
  lose(false);
  EXPECT_FALSE(view->counting());
  lose(true);
  EXPECT_TRUE(view->counting());
  EXPECT_EQ(view->remaining(), 300);
  // The pointer is kept after dispose so that counting() can still be asked, then reset so that
  // TearDown does not dispose the view again.
  view->dispose();
  EXPECT_FALSE(view->counting()) << "the timer goes with the tab";
  view.reset();
}

TEST_F(Ladder, RankPicturesHaveOneOrTwoDigitsAndMedalsForTheTopThree) {
  using R = game::ArenaRankItemRenderer;
  // Ranks 1 to 3 get a medal in front of their digit. From 4 on there are digits only, so 12
  // becomes rank_1 and rank_2, with no medal despite the same digit names.
  EXPECT_EQ(R::rankPictures(1), std::vector<std::string>({"rank_top1", "rank_1"}));
  EXPECT_EQ(R::rankPictures(2), std::vector<std::string>({"rank_top2", "rank_2"}));
  EXPECT_EQ(R::rankPictures(7), std::vector<std::string>({"rank_7"}));
  EXPECT_EQ(R::rankPictures(12), std::vector<std::string>({"rank_1", "rank_2"}));
}

TEST_F(Ladder, TheTopListShowsWhatIsHeldThenTheNewList) {
  Body h;
  target(h, 3, 107, 1, "冠", 1);
  // The list arrives before the screen exists, so the one row below must come from the model. The
  // screen still asks for 541 to refresh it.
  dispatch(541, h.bytes());
  auto rank = std::make_shared<game::ArenaBattleRankScreen>();
  stage().addChild(rank);
  EXPECT_EQ(rank->list()->dataProvider()->length(), 1);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(541) == 1; }));
  Body two;
  target(two, 3, 107, 1, "冠", 1);
  target(two, 4, 101, 2, "亚", 3);
  dispatch(541, two.bytes());
  EXPECT_EQ(rank->list()->dataProvider()->length(), 2);
  // The temporary event lives until the end of the full expression, so the reference stays valid
  // for the whole dispatch.
  rank->closeButton()->dispatchEvent(*std::make_unique<platform::Event>(platform::Button::TRIGGERED));
  EXPECT_TRUE(rank->isDisposed());
  // rank still holds the disposed screen, so this checks that the screen no longer reacts to the
  // model's event.
  dispatch(541, h.bytes());  // nobody listens any more
}

TEST_F(Ladder, RecordAgesAtTheirUnitBordersAndTheSentenceTable) {
  // Only the largest unit is shown and the rest is cut off, not rounded: 12000 seconds are 3
  // hours, 3599 are 59 minutes.
  EXPECT_EQ(RecordItemRender::ageText(3 * 3600 + 20 * 60), "3个小时前，");
  EXPECT_EQ(RecordItemRender::ageText(3599), "59分钟前，");
  EXPECT_EQ(RecordItemRender::ageText(59), "59秒前，");
  EXPECT_EQ(RecordItemRender::ageText(0), "刚刚，");
  auto rec = [](int32_t attack, int32_t result, int32_t my, int32_t dest) {
    RecordInfo r;
    r.isAttack = attack;
    r.result = result;
    r.myOrder = my;
    r.destOrder = dest;
    // The name contains markup, so the expected sentences prove that it is escaped before it goes
    // into the line's own tags.
    r.destName = "<b>敌</b>";
    return r;
  };
  // The number in brackets is destOrder, the opponent's rank, which is why each case needs the
  // string for its own value.
  const std::string n = "<font color='#FFFFFF'><u>&lt;b&gt;敌&lt;/b&gt;</u>（40名）</font>";
  const std::string n60 = "<font color='#FFFFFF'><u>&lt;b&gt;敌&lt;/b&gt;</u>（60名）</font>";
  const std::string n30 = "<font color='#FFFFFF'><u>&lt;b&gt;敌&lt;/b&gt;</u>（30名）</font>";
  const std::string n50 = "<font color='#FFFFFF'><u>&lt;b&gt;敌&lt;/b&gt;</u>（50名）</font>";
  // A won attack names the better of the two ranks: both 50 against 40 and 40 against 50 give 40.
  // A lost defence moves the player only towards a worse rank: 40 falls to 60, but against 30 it
  // stays. A lost attack and a won defence change nothing.
  const std::vector<std::tuple<RecordInfo, std::string, uint32_t>> cases = {
      {rec(1, 1, 50, 40), "你挑战" + n + "你获胜了，名次提升到40。   ", RecordItemRender::PLAIN_COLOUR},
      {rec(1, 1, 40, 50), "你挑战" + n50 + "你获胜了，名次提升到40。   ", RecordItemRender::PLAIN_COLOUR},
      {rec(1, 0, 50, 40), "你挑战" + n + "，你被打败了，名次不变。   ", RecordItemRender::LOST_COLOUR},
      {rec(0, 1, 50, 40), n + "挑战你，你获胜了，名次不变。   ", RecordItemRender::PLAIN_COLOUR},
      {rec(0, 0, 40, 60), n60 + "挑战你，你被打败了，名次下降到60。   ", RecordItemRender::LOST_COLOUR},
      {rec(0, 0, 40, 30), n30 + "挑战你，你被打败了，名次不变。   ", RecordItemRender::LOST_COLOUR},
  };
  for (const auto& [r, body, colour] : cases) {
    auto line = RecordItemRender::lineOf(r);
    EXPECT_EQ(line.colour, colour) << body;
    // Searched for and not compared whole, because the line may carry more markup around the
    // sentence. The age reads as just now, since rec sets no time.
    EXPECT_NE(line.markup.find("刚刚，" + body), std::string::npos) << line.markup;
  }
}

TEST_F(Ladder, RecordsListNewestFirstAndAReplayIsAskedAsKindSix) {
  auto empty = std::make_shared<game::ArenaBattleRewardScreen>();
  EXPECT_EQ(empty->list()->dataProvider()->length(), 0) << "no 547 yet";
  empty->dispose();
  // Sent oldest first, ages 500 and 5, so that the sorting has something to do.
  dispatch(547, Body().raw(record(500, 1, 2, 1, 1, 1)).raw(record(5, 0, 2, 3, 0, 2)).bytes());
  auto records = std::make_shared<game::ArenaBattleRewardScreen>();
  stage().addChild(records);
  EXPECT_EQ((*model().recordList())[0]->reportId, 2) << "sorted in place, newest first";
  // Lets a frame pass so that the list creates its cells; itemRendererAt has to return one below.
  advance(16);
  auto cell = std::dynamic_pointer_cast<RecordItemRender>(records->list()->itemRendererAt(0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->resultName(), "arean_lose");
  cell->replayButton()->dispatchEvent(*std::make_unique<platform::Event>(platform::Button::TRIGGERED));
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(551) == 1; }));
  // The first row is now report 2, so the request must carry the id of the sorted row, not its
  // position.
  EXPECT_EQ(server.received(551)[0].body, Body().i32(2).bytes());
  EXPECT_TRUE(model().isLook);
  records->dispose();
}

TEST_F(Ladder, EachTabSetsUpItsFrameAndTheDomainWantsRankFifteen) {
  player().Player_Camp = 2;
  // One rank below the 15 that the domain asks for, while level 50 is enough for the mixed room.
  player().Player_Rank = 14;
  player().Player_Level = 50;
  // The tab is set before the screen is staged and configured, since configUI builds what belongs
  // to the chosen tab. Tab 0 is the ladder, 1 the mixed rooms and 2 the domain.
  auto open = [&](int32_t tab) {
    auto screen = std::make_shared<game::ArenaScreen>();
    screen->setupData(tab);
    stage().addChild(screen);
    screen->configUI();
    return screen;
  };
  auto domain = open(2);
  EXPECT_FALSE(domain->modeView());
  EXPECT_TRUE(toasted("军衔等级达到B15时才能进入"));
  EXPECT_EQ(model().curRoomType, -1) << "below the rank nothing is chosen";
  domain->dispose();
  auto mixed = open(1);
  EXPECT_EQ(model().curRoomType, 2);
  EXPECT_EQ(model().curRoomId, 8) << "the mixed room of level 50";
  mixed->dispose();
  // Set to another value first, so that the 0 below is seen to come from opening the ladder.
  model().type = 2;
  auto ladder = open(0);
  ASSERT_TRUE(std::dynamic_pointer_cast<game::ArenaChallengeView>(ladder->modeView()));
  EXPECT_EQ(model().type, 0) << "a fight from here returns to the ladder";
  ladder->dispose();
}

TEST_F(Ladder, CellsShowTheOwnEntryAndAnotherPlayersRushLabel) {
  auto own = std::make_shared<game::ChallengeItem>();
  stage().addChild(own);
  auto self = ArenaModel::getSelfInfo();
  own->setData(platform::DataItem(self));
  auto other = std::make_shared<game::ChallengeItem>();
  stage().addChild(other);
  auto target = std::make_shared<game::HeroesInfo>();
  target->actorId = 9;
  target->cardId = 101;
  other->setData(platform::DataItem(target));
  // The cells are read only after a frame has passed, when the data given to setData has been
  // drawn.
  advance(16);
  EXPECT_EQ(own->captionName(), "bitText_My");
  EXPECT_FALSE(own->challengeLabel()->visible());
  EXPECT_FALSE(own->blinking());
  EXPECT_EQ(other->captionName(), "bitText_Other");
  EXPECT_TRUE(other->blinking());

  // The top list: a quality-16 card carries its owner's stored rush level, a stored 0 none.
  cards().setActorRushLevel(9, 3);
  cards().setActorRushLevel(10, 0);
  auto row = [&](int32_t actor, int32_t card) {
    auto h = std::make_shared<game::HeroesInfo>();
    h->actorId = actor;
    h->cardId = card;
    h->order = 12;
    auto cell = std::make_shared<game::ArenaRankItemRenderer>();
    stage().addChild(cell);
    cell->setData(platform::DataItem(h));
    advance(16);
    return cell;
  };
  // Two things must meet for the label: actor 9 has a stored level and card 107 the quality. Actor
  // 10 fails the first and card 101 the second.
  auto rushed = row(9, 107), plain = row(10, 107), lowQuality = row(9, 101);
  // An ASSERT, because the next line dereferences the label.
  ASSERT_TRUE(rushed->avatar()->_qualityNum);
  EXPECT_EQ(rushed->avatar()->_qualityNum->text(), "+3");
  EXPECT_FALSE(plain->avatar()->_qualityNum);
  EXPECT_FALSE(lowQuality->avatar()->_qualityNum) << "only quality 16 shows the label";
  EXPECT_EQ(rushed->shownRank(), std::vector<std::string>({"rank_1", "rank_2"}));
  EXPECT_EQ(rushed->goldLabel()->text(), std::to_string(12000 + 10 * 10));
  for (const auto& c : {own, other}) c->dispose();
  for (const auto& c : {rushed, plain, lowQuality}) c->dispose();
}

TEST_F(Ladder, AChangeOfFormationZeroRedrawsTheOwnEntrysLeadCard) {
  dispatch(545, selfInfo(12, 0, 0, 0, 0));
  targets({{1, 11}});
  makeView();
  // Looks up the own entry by the player's actor id 500. It returns -1 when there is none, so a
  // missing entry is not mistaken for the card 0 of an empty formation.
  auto ownCard = [&] {
    for (const auto& e : view->entries())
      if (e->actorId == 500) return e->cardId;
    return -1;
  };
  EXPECT_EQ(ownCard(), 0) << "formation 0 empty";
  // Builds a formation of a single card, which makes that card its lead.
  auto lead = [](int32_t cardId) {
    auto team = std::make_shared<game::CardTeam>();
    team->card = std::make_shared<game::Card>();
    team->card->Card_Id = cardId;
    return game::CardLayoutModel::TeamList{team};
  };
  // Only formation 0 stands for the player on the ladder. Card 102 in formation 1 must not show,
  // while 103 in formation 0 appears without a new list from the server.
  layout().setCardTeamList(1, lead(102));
  EXPECT_EQ(ownCard(), 0) << "other formations are ignored";
  layout().setCardTeamList(0, lead(103));
  EXPECT_EQ(ownCard(), 103);
}

}  // namespace
}  // namespace arenatest
