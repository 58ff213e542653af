// The pop-up of another player on a headless screen: labels, equipment by slot type, the bonuses, the rank icon
// that keeps its picture, one pop-up through refills and leaving, replies labelled with the last request.
#include <gtest/gtest.h>

#include "FriendScreenFixture.h"
#include "arena/ArenaModel.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentFixture.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "platform/display/Texture.h"
#include "shell/resources/Assets.h"
#include "social/friend/LookPlayerCtrl.h"
#include "social/friend/LookPlayerView.h"
#include "uikit/icons/Avatar.h"

namespace friendtest {
namespace {

using game::LookPlayerCtrl;
using game::LookPlayerView;

// Only the values a test varies sit here. The defaults give card 101 at level 9 with nothing worn,
// so a test names just what it checks.
struct DetailCard {
  int32_t id = 101;
  int32_t level = 9;
  std::vector<int32_t> equips = {};  // equipment ids (0 stands for an empty entry)
};

// Builds the body of an accepted 398 reply in the order the reader expects: result 1, level,
// fighting strength 8000, camp, arena place 5, military rank, then the cards behind their count.
// It holds neither the player's id nor name, so the pop-up must get both from the request.
Bytes detail(int32_t level, int32_t rank, int32_t camp, const std::vector<DetailCard>& cards) {
  Body b;
  b.i8(1).i32(level).i32(8000).i32(camp).i32(5).i32(rank).i32(static_cast<int32_t>(cards.size()));
  for (const auto& c : cards) {
    // The last number is the count of equipment entries that follow. A 0 id is counted and written
    // in full like the others, so the reader has to consume it before dropping it, or the next
    // card would be read from the wrong place.
    b.i32(c.id).i32(c.level).i32(0).i32(1011).i32(2).i32(0).i32(static_cast<int32_t>(c.equips.size()));
    for (int32_t e : c.equips) b.i32(e).i32(3).i8(0).i32(0).i32(0);
  }
  return b.bytes();
}

// Military ranks 0 to 27, named by level and camp.
std::string ranks() {
  // The first row names the columns and the second gives their types. Rank 11 becomes
  // "11,100,盟11,部11", and camp 1 takes its name from RankName1.
  std::string t = "Id,Honour,RankName1,RankName2\nkey,i32,nstr,nstr\n";
  for (int id = 0; id <= 27; ++id)
    t += std::to_string(id) + ",100,盟" + std::to_string(id) + ",部" + std::to_string(id) + "\n";
  return t;
}

class LookPlayer : public FriendScreenFixture {
 protected:
  void SetUp() override {
    FriendScreenFixture::SetUp();
    loadMore({
        {"equipment", equiptest::kEquipmentTable},
        {"equipRushCfg", equiptest::kRushTable},
        {"rankHonour", ranks()},
    });
    game::ModenManager::getInstance().provide<game::ArenaModel>([] { return std::make_unique<game::ArenaModel>(); });
    // Rank 11 resolves to this picture, numbered one higher. It must be registered before a reply
    // is dispatched, because a rank whose picture is not found leaves the icon as it was.
    game::Assets::addTexture("rankHonour_a12", platform::Texture::fromColor(8, 8, 0xFFCC00));
    // The pop-up is added to whatever screen is current, so one has to be open before any reply
    // arrives.
    game::CtrlRegistry::open("HelpBattleFctrl");
    advance(200);
    screen = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(nav->activeScreen());
    ASSERT_TRUE(screen);
  }
  static LookPlayerCtrl& ctrl() { return LookPlayerCtrl::getInstance(); }
  std::shared_ptr<LookPlayerView> view() { return ctrl().view(); }
  std::shared_ptr<platform::DisplayObjectContainer> screen;
};

TEST_F(LookPlayer, TheReplyFillsThePopUpWithTheFirstCardAndItsWornEquipmentBySlot) {
  ctrl().viewPlayer(77, "<b>乙</b>");
  waitFor(398);
  EXPECT_EQ(server.received(398)[0].body, Body().i32(77).bytes());
  EXPECT_FALSE(view()) << "nothing before the reply";
  // 30001 a weapon (type 0), 30004 boots (type 5), an empty entry the reader drops.
  dispatch(398, detail(30, 11, 1, {{.id = 101, .equips = {30001, 0, 30004}}, {.id = 103, .level = 2}}));
  advance(16);  // the slots draw their records
  auto v = view();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->parent(), screen.get()) << "on the current screen";
  EXPECT_EQ(screen->getChildIndex(v.get()), screen->numChildren() - 1);
  EXPECT_EQ(v->titleLabel()->text(), "<b>乙</b>") << "the name as plain text";
  EXPECT_EQ(v->levelLabel()->text(), "角色等级：30");
  EXPECT_EQ(v->fightLabel()->text(), "战斗力：8000");
  EXPECT_EQ(v->orderLabel()->text(), "竞技场排名：5");
  EXPECT_EQ(v->rankNameLabel()->text(), "盟11");
  EXPECT_EQ(v->rankIconName(), "rankHonour_a12");
  // The id can only come from viewPlayer, as the reply carries none.
  EXPECT_EQ(v->player()->actorId, 77);
  EXPECT_EQ(v->cardList()->selectedIndex(), 0);
  ASSERT_TRUE(v->selectedCard());
  EXPECT_EQ(v->selectedCard()->Card_Id, 101u);
  EXPECT_EQ(v->cardNameLabel()->text(), "白骑");
  EXPECT_DOUBLE_EQ(v->portrait()->width(), LookPlayerView::PORTRAIT_W);
  EXPECT_DOUBLE_EQ(v->portrait()->height(), LookPlayerView::PORTRAIT_H);

  // Keyed by slot type, so the comparison below fails on a wrong slot as well as on an extra or
  // missing piece.
  std::map<int32_t, std::string> worn;
  for (const auto& box : v->slots()) {
    EXPECT_FALSE(box->touchable()) << "shown only";
    const bool shown = box->equip()->visible();
    EXPECT_NE(shown, box->typePicture()->visible()) << "the type picture only where nothing is worn";
    if (shown) worn[box->type()] = box->equip()->edata()->pCsv->getString("Csv_Name");
  }
  EXPECT_EQ(worn, (std::map<int32_t, std::string>{{0, "绿剑"}, {5, "白靴"}}));

  // The expected numbers come from the controller's own sum for the same card, so the loop tests
  // which label shows which stat, not the arithmetic. The nonzero check keeps labels stuck at "0"
  // from passing.
  const auto sums = game::EquipmentBoxCtrl::getInstance().checkEquipRecast(v->selectedCard().get());
  ASSERT_TRUE(sums);
  EXPECT_NE((*sums)[2], 0) << "the weapon raises physical attack";
  // Label i shows the stat that cardInfoData[i] names, which need not be stat i.
  for (size_t i = 0; i < v->bonuses().size(); ++i)
    EXPECT_EQ(v->bonuses()[i]->text(), std::to_string((*sums)[game::EquipmentModel::cardInfoData[i].stat])) << i;

  // The second card has nothing worn: every slot back to its picture.
  v->cardList()->setSelectedIndex(1);
  advance(16);
  EXPECT_EQ(v->selectedCard()->Card_Id, 103u);
  for (const auto& box : v->slots()) {
    EXPECT_FALSE(box->equip()->visible());
    EXPECT_TRUE(box->typePicture()->visible());
  }
}

// Both requests go out before the first reply. That reply is therefore titled "乙" with id 2,
// whichever player it was meant for.
TEST_F(LookPlayer, RepliesAreLabelledWithTheLastRequestAndRefillTheOnePopUp) {
  ctrl().viewPlayer(1, "甲");
  ctrl().viewPlayer(2, "乙");
  waitFor(398, 2);
  dispatch(398, detail(30, 11, 1, {{.id = 101}}));
  auto first = view();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->titleLabel()->text(), "乙");
  EXPECT_EQ(first->player()->actorId, 2);
  // Something else comes on top; the next reply refills the same pop-up and brings it back up.
  screen->addChild(std::make_shared<platform::Quad>(10, 10));
  // Rank 99 lies outside the table's 0 to 27 and has no picture.
  dispatch(398, detail(31, 99, 1, {{.id = 103}}));
  EXPECT_EQ(view(), first);
  EXPECT_EQ(screen->getChildIndex(first.get()), screen->numChildren() - 1);
  EXPECT_EQ(first->selectedCard()->Card_Id, 103u) << "the new first card";
  EXPECT_EQ(first->rankIconName(), "rankHonour_a12") << "a rank without a picture keeps the icon";
  int pops = 0;
  // Counts the screen's children, since view() would return one pop-up even if a second had been
  // added beside it.
  for (int i = 0; i < screen->numChildren(); ++i)
    if (std::dynamic_pointer_cast<LookPlayerView>(screen->getChildAt(i))) ++pops;
  EXPECT_EQ(pops, 1);
}

// An empty card list acts differently by state: a new pop-up selects nothing (index -1, bonuses
// "0"), while one already showing card 101 keeps it.
TEST_F(LookPlayer, ARefusalKeepsThePopUpAndACardlessPlayerShowsAnEmptySide) {
  ctrl().viewPlayer(3, "丙");
  dispatch(398, detail(5, 0, 0, {}));
  auto v = view();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->cardList()->selectedIndex(), -1);
  EXPECT_FALSE(v->selectedCard());
  EXPECT_EQ(v->rankIconName(), LookPlayerView::FIRST_RANK_ICON);
  for (const auto& b : v->bonuses()) EXPECT_EQ(b->text(), "0");

  dispatch(398, detail(5, 0, 0, {{.id = 101, .equips = {30001}}}));
  dispatch(398, detail(5, 0, 0, {}));
  EXPECT_EQ(v->selectedCard()->Card_Id, 101u) << "a refilled pop-up keeps the previous card";

  // A refusal is the result byte 0 alone, with no player data after it.
  dispatch(398, Body().i8(0).bytes());
  EXPECT_TRUE(toasted("该玩家离线，不能查看该玩家卡牌。"));
  EXPECT_EQ(view(), v);
  EXPECT_EQ(v->titleLabel()->text(), "丙");
}

TEST_F(LookPlayer, ClosingOrLeavingTheScreenForgetsThePopUp) {
  ctrl().viewPlayer(3, "丙");
  dispatch(398, detail(5, 0, 0, {{.id = 101}}));
  auto v = view();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->getCloseBtn());
  press(v->getCloseBtn());
  EXPECT_FALSE(v->parent());
  EXPECT_FALSE(view());
  // No new viewPlayer is needed: a reply that finds no pop-up builds another.
  dispatch(398, detail(5, 0, 0, {{.id = 101}}));
  auto again = view();
  ASSERT_TRUE(again);
  // The test still holds the closed pop-up through v, so its address cannot be reused and the
  // comparison proves a new object.
  EXPECT_NE(again, v);
  // Takes the pop-up out without its close button, so forgetting it must follow from leaving the
  // tree.
  screen->removeChild(again.get());
  EXPECT_FALSE(view()) << "leaving the tree with its screen";
}

}  // namespace
}  // namespace friendtest
