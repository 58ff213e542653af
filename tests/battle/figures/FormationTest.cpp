/*
 * Builds both formations from a small written report and checks where the figures stand, how the
 * final deaths run and how a new team layout moves them. SetUp stores the team, holds the report
 * and enters the wave before it creates the formations, whose figures then already carry their
 * cards. The tests reach single figures through figureAt() and keep raw pointers to follow them
 * from position to position. A new layout arrives as an event of the layout model, which update()
 * sends.
 */
#include <gtest/gtest.h>

#include "FiguresFixture.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardActionManager.h"
#include "battle/figures/CardHp.h"
#include "battle/figures/SceneBossCard.h"
#include "battle/figures/ScenePlayerCard.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "cards/CardLayoutModel.h"

namespace figurestest {
namespace {

using game::CardLayoutModel;

// Own cards at 0 (guid 11) and 1 (guid 12), a help-battle friend's card of the same guid 11 at 3; the enemy at 9
// and a boss at 13, with 9 dying in the report.
class Formations : public FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    layout().setCardTeamList(0, {team(11, 0, 1101, false), team(12, 1, 1102, false), team(11, 3, 1104, true)});
    holdReport(
        "header ver=7 result=1 barrierId=10001\n"
        "card pos=0 id=1101 hp=100 maxHp=100\ncard pos=1 id=1102 hp=100 maxHp=100\n"
        "card pos=3 id=1104 hp=100 maxHp=100\ncard pos=9 id=5001 hp=100 maxHp=100\n"
        "card pos=13 id=5005 hp=300 maxHp=300\nskill src=0 id=101\ndamage src=9 hp=-100\ndeath src=9\n");
    model().nextBattleBarrier();
    // Comes last in the setup: the tests read cards and positions from the figures without any
    // further call that would fill them.
    left = std::make_shared<game::ScenePlayerFormation>(true, field);
    right = std::make_shared<game::SceneFormationObject>(false, field);
    field->addChild(left);
    field->addChild(right);
  }
  static CardLayoutModel& layout() { return game::ModenManager::getInstance().initCardLayoutModel(); }
  static std::shared_ptr<game::CardTeam> team(int32_t guid, int32_t pos, int32_t id, bool isFriend) {
    auto t = std::make_shared<game::CardTeam>();
    t->pos = pos;
    t->card = std::make_shared<game::Card>();
    t->card->Card_Guid = guid;
    t->card->Card_Id = static_cast<uint32_t>(id);
    t->card->pCsv = game::Card::getRecord(id);
    t->card->isFriend = isFriend;
    return t;
  }
  // The type travels with the list, which lets a formation pass over an update meant for another
  // type.
  void update(int32_t type, CardLayoutModel::TeamList list) {
    layout().setCardTeamList(type, list);
    layout().dispatchEventWith(CardLayoutModel::FORMATION_UPDATE, false, CardLayoutModel::FormationUpdate{type, list});
  }
  std::shared_ptr<game::ScenePlayerFormation> left;
  std::shared_ptr<game::SceneFormationObject> right;
};

TEST_F(Formations, NineFiguresASideOnTheGridBossesIncluded) {
  EXPECT_EQ(left->x(), 29);
  EXPECT_EQ(right->x(), 565);
  EXPECT_EQ(right->y(), 111);
  for (auto* side : {static_cast<game::SceneFormationObject*>(left.get()), right.get()}) {
    ASSERT_EQ(side->getCardDic().size(), 9u);
    for (int32_t pos : game::BattleSceneModel::getPosArrayByIsLeft(side->isLeft())) {
      auto* f = side->figureAt(pos);
      ASSERT_TRUE(f) << pos;
      // A figure's coordinates are local to its formation, so the same grid serves both sides.
      EXPECT_EQ((platform::Point{f->x(), f->y()}), side->getCoordinateByPos(pos)) << pos;
      EXPECT_TRUE(f->isLocked());
    }
  }
  // Screen corners: 0 at (303, 111) on the left, 17 at (839, 425) on the right.
  EXPECT_EQ(left->figureAt(0)->localToGlobal({0, 0}), (platform::Point{303, 111}));
  // Local again: added to the formation's own place, (565 + 274, 111 + 314) is the (839, 425) on
  // screen.
  EXPECT_EQ(right->getCoordinateByPos(17), (platform::Point{274, 314}));
  EXPECT_TRUE(dynamic_cast<game::ScenePlayerCard*>(left->figureAt(6))) << "player figures on empty positions too";
  EXPECT_TRUE(dynamic_cast<game::SceneBossCard*>(right->figureAt(13)));
  EXPECT_FALSE(dynamic_cast<game::SceneBossCard*>(right->figureAt(9)));
  // Half of 274, the middle column: a boss stands on the grid like other figures and has no offset
  // of its own.
  EXPECT_EQ(right->figureAt(13)->x(), 137);
  EXPECT_FALSE(right->figureAt(10)->getCardData());
  EXPECT_EQ(right->figureAt(10)->cardPic()->numChildren(), 0) << "an empty figure draws nothing";
  EXPECT_FALSE(right->figureAt(10)->hpBar()->visible());
  // Walking: only figures with a card.
  left->setWalkState(true);
  EXPECT_TRUE(left->figureAt(0)->cardPic()->actionMgr()->walking());
  EXPECT_FALSE(left->figureAt(6)->cardPic()->actionMgr()->walking());
  left->setWalkState(false);
  EXPECT_FALSE(left->figureAt(0)->cardPic()->actionMgr()->walking());
}

TEST_F(Formations, FinalDeathsOnceAndTheWaitForThem) {
  playToEnd();
  // Nothing has begun to fade yet, so there is nothing to wait for. The answer turns false only
  // once setDeath() has started a fade.
  EXPECT_TRUE(right->isFinishedDropAnimate());
  // The report kills 9 and leaves the boss at 13 alive, so only one of the two may start to fade.
  right->setDeath();
  EXPECT_TRUE(right->figureAt(9)->getDeath());
  EXPECT_FALSE(right->figureAt(13)->getDeath());
  EXPECT_FALSE(right->isFinishedDropAnimate());
  advance(600);
  right->setDeath();  // no second fade
  // 1100 ms after the first call but only 500 ms after the second; a fade begun anew would count
  // from the later one.
  advance(500);
  EXPECT_TRUE(right->figureAt(9)->deathFinished());
  EXPECT_TRUE(right->isFinishedDropAnimate());
  // The fade-in takes 0.3 s whatever the speed.
  setLevel(3);
  bool shown = false;
  right->playEntranceEffect([&] { shown = true; });
  EXPECT_EQ(right->alpha(), 0);
  // The checks at 280 and 320 ms bracket the 0.3 s. Divided by the level 3 multiple of 2.4, the
  // fade would be over after 125 ms and the first check would fail.
  advance(280);
  EXPECT_FALSE(shown);
  advance(40);
  EXPECT_TRUE(shown);
  EXPECT_EQ(right->alpha(), 1);
}

TEST_F(Formations, ARelayoutSwapsMovesAndTellsAFriendFromAnOwnCard) {
  // These pointers identify the figures themselves. The relayout has to move the existing figures,
  // not build new ones in the new places.
  auto* own0 = left->figureAt(0);
  auto* own1 = left->figureAt(1);
  auto* friend3 = left->figureAt(3);
  auto* empty4 = left->figureAt(4);
  ASSERT_TRUE(friend3->getCardData()->card->isFriend);
  // During the playback, or for another formation type: nothing moves.
  const CardLayoutModel::TeamList next{team(11, 1, 1101, false), team(12, 0, 1102, false), team(11, 4, 1104, true)};
  // The playback still stands at its start, so this update must be ignored although its type is
  // the right one.
  update(0, next);
  EXPECT_EQ(left->figureAt(0), own0);
  playToEnd();
  update(1, next);
  EXPECT_EQ(left->figureAt(0), own0);
  // After it: 0 and 1 swap, the friend's card moves to the empty 4 and an empty figure takes 3.
  update(0, next);
  EXPECT_EQ(left->figureAt(1), own0);
  EXPECT_EQ(left->figureAt(0), own1);
  EXPECT_EQ(left->figureAt(4), friend3);
  EXPECT_EQ(left->figureAt(3), empty4);
  EXPECT_EQ(own0->getPos(), 1);
  EXPECT_EQ(own0->getCardData()->pos, 1);
  EXPECT_EQ((platform::Point{own0->x(), own0->y()}), left->getCoordinateByPos(1));
  EXPECT_EQ((platform::Point{friend3->x(), friend3->y()}), left->getCoordinateByPos(4));
  // team() sets no HP on the cards of the new list; the 100 comes from the record the figure got
  // from the report.
  EXPECT_EQ(own0->getCardData()->card->Card_CurHP, 100) << "HP kept";
  // Figures start out locked, and the relayout after the fight unlocks them, the empty one
  // included.
  EXPECT_FALSE(own0->isLocked());
  EXPECT_FALSE(empty4->isLocked());
  EXPECT_EQ(left->getCardDic().size(), 9u);
}

}  // namespace
}  // namespace figurestest
