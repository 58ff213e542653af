#include <gtest/gtest.h>

#include "FormationFixture.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutScreen.h"
#include "cards/GodSkillTips.h"
#include "cards/TeamSelectCtrl.h"
#include "platform/controls/DragDropManager.h"
#include "shell/resources/Assets.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/BattleBarrierInfo.h"
#include "uikit/tips/TipsManager.h"

namespace cardstest {
namespace {

using game::CardLayoutCtrl;
using game::CardLayoutScreen;
using platform::TouchPhase;

class CardLayout : public FormationFixture {
 protected:
  std::shared_ptr<CardLayoutScreen> open(std::any data = {}) {
    CardLayoutCtrl::getInstance().openView(std::move(data));
    waitFor(game::ScreenManager::CARDLAYOUT_SCREEN);
    return screen<CardLayoutScreen>();
  }
  // Leaves the formation screen for team selection's screen.
  void leave() {
    game::TeamSelectCtrl::getInstance().openView(true);
    waitFor(game::ScreenManager::TEAMSELECT_SCREEN);
  }
  platform::Point centre(const CardLayoutScreen& s, int pos) { return centreOf(*s.cell(pos)); }
  // A finger from one point to another in steps, then lifted.
  void drag(platform::Point from, platform::Point to) {
    touch(1, TouchPhase::Began, from.x, from.y);
    for (int i = 1; i <= 4; ++i)
      touch(1, TouchPhase::Moved, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
    touch(1, TouchPhase::Ended, to.x, to.y);
  }
  static double guidAt(const CardLayoutScreen& s, int pos) {
    const auto& e = s.cell(pos)->cardTeam();
    return e && e->card ? e->card->Card_Guid : 0;
  }
  // 302: type, position, guid, help flag.
  static Bytes moveBody(int32_t pos, int32_t g, int32_t assist = 0) {
    return Body().i8(0).i8(pos).i32(g).i32(0).i8(assist).bytes();
  }
};

// Each drop shows the exchange at once and sends only the dragged card's move; a drop on its own cell or off
// the grid sends nothing and the card goes back.
TEST_F(CardLayout, DragsMoveCardsOnTheCellsAndSendTheDraggedCardsMove) {
  fill({{11, 1101}, {12, 1201}, {13, 1301}});
  formation({{11, 4}, {12, 0}, {13, 2}});
  auto s = open();
  ASSERT_TRUE(s);
  // The front column (0 to 2) stands on the right.
  EXPECT_GT(centre(*s, 0).x, centre(*s, 3).x);
  EXPECT_GT(centre(*s, 3).x, centre(*s, 6).x);
  EXPECT_GT(centre(*s, 1).y, centre(*s, 0).y);

  drag(centre(*s, 4), centre(*s, 7));
  EXPECT_EQ(sent(302), moveBody(7, 11));
  EXPECT_EQ(guidAt(*s, 7), 11);
  EXPECT_EQ(guidAt(*s, 4), 0) << "an empty cell takes the card and the source shows empty";

  drag(centre(*s, 0), centre(*s, 2));
  EXPECT_EQ(sent(302), moveBody(2, 12));
  EXPECT_EQ(guidAt(*s, 2), 12);
  EXPECT_EQ(guidAt(*s, 0), 13) << "a swap";

  drag(centre(*s, 2), {centre(*s, 2).x + 3, centre(*s, 2).y + 3});
  EXPECT_EQ(guidAt(*s, 2), 12);
  drag(centre(*s, 2), {940, 600});
  EXPECT_EQ(guidAt(*s, 2), 12) << "off the grid the card goes back";
  EXPECT_TRUE(nothingSent(302));
  EXPECT_EQ(layout().getTeamCardByPos(0, 7), nullptr) << "the model waits for the server";

  // The help-battle friend's card moves with the flag set.
  auto friendCard = std::make_shared<game::Card>(*card(13));
  friendCard->Card_Guid = 99;
  friendCard->isFriend = true;
  layout().addFriendMember(friendCard);
  leave();
  s = open();
  int from = -1;
  for (int p = 0; p < 9; ++p)
    if (guidAt(*s, p) == 99) from = p;
  ASSERT_GE(from, 0);
  drag(centre(*s, from), centre(*s, 8));
  EXPECT_EQ(sent(302), moveBody(8, 99, 1));
}

// Edit mode: the team-settings button and no start button; look mode the other way round. The figures and the
// captain's skill; the goddess hint by the player's level.
TEST_F(CardLayout, TheModesShowTheirButtonAndTheHintFollowsTheLevel) {
  fill({{11, 1101}, {12, 1201}});
  formation({{11, 4}, {12, 3}});
  player().Player_FightPower = 1234;
  player().Player_Level = 42;
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->lookMode());
  EXPECT_TRUE(s->getLayoutBtn());
  EXPECT_FALSE(s->getOKBtn());
  EXPECT_EQ(s->getLayoutItem(4), s->cell(4));
  EXPECT_EQ(s->getLayoutItem(9), nullptr);
  EXPECT_NE(s->leadLabel()->text().find("4/20"), std::string::npos) << s->leadLabel()->text();
  EXPECT_NE(s->powerLabel()->text().find("1234"), std::string::npos);
  ASSERT_TRUE(s->hint());
  EXPECT_EQ(s->hint()->texture(), game::Assets::getTexture("buzhentips"));
  EXPECT_FALSE(s->godSkillIcon());

  // The team-settings button opens team selection for formation 0.
  press(s->teamButton());
  waitFor(game::ScreenManager::TEAMSELECT_SCREEN);

  player().Player_Level = 43;
  s = open(true);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->lookMode());
  EXPECT_FALSE(s->getLayoutBtn());
  EXPECT_TRUE(s->getOKBtn());
  EXPECT_EQ(s->hint()->texture(), game::Assets::getTexture("buzhentips1"));
  // The back button returns to the help-battle list named by preScreen, else to the main screen.
  CardLayoutCtrl::getInstance().preScreen("HelpBattleFctrl");
  press(s->getBackBtn());
  EXPECT_EQ(opened, (std::vector<std::string>{"HelpBattleFctrl"}));
}

// Captain skill: the buff of the first entry's card; "无" with a toast for an empty formation.
TEST_F(CardLayout, TheCaptainSkillReadsNothingForAnEmptyFormation) {
  formation({});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->captainSkillLabel()->text(), "无");
  EXPECT_TRUE(toasted("没上阵卡牌"));
}

// A goddess chosen for battle hides the hint and shows the icons the goddess system makes; the skill icon opens
// the skill tip (kind 10) with her skill's description.
TEST_F(CardLayout, AChosenGoddessShowsHerIconsAndTheSkillTip) {
  auto goddess = std::make_shared<game::Card>();
  goddess->CardGoddess_Skill = 301;
  auto& hooks = game::CardsHooks::instance();
  hooks.getGodCardFlagsBattle = [goddess] { return goddess; };
  hooks.createGodSkillIcon = [](const std::shared_ptr<game::Card>&) {
    return game::ComponentsFactory::createCommonInstanceImg("layoutIconBg");
  };
  game::GodBuffView asked;
  asked.viewX = 0;
  hooks.createGodBuffIcon = [&asked](const std::shared_ptr<game::Card>&, const game::GodBuffView& view) {
    asked = view;
    return game::ComponentsFactory::createCommonInstanceImg("layoutIconBg");
  };
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->hint());
  ASSERT_TRUE(s->godSkillIcon());
  ASSERT_TRUE(s->godBuffIcon());
  EXPECT_EQ(asked.viewX, 445);
  EXPECT_EQ(asked.viewY, 121);
  EXPECT_EQ(asked.buffSpaceX, 150);
  EXPECT_EQ(asked.buffSpaceY, 141);
  EXPECT_TRUE(asked.onlyShowBuff);
  EXPECT_FALSE(asked.showBuffDi);
  tapOn(*s->godSkillIcon());
  advance(100);
  auto& tips = game::TipsManager::getIns();
  ASSERT_TRUE(tips.isTipOpen());
  game::GodSkillTips direct;
  direct.setData(goddess);
  EXPECT_FALSE(direct.descLabel()->text().empty()) << "skill 301's description";
  EXPECT_EQ(direct.titleLabel()->text(), "技能描述");
}

// Start: the press sets the fight-started mark; a running cooldown shows its dialog and sends nothing, and
// leaving afterwards sends no 306; otherwise the chosen friend is claimed (394), then the stage asked for (141).
TEST_F(CardLayout, StartClaimsTheFriendAsksForTheStageAndOnlyAnUnpressedStartWithdrawsTheFriend) {
  fill({{11, 1101}});
  formation({{11, 4}});
  auto& hooks = game::CardsHooks::instance();
  bool cooling = true;
  hooks.checkCooling = [&] { return cooling; };
  auto stage = game::BattleBarrierInfo::getRecord(10001);
  if (!stage) stage = game::BattleBarrierInfo::getRecord(1);
  ASSERT_TRUE(stage) << "a campaign stage of the dev tables";
  hooks.getSelectBarrier = [stage] { return stage; };
  hooks.setSelectHelpInfo(game::HelpSelection{77, 3, nullptr});

  auto s = open(true);
  press(s->startButton());
  EXPECT_TRUE(s->fightStarted()) << "the mark is set even though the cooldown refused";
  EXPECT_TRUE(nothingSent(394));
  EXPECT_TRUE(nothingSent(141));
  leave();
  EXPECT_TRUE(nothingSent(306)) << "leaving after a refused start sends no 306";
  EXPECT_FALSE(hooks.getSelectHelpInfo()) << "the selection is forgotten";

  hooks.setSelectHelpInfo(game::HelpSelection{77, 3, nullptr});
  cooling = false;
  s = open(true);
  press(s->startButton());
  EXPECT_TRUE(s->fightStarted());
  EXPECT_EQ(sent(394), Body().i32(77).i8(3).bytes());
  EXPECT_EQ(sent(141), Body().i32(stage->getInt32("Csv_Id")).i32(stage->getInt32("Csv_Type")).bytes());
  press(s->startButton());
  EXPECT_TRUE(nothingSent(141)) << "one campaign request at a time";
  leave();
  EXPECT_TRUE(nothingSent(306)) << "a started fight keeps the friend";

  // Edit mode withdraws the friend too; no stage sends nothing.
  open();
  leave();
  EXPECT_EQ(sent(306), Body().i32(0).i32(0).bytes());
  hooks.getSelectBarrier = [] { return game::CsvRowPtr(); };
  EXPECT_TRUE(CardLayoutCtrl::getInstance().postData());
  EXPECT_TRUE(nothingSent(141));
}

}  // namespace
}  // namespace cardstest
