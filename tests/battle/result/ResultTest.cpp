/*
 * Drives the reward box, the reward panel, the info panel and BattleRewardCtrl directly and reads
 * back what they show or send. A test sets the outcome with result(), hands a record to a panel,
 * moves the clock by hand with run() or advance(), and then checks the widgets. What leaves the
 * panels is seen through barrierOpens and withdrawals, or through handlers put into BattleHooks,
 * CardsHooks and Connection. Those hooks, PlayerCtrl and BattleRewardCtrl are shared instances, so
 * a test fills in the state it depends on before it builds a view or calls the controller.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ResultFixture.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/report/BattleHeaderInfo.h"
#include "battle/result/BattleReportInfoView.h"
#include "battle/result/BattleReportRewardView.h"
#include "battle/result/BattleRewardBox.h"
#include "battle/result/BattleRewardItem.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/info/RewardInfo.h"
#include "tables/utils/ObjectUtils.h"
#include "uikit/alert/Alert.h"

namespace resulttest {

using game::BattleRewardBox;

// One box is taken through its whole life: disabled, reset, opened, turned over and reset again.
// The 2 given to the constructor comes back as the data of CLICK_BOX, which is how a listener
// knows which box was tapped.
TEST_F(Result, ABoxOpensOnceFromTheTableOfItsFace) {
  BattleRewardBox box(2);
  int raised = 0;
  box.addEventListener(BattleRewardBox::CLICK_BOX, [&](platform::Event& e) {
    EXPECT_EQ(std::any_cast<int32_t>(e.data()), 2);
    ++raised;
  });
  box.setEnable(false);
  box.clickBox();
  EXPECT_EQ(raised, 0) << "a disabled box";
  // The reset does two things here: it selects the perfect face and lifts the earlier
  // setEnable(false). Without the second, neither of the next two clicks would raise the event.
  box.resetBox(true);
  EXPECT_TRUE(box.perfectFace()->visible());
  EXPECT_FALSE(box.normalFace()->visible());
  box.clickBox();
  box.clickBox();
  EXPECT_EQ(raised, 1) << "an opened box, either face";
  EXPECT_EQ(box.glow()->parent(), &box);

  box.setData(1);  // secretboxPerfect row 1: item 20103 x 3
  ASSERT_TRUE(box.rewardRow());
  EXPECT_EQ(box.rewardIcon()->id(), 20103);
  // The reward row and icon id are there as soon as setData returns; the icon shows and both faces
  // are gone only once the turn-over has played.
  run(700);
  EXPECT_TRUE(box.rewardIcon()->visible());
  EXPECT_FALSE(box.normalFace()->visible() || box.perfectFace()->visible());

  // The face chosen by the reset also decides which table the next setData reads, so row 2 here
  // comes from the ordinary table, not from the one used above.
  box.resetBox(false);
  box.setData(2);  // secretbox row 2: object type 0 is a card
  EXPECT_EQ(box.rewardIcon()->type(), game::GoodsItem::IMG_CARD);
  box.resetBox(false);
  box.setData(999);  // no row: the box stays closed rather than turning over to nothing
  run(700);
  EXPECT_FALSE(box.rewardRow());
  EXPECT_TRUE(box.normalFace()->visible());
  EXPECT_DOUBLE_EQ(box.normalFace()->alpha(), 1);
}

// The mapping is a static function, so it is checked without building a cell: 0 gives the card
// picture, 1 the goods picture and 2 the equipment picture.
TEST_F(Result, ALootCellDrawsItsKindAndIgnoresOtherData) {
  struct Case {
    int32_t type;
    int kind;
  } cases[] = {{0, game::GoodsItem::IMG_CARD}, {1, game::GoodsItem::IMG_GOODS}, {2, game::GoodsItem::IMG_EQUIP}};
  for (const auto& c : cases) EXPECT_EQ(game::BattleRewardItem::iconKind(c.type), c.kind) << c.type;
}

// Levels 0 to 2 have a word of their own on each side. A level outside that range falls back to
// the small word but keeps its side: a win with 7 reads SmallWin, a loss with -1 reads SmallFail.
TEST_F(Result, TheWordFollowsResultAndLevelAndFallsBackToTheSmallOne) {
  struct Case {
    bool failed;
    int32_t level;
    const char* word;
  } cases[] = {{false, 0, "reward.SmallWin"}, {false, 1, "reward.BigWin"},   {false, 2, "reward.AllWin"},
               {true, 0, "reward.SmallFail"}, {true, 1, "reward.BigFail"},   {true, 2, "reward.AllFail"},
               {false, 7, "reward.SmallWin"}, {true, -1, "reward.SmallFail"}};
  for (const auto& c : cases) EXPECT_STREQ(BattleReportRewardView::resultWord(c.failed, c.level), c.word);
}

// Three conditions must hold together: a win, level 2 and a barrierId other than 9999. The last
// three cases each break exactly one of them, so a failure points at the condition that went
// wrong.
TEST_F(Result, PerfectBoxesOnlyForAPerfectCampaignOrTowerWin) {
  struct Case {
    bool won;
    int32_t level;
    int32_t barrierId;
    bool perfect;
  } cases[] = {
      {true, 2, 1, true}, {true, 2, 9998, true}, {true, 2, 9999, false}, {true, 1, 1, false}, {false, 2, 1, false}};
  for (const auto& c : cases) {
    result(c.won, c.level, c.barrierId);
    auto v = panel(record({5, 6, 7, 8}));
    EXPECT_EQ(v->boxes()[0]->isPerfect(), c.perfect) << c.barrierId << " " << c.level;
    // The panel is taken down within the loop so that the next case does not build its own beside
    // a live one.
    v->removeFromParent();
    v->dispose();
  }
}

// The granted reward is the first entry of boxList, whichever box is tapped. Tapping box 2 swaps
// entries 0 and 2, so {5, 6, 7, 8} becomes {7, 6, 5, 8}: the tapped box shows 5, and box 0 later
// reveals the 7 that was moved to it.
TEST_F(Result, OneOpeningSwapsTheGrantedRewardInAndRevealsTheRest) {
  result(true, 0);
  auto p = record({5, 6, 7, 8});
  auto v = panel(p);
  run(500);
  // The image object exists from the start; having a parent is what tells that it has been stamped
  // onto the panel.
  ASSERT_TRUE(v->resultWordImage()->parent()) << "stamped after 400 ms";
  EXPECT_TRUE(v->light()->isPlaying());
  v->boxes()[2]->clickBox();
  EXPECT_EQ(*p->boxList, (std::vector<int32_t>{7, 6, 5, 8}));
  EXPECT_EQ(v->boxes()[2]->rewardRow(), game::RewardInfo::getRecord(5, false));
  EXPECT_FALSE(v->boxes()[0]->rewardRow()) << "revealed only after 500 ms";
  v->boxes()[1]->clickBox();  // disabled by the opening
  // Just past the 500 ms delay, so the other boxes have their rows by now, read from the list as
  // it stands after the swap.
  run(520);
  EXPECT_EQ(v->boxes()[0]->rewardRow(), game::RewardInfo::getRecord(7, false));
  EXPECT_EQ(v->boxes()[3]->rewardRow(), game::RewardInfo::getRecord(8, false));
  EXPECT_FALSE(v->canSelectBox());
  v->selectBox();  // a late automatic pick does nothing
  EXPECT_EQ(*p->boxList, (std::vector<int32_t>{7, 6, 5, 8}));
  v->dispose();
}

// A perfect tower floor whose record grants box 0 and names no other rewards, as the dev server sends it: the
// tapped box and the three revealed ones all turn over to a reward of the pack's table.
TEST_F(Result, APerfectTowerWinTurnsAllFourBoxesOverToTheirRewards) {
  result(true, 2, 9998);
  auto p = record({1, 0, 0, 0});
  auto v = panel(p);
  run(500);
  v->boxes()[2]->clickBox();
  // Covers the 500 ms before the other three boxes are revealed and the turn-over that follows.
  run(1200);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& box = v->boxes()[i];
    // After the swap the list is {0, 0, 1, 0}, so box 2 has row 1 and the others row 0. Equal rows
    // alone would also pass if both were null; the icon checks below rule that out.
    EXPECT_EQ(box->rewardRow(), game::RewardInfo::getRecord(i == 2 ? 1 : 0, true));
    EXPECT_TRUE(box->rewardIcon()->visible());
    EXPECT_TRUE(box->rewardIcon()->id() != 0) << "an icon of the reward";
  }
  v->dispose();
}

// A lost fight shows its word on the loss background and offers no boxes, even when its record names some:
// none is shown, none can be opened, no pick comes by itself, and OK leaves at once.
TEST_F(Result, ALostFightShowsItsWordAndNoBoxes) {
  result(false, 1);
  auto v = panel(record({5, 6, 7, 8}));
  run(500);
  EXPECT_EQ(v->resultWordImage()->texture(), game::Assets::getTexture("reward.BigFail"));
  EXPECT_TRUE(v->resultWordImage()->parent());
  EXPECT_FALSE(v->light()->isPlaying());
  for (const auto& b : v->boxes()) {
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(b->normalFace()->isEnabled());
  }
  EXPECT_FALSE(v->canSelectBox());
  // Gives an automatic pick 32 s in which to come, so that the empty rows below mean it was not
  // started rather than not yet due.
  run(32000);
  for (const auto& b : v->boxes()) EXPECT_FALSE(b->rewardRow()) << "no box opened by the pick timer";
  // With no box to pick first, a single tap closes the panel, unlike a won fight with unopened
  // boxes, where the first tap makes the pick.
  tapOn(*v->getCloseBtn());
  EXPECT_EQ(barrierOpens.size(), 1u);
  v->dispose();
}

TEST_F(Result, OkBeforeAnyOpeningPicksABoxAndASecondTapClosesOnce) {
  // A fixed seed makes the random pick the same on every run.
  game::ObjectUtils::seedRandom(3);
  result(true, 0);
  auto p = record({5, 6, 7, 8});
  auto v = panel(p);
  run(500);
  tapOn(*v->getCloseBtn());
  EXPECT_FALSE(v->canSelectBox());
  int opened = 0;
  // An opened box and a disabled one both have a normal face that is not enabled, so the sum
  // covers the picked box and the three it locked out.
  for (const auto& b : v->boxes()) opened += !b->normalFace()->isEnabled();
  EXPECT_EQ(opened, 4) << "one opened, three disabled";
  EXPECT_TRUE(barrierOpens.empty()) << "the close waits for the random box";
  // The second tap does not wait for the delayed close but carries it out at once.
  tapOn(*v->getCloseBtn());
  ASSERT_EQ(barrierOpens.size(), 1u);
  // The data's type depends on the way out: a string here, a bool when an auto series ends.
  // any_cast throws on the wrong type, so this line checks the type as well as the text.
  EXPECT_EQ(std::any_cast<std::string>(barrierOpens[0]), "openFromBattle");
  EXPECT_EQ(withdrawals, (std::vector<int32_t>{0}));
  EXPECT_TRUE(game::BattleRewardCtrl::getInstance().needAddFriend);
  // Long enough for the delayed close to have fired if the second tap had left it running; it
  // would show as a second entry in barrierOpens.
  run(2500);
  EXPECT_EQ(barrierOpens.size(), 1u) << "the pending close was cancelled";
  v->dispose();
}

TEST_F(Result, ARecordWithoutBoxesDisablesThemAndItsCountdownCloses) {
  result(false, 1);
  // The second argument is the countdown in seconds. From 2, the label reads 1 after the first
  // second, and after the next the panel closes and the label loses its number.
  auto v = panel(record({0, 0, 0, 0}, 2));
  for (const auto& b : v->boxes()) EXPECT_FALSE(b->normalFace()->isEnabled());
  run(1010);
  EXPECT_EQ(v->getCloseBtn()->label(), "确定(1)");
  EXPECT_FALSE(v->light()->isPlaying()) << "a loss stops the light";
  EXPECT_TRUE(barrierOpens.empty());
  run(1000);
  EXPECT_EQ(barrierOpens.size(), 1u) << "a lost campaign fight returns to the map";
  EXPECT_EQ(v->getCloseBtn()->label(), "确定");
  v->dispose();
}

TEST_F(Result, TheAutoSeriesRunsItsChecksInOrderAndAFailingOneEndsIt) {
  auto& hooks = game::BattleHooks::instance();
  std::vector<std::string> ran;
  int failAt = -1;
  auto check = [&](const char* name, int n) {
    ran.push_back(name);
    // A check answers true when it fails. With failAt 2, stamina (0) and bag (1) answer false and
    // lead (2) answers true, so the series stops there and the enter check is not reached.
    return n == failAt;
  };
  hooks.checkStamina = [&](int32_t cost) {
    EXPECT_EQ(cost, 6) << "no stage chosen";
    return check("stamina", 0);
  };
  hooks.checkBag = [&] { return check("bag", 1); };
  hooks.checkLead = [&](int32_t f) {
    EXPECT_EQ(f, 0);
    return check("lead", 2);
  };
  hooks.checkEnterNum = [&] { return check("enter", 3); };
  struct Case {
    int failAt;
    std::vector<std::string> ran;
  } cases[] = {{0, {"stamina"}}, {2, {"stamina", "bag", "lead"}}};
  for (const auto& c : cases) {
    ran.clear();
    barrierOpens.clear();
    failAt = c.failAt;
    // Set again for each case, because the failing check of the previous one has switched the auto
    // series off.
    hooks.setCurFubenIsAuto(true);
    game::BattleRewardCtrl::getInstance().closeBattleWnd(true);
    EXPECT_EQ(ran, c.ran);
    EXPECT_FALSE(hooks.curFubenIsAuto());
    ASSERT_EQ(barrierOpens.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(barrierOpens[0])) << "the chapter overview";
    EXPECT_TRUE(withdrawals.empty()) << "the helper stays for the series";
  }
}

TEST_F(Result, TheFriendPromptComesOncePerFriendPerRun) {
  auto& cards = game::CardsHooks::instance();
  auto& hooks = game::BattleHooks::instance();
  cards.helpFriend = [] { return game::HelpFriend{77, "阿明", nullptr, 0}; };
  std::vector<int32_t> asked;
  hooks.requestAddFriend = [&](int32_t id) { asked.push_back(id); };
  bool room = false;
  // True from isLimit means there is still room for a friend, so the false held here plays a full
  // list.
  hooks.isLimit = [&] { return room; };
  auto& ctrl = game::BattleRewardCtrl::getInstance();
  ctrl.needAddFriend = true;
  ctrl.addFriend();
  // The flag tells the two calls apart: the one that shows the prompt clears it, while the later
  // one for the same friend 77 returns with it still set.
  EXPECT_FALSE(ctrl.needAddFriend);
  run(600);  // the dialog's opening
  auto ok = game::Alert::getOKBtn();
  ASSERT_TRUE(ok);
  tapOn(*ok);
  EXPECT_TRUE(asked.empty()) << "a full friend list sends nothing";
  ctrl.needAddFriend = true;
  ctrl.addFriend();
  EXPECT_TRUE(ctrl.needAddFriend) << "offered already this run";
}

// The prompt is the plain dialog, opening and resting at the centre; the friend's name shows as typed.
TEST_F(Result, TheFriendPromptsButtonsAskOrWithdrawTheFriendsCard) {
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> sent;
  // The handler receives what the connection would send, so the request can be compared byte by
  // byte.
  game::Connection::getInstance().setInProcess(
      [&](int32_t id, const std::vector<uint8_t>& body, bool) { sent.emplace_back(id, body); });
  auto& layout = game::ModenManager::getInstance().initCardLayoutModel();
  // The name holds link markup and a card tag. Both must appear as plain characters, and the
  // message must gain no link from them.
  const std::string name = "<a href='event:x'>阿{card}1{/card}</a>";
  struct Case {
    int32_t actorId;
    bool accept;
    std::vector<uint8_t> body;  // of the 382 sent, none when empty
    bool cardKept;
  } cases[] = {{88, true, {88, 0, 0, 0}, true}, {89, false, {}, false}};
  for (const auto& c : cases) {
    sent.clear();
    auto card = std::make_shared<game::Card>();
    card->isFriend = true;
    // Emptied first, so that the count checked at the end is the helper's card alone: 1 if it was
    // kept, 0 if it was withdrawn.
    layout.setCardTeamList(0, {});
    layout.addFriendMember(card);
    game::CardsHooks::instance().helpFriend = [&] { return game::HelpFriend{c.actorId, name, card, 1}; };
    game::BattleRewardCtrl::getInstance().addFriend();
    ASSERT_TRUE(game::Alert::isOpen());
    EXPECT_EQ(game::Alert::message()->text(), "是否要加【" + name + "】为我的好友？");
    EXPECT_TRUE(game::Alert::message()->links().empty());
    EXPECT_EQ(game::Alert::okButton()->label(), "加为好友");
    EXPECT_EQ(game::Alert::cancelButton()->label(), "取消");
    EXPECT_TRUE(game::Alert::cancelButton()->visible());
    run(400);
    // Ten frames in a row must read the same position, which catches a panel that is still moving
    // or that settles elsewhere.
    for (int f = 0; f < 10; ++f) {
      advance(16);
      EXPECT_EQ(game::Alert::panel()->x(), 205);
      EXPECT_EQ(game::Alert::panel()->y(), 170);
    }
    tapOn(*(c.accept ? game::Alert::okButton() : game::Alert::cancelButton()));
    EXPECT_FALSE(game::Alert::isOpen());
    if (c.body.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].first, 382);
      EXPECT_EQ(sent[0].second, c.body);
    }
    EXPECT_EQ(layout.getCardTeamListNum(0), c.cardKept ? 1 : 0) << c.actorId;
    run(400);
  }
  // The handler refers to the local list of sends, so it is taken off before that list goes out of
  // scope.
  game::Connection::getInstance().setInProcess({});
}

// The dev tables' levels fill at 150 (level 1), 400 (2) and 750 (3) experience.
// The gold and experience icons stand only beside a value: the resource fight's empty record shows neither,
// a fight with gold and no experience the gold alone.
TEST_F(Result, GoldAndExperienceIconsShowOnlyWithTheirValues) {
  struct Case {
    int32_t barrierId;
    int32_t gold;
    double exp;
    bool goldIcon, expIcon;
  } cases[] = {{9994, 0, 0, false, false}, {1, 10, 0, true, false}, {1, 0, 25, false, true}, {1, 10, 25, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.barrierId << " gold " << c.gold << " exp " << c.exp);
    result(true, 0, c.barrierId);
    auto p = std::make_shared<game::BattleRewardPacker>();
    p->goldnum = c.gold;
    p->getexp = c.exp;
    auto v = std::make_shared<game::BattleReportInfoView>();
    field->addChild(v);
    v->setData(p);
    v->beginAnimate();
    // Lets the count-up finish before the labels are read.
    advance(1000, 16);
    EXPECT_EQ(v->goldIcon()->visible(), c.goldIcon);
    EXPECT_EQ(v->expIcon()->visible(), c.expIcon);
    // A label must be empty exactly when its icon is hidden, so an icon beside no text fails just
    // as text without its icon does.
    EXPECT_EQ(v->goldLabel()->text().empty(), !c.goldIcon);
    EXPECT_EQ(v->expLabel()->text().empty(), !c.expIcon);
    v->removeFromParent();
    v->dispose();
  }
}

// Each level's experience counts from zero. From 100 in level 1, 30 more gives 130 of 150 and no
// wrap. 100 more fills the missing 50 and leaves 50 in level 2: one wrap. 1000 more takes 50, then
// the 400 of level 2, and leaves 550 of the 750 in level 3: two wraps.
TEST_F(Result, TheExperienceCountsUpAndWrapsAtEachLevelGained) {
  struct Case {
    int32_t preLevel, preExp, level;
    double exp;
    int32_t gold;
    int wraps;
    const char* goldText;
  } cases[] = {{1, 100, 1, 30, 5, 0, "+5"}, {1, 100, 2, 100, 0, 1, ""}, {1, 100, 3, 1000, 0, 2, ""}};
  for (const auto& c : cases) {
    auto& player = game::PlayerCtrl::getInstance();
    player.Player_PreLevel = c.preLevel;
    player.Player_PreExp = c.preExp;
    player.playerData.Player_Level = c.level;
    result(true, 0);
    auto p = record({0, 0, 0, 0});
    p->getexp = c.exp;
    p->goldnum = c.gold;
    auto v = std::make_shared<game::BattleReportInfoView>();
    field->addChild(v);
    v->setData(p);
    // setData shows the gold in full and still the level from before the fight; the level changes
    // during the animation. A gain of 0 gives an empty text, not "+0".
    EXPECT_EQ(v->goldLabel()->text(), c.goldText);
    EXPECT_EQ(v->levelLabel()->text(), std::to_string(c.preLevel));
    v->beginAnimate();
    int wraps = 0;
    int32_t last = v->barValue();
    // A wrap is seen as the bar's value falling from one frame to the next, so the clock must go
    // in single frames; one long step would hide the falls. 60 frames of 16 ms make 960 ms, by
    // which time the count has to be over.
    for (int f = 0; f < 60; ++f) {
      advance(16);  // one display frame
      if (v->barValue() < last) ++wraps;
      last = v->barValue();
    }
    EXPECT_FALSE(v->counting()) << c.exp;
    EXPECT_EQ(wraps, c.wraps) << c.exp;
    // The cast matters: to_string on the double itself would give "30.000000" instead of "30".
    EXPECT_EQ(v->expLabel()->text(), "+" + std::to_string(static_cast<int>(c.exp)));
    EXPECT_EQ(v->levelLabel()->text(), std::to_string(c.level));
    v->removeFromParent();
    v->dispose();
  }
}

}  // namespace resulttest
