/*
 * Puts locked card figures on the fixture's field, orders deaths, moves, buffs and tints, and lets
 * time pass with advance before reading the figure, its card record and the playback model. Normal
 * and boss figures come from the same helper. Drops pass through a replaceable hook, so a test can
 * see which counters a dying figure asked for. A drop has to be set before the fade ends, since
 * the end of the fade uses it up and clears it.
 */
#include <gtest/gtest.h>

#include "FiguresFixture.h"
#include "battle/figures/Buff.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardHp.h"
#include "battle/figures/SceneBossCard.h"
#include "battle/report/BattleActionInfo.h"
#include "platform/controls/Callout.h"
#include "platform/display/FragmentFilter.h"
#include "session/net/MsgKey.h"
#include "uikit/icons/Avatar.h"
#include "uikit/tips/TipsManager.h"

namespace figurestest {
namespace {

using game::SceneCardObject;

class CardFigure : public FiguresFixture {
 protected:
  // The first setPosition fixes the home a figure walks back to, so x and y here are what homeX
  // and homeY give later. The record starts at 100 of 100 HP, which the HP expectations below
  // count from.
  template <class T = SceneCardObject>
  std::shared_ptr<T> make(int32_t pos, int32_t cardId = 1101, double x = 500, double y = 100) {
    auto f = std::make_shared<T>(pos);
    f->setCardData(record(cardId, pos));
    f->setPos(pos);
    f->setPosition(x, y);
    f->isLock(true);
    field->addChild(f);
    return f;
  }
  // The same id goes into the card and the item field, so one helper serves both drop types. An
  // itemKind of -1 is for card drops, which name no item kind.
  static std::shared_ptr<game::BattleActionInfo> drop(int32_t type, int32_t itemKind = -1, int32_t id = 1701) {
    auto a = std::make_shared<game::BattleActionInfo>();
    a->Common_Type = type;
    a->DropItem_Type = itemKind;
    a->DropCard_Id = id;
    a->DropItem_Id = id;
    return a;
  }
  // The kinds whose counter label the figures asked for; the card and equipment counters exist.
  void withCounters() {
    counter = std::make_shared<platform::Sprite>();
    // The kind is noted before the answer is chosen, so asked also lists kinds that get a null
    // counter. That tells a figure that never asked from one that asked and had nowhere to fly to.
    SceneCardObject::dropDestination = [this](int32_t kind) -> platform::DisplayObjectPtr {
      asked.push_back(kind);
      return kind == game::BattleSceneModel::Drop_Card || kind == game::BattleSceneModel::Drop_Suit ? counter : nullptr;
    };
  }
  std::shared_ptr<platform::Sprite> counter;
  std::vector<int32_t> asked;
};

// A tap on a figure opens its card's tip above it; when the figure leaves the field (the next wave rebuilds the
// formations, the fight ends) its tip goes too, and a tip of another source stays.
TEST_F(CardFigure, ACardTipGoesWithItsFigure) {
  auto& tips = game::TipsManager::getIns();
  auto open = [&] { return tips.isTipOpen(); };
  auto f = make(12);
  auto other = make(13, 1101, 700, 300);
  advance(50);
  tapOn(*f);
  advance(50);
  ASSERT_TRUE(open()) << "the tap opened the card's tip";
  // The callout must point at this figure's own avatar, since that link decides whose removal
  // closes the tip.
  EXPECT_EQ(tips.callout()->origin().get(), f->cardPic()->avatar().get());
  other->removeFromParent(true);
  advance(16);
  EXPECT_TRUE(open()) << "another figure leaving leaves the tip";
  f->removeFromParent(true);
  advance(16);
  EXPECT_FALSE(open()) << "the tip went with its figure";
}

// Helpful icons stand left of the box at x -21 and harmful ones right of it at x 101, each column
// starting at y 2 with 25 px per row. The wider boss box moves the harmful column out to 125.
TEST_F(CardFigure, BuffIconsStackInTwoColumnsAndCountRepeats) {
  auto f = make(12);
  auto boss = make<game::SceneBossCard>(13);
  struct Step {
    bool add;
    int32_t id;
  };
  // 1 and 2 are helpful, 7 and 8 harmful; 999 has no row.
  for (auto s : std::vector<Step>{{true, 7}, {true, 1}, {true, 2}, {true, 1}, {true, 999}, {true, 8}}) {
    if (s.add) f->addBuff(s.id);
    boss->addBuff(s.id);
  }
  // A missing icon gives (-1, -1), a place none of the expectations use, so the comparison fails
  // cleanly instead of reading through null.
  auto at = [](const SceneCardObject& o, int32_t id) {
    auto b = o.getBuff(id);
    return b ? platform::Point{b->x(), b->y()} : platform::Point{-1, -1};
  };
  // Six adds leave four icons: the second 1 only raises a count and 999 adds nothing.
  EXPECT_EQ(f->buffs().size(), 4u);
  EXPECT_EQ(at(*f, 1), (platform::Point{-21, 2}));
  EXPECT_EQ(at(*f, 2), (platform::Point{-21, 27}));
  EXPECT_EQ(at(*f, 7), (platform::Point{101, 2}));
  EXPECT_EQ(at(*f, 8), (platform::Point{101, 27}));
  EXPECT_EQ(at(*boss, 7), (platform::Point{125, 2}));
  EXPECT_EQ(f->getBuff(1)->count, 2);
  EXPECT_EQ(f->getBuff(1)->picture()->width(), 20);
  EXPECT_FALSE(f->getBuff(999));
  // Buff 1 was added twice: one removal keeps it, the second takes it and its column closes up.
  f->removeBuff(1);
  EXPECT_EQ(at(*f, 2), (platform::Point{-21, 27}));
  f->removeBuff(1);
  EXPECT_FALSE(f->getBuff(1));
  EXPECT_EQ(at(*f, 2), (platform::Point{-21, 2}));
  f->removeAllBuff();
  EXPECT_TRUE(f->buffs().empty());
  EXPECT_EQ(f->numChildren(), 2) << "avatar and HP bar only";
}

TEST_F(CardFigure, ADeathFadesForASecondAtAnySpeedAndThenOnlyTheLastDropFlies) {
  withCounters();
  // A fade that sped up with this level would already be over at the 900 ms check below. The two
  // advances come to 1050 ms, just past the full second.
  setLevel(3);
  auto f = make(12);
  f->setDrop(drop(game::MsgKey::BattleAction_DropCard));
  // The second setDrop replaces the first, so the fade's end asks for one counter only: item kind
  // 1 leads to Drop_Suit, and Drop_Card is never asked for.
  f->setDrop(drop(game::MsgKey::BattleAction_DropItem, 1, 20001));
  advance(2000);
  EXPECT_TRUE(asked.empty()) << "a figure that does not die shows no drop";
  f->setDeath(true);
  // The HP falls to 0 at the call itself, while the figure counts as busy until its fade is over.
  EXPECT_EQ(f->getCardData()->card->Card_CurHP, 0);
  EXPECT_FALSE(f->mcIsFinished());
  advance(900);
  EXPECT_FALSE(f->mcIsFinished()) << "the fade does not follow the battle speed";
  EXPECT_GT(f->cardPic()->alpha(), 0);
  advance(150);
  EXPECT_TRUE(f->mcIsFinished());
  EXPECT_EQ(f->cardPic()->alpha(), 0);
  EXPECT_EQ(f->hpBar()->alpha(), 0);
  EXPECT_EQ(asked, (std::vector<int32_t>{game::BattleSceneModel::Drop_Suit}));
  EXPECT_FALSE(f->dropInfo());
  // setDeath(false) clears the flag; the faded look stays.
  f->setDeath(false);
  EXPECT_FALSE(f->getDeath());
  EXPECT_EQ(f->cardPic()->alpha(), 0);
}

TEST_F(CardFigure, FragmentsAndScreensWithoutCountersFlyNothing) {
  auto noSlot = make(12);
  noSlot->setDrop(drop(game::MsgKey::BattleAction_DropCard));
  noSlot->setDeath(true);
  advance(1100);
  EXPECT_FALSE(noSlot->dropInfo()) << "cleared, nothing to fly to";
  withCounters();
  auto f = make(13);
  // Item kind 3 asks for Drop_Fragment, for which the hook has no counter. The figure must still
  // finish, or the playback would wait on it.
  f->setDrop(drop(game::MsgKey::BattleAction_DropItem, 3));
  f->setDeath(true);
  advance(1100);
  EXPECT_EQ(asked, (std::vector<int32_t>{game::BattleSceneModel::Drop_Fragment}));
  EXPECT_TRUE(f->mcIsFinished());
}

TEST_F(CardFigure, ARevivalDuringTheFadeShowsTheFigureAndDropsItsDrop) {
  withCounters();
  auto f = make(12);
  auto other = make(14);
  f->setDrop(drop(game::MsgKey::BattleAction_DropCard));
  f->setDeath(true);
  // This second figure dies without a drop, so an empty asked list at the end speaks for the
  // revived figure alone.
  other->setDeath(true);
  advance(500);
  // The revival is given to the model by position, not to the figure, which has to pick it up from
  // there halfway through its fade.
  model().setCardRevive(12, 0);
  EXPECT_FALSE(f->getDeath());
  EXPECT_TRUE(f->mcIsFinished());
  EXPECT_EQ(f->cardPic()->alpha(), 1);
  EXPECT_EQ(f->hpBar()->alpha(), 1);
  EXPECT_TRUE(other->getDeath()) << "only the revived position";
  // Runs well past the moment the fade would have ended, to show that its ending, with the drop
  // and the zero alpha, was really cancelled.
  advance(1000);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(f->cardPic()->alpha(), 1);
}

// From 100 HP, -30 gives 70, -500 stops at 0 and +900 stops at 100.
TEST_F(CardFigure, HpChangesKeepWithinZeroAndTheMaximum) {
  auto f = make(12);
  f->handlerHp(-30);
  EXPECT_EQ(f->getCardData()->card->Card_CurHP, 70);
  advance(400);
  EXPECT_NEAR(f->hpBar()->lastValue(), 0.7, 1e-9);
  f->handlerHp(-500);
  EXPECT_EQ(f->getCardData()->card->Card_CurHP, 0);
  EXPECT_FALSE(f->getDeath()) << "deaths come only through setDeath";
  f->handlerHp(900);
  EXPECT_EQ(f->getCardData()->card->Card_CurHP, 100);
  // No maximum: full while there is HP.
  auto none = make(13);
  none->getCardData()->card->Card_MaxHP = 0;
  // A change of zero still runs the bar's update, here with a maximum of 0 that the HP cannot be
  // divided by.
  none->handlerHp(0);
  EXPECT_EQ(none->hpBar()->lastValue(), 1);
}

TEST_F(CardFigure, HomeIsTheFirstPlaceEvenAfterARelayoutAndTheWalkBackEndsThere) {
  auto target = make(3, 1101, 200, 300);
  auto f = make(12, 1101, 500, 100);
  f->setPosition(600, 140);  // a relayout
  EXPECT_EQ(f->homeX(), 500);
  EXPECT_EQ(f->homeY(), 100);
  bool arrived = false;
  f->moveToSingleAttack(target.get(), [&] { arrived = true; });
  // The flag stays false from the start of the attack move until the walk back has ended, which is
  // how the playback knows to wait.
  EXPECT_FALSE(model().cardBackFinished);
  EXPECT_FALSE(f->mcIsFinished());
  advance(400);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(f->x(), 200 + 162) << "a right-side figure stops to the right of its target";
  EXPECT_EQ(f->y(), 300);
  f->back();
  advance(400);
  EXPECT_EQ(f->x(), 500);
  EXPECT_EQ(f->y(), 100);
  EXPECT_TRUE(model().cardBackFinished);
  EXPECT_TRUE(f->mcIsFinished());
  // A left-side figure stops to the left; a range move 270 px short; no target calls back at once.
  auto left = make(4, 1101, 100, 100);
  // The flag is still true from the first move, so finding it false proves that this callback ran.
  // The target is home at x 500 again, which puts the stop at 230.
  left->moveToRangeAttack(f.get(), [&] { arrived = false; });
  advance(800);
  EXPECT_FALSE(arrived);
  EXPECT_EQ(left->x(), 500 - 270);
  // Counts calls with no advance in between, so both a late callback and a double one would show.
  int now = 0;
  left->moveToSingleAttack(nullptr, [&] { ++now; });
  EXPECT_EQ(now, 1);
}

TEST_F(CardFigure, ACardWithoutATableRowStillLivesDiesAndMoves) {
  auto f = make(12, 4242);
  EXPECT_FALSE(f->cardPic()->avatar()->head()) << "an empty portrait";
  EXPECT_TRUE(f->hpBar()->visible());
  f->handlerHp(-50);
  advance(400);
  EXPECT_NEAR(f->hpBar()->lastValue(), 0.5, 1e-9);
  auto target = make(3, 1101, 200, 300);
  bool arrived = false;
  f->moveToSingleAttack(target.get(), [&] { arrived = true; });
  advance(400);
  EXPECT_TRUE(arrived);
  f->back();
  // The death begins before the walk home has had time to run. The 1100 ms cover both, and the
  // figure must not stay busy because of either.
  f->setDeath(true);
  advance(1100);
  EXPECT_TRUE(f->mcIsFinished());
  // A null record leaves what is shown.
  auto shown = f->getCardData();
  f->setCardData(nullptr);
  EXPECT_EQ(f->getCardData(), shown);
}

TEST_F(CardFigure, LooksFollowTheSideTheTintAndTheBossBox) {
  auto left = make(3, 1101, 100, 100);
  auto right = make(12);
  ASSERT_TRUE(left->cardPic()->avatar()->head());
  EXPECT_LT(left->cardPic()->avatar()->head()->scaleX(), 0) << "left art mirrored";
  // Setting the same record again must not flip the sign of scaleX a second time.
  left->setCardData(left->getCardData());
  EXPECT_LT(left->cardPic()->avatar()->head()->scaleX(), 0) << "mirrored once, not back";
  EXPECT_GT(right->cardPic()->avatar()->head()->scaleX(), 0);
  EXPECT_NEAR(right->cardPic()->avatar()->scaleX(), 0.8, 1e-9);
  // A tint, normal, another tint: a new filter with the second tint.
  right->shadeCard("obj_red");
  auto first = right->cardPic()->colorMatrix();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->matrix()[3], 1) << "obj_red adds alpha to red";
  right->normalCard();
  EXPECT_FALSE(right->cardPic()->avatar()->filter());
  right->shadeCard("obj_blue");
  EXPECT_NE(right->cardPic()->colorMatrix(), first);
  // Entry 2 is the share of blue added to red, next to the alpha share in entry 3.
  EXPECT_EQ(right->cardPic()->colorMatrix()->matrix()[2], 1);
  // obj_none keeps a filter with the identity matrix, whereas normalCard takes the filter off
  // altogether.
  right->shadeCard("obj_none");
  EXPECT_EQ(right->cardPic()->colorMatrix()->matrix(), platform::ColorMatrixFilter::identity());
  // The boss: the big box, its HP bar moved, the portrait at full scale at the boss offset, copies alike.
  auto boss = make<game::SceneBossCard>(13, 5005);
  EXPECT_EQ(boss->width(), 124);
  EXPECT_EQ(boss->hpBar()->x(), -11);
  EXPECT_EQ(boss->hpBar()->y(), 143);
  EXPECT_EQ(boss->cardPic()->avatar()->scaleX(), 1);
  EXPECT_EQ(boss->cardPic()->avatar()->x(), -12);
  EXPECT_EQ(boss->cardPic()->avatar()->y(), -16);
  // The copy needs the boss offset as well, or it would appear 12 px and 16 px away from the
  // figure it shadows.
  auto copy = boss->createShadowCard();
  EXPECT_TRUE(copy->isBoss());
  EXPECT_EQ(copy->avatar()->x(), -12);
  EXPECT_EQ(copy->avatar()->y(), -16);
}

TEST_F(CardFigure, NothingOutlivesADisposedFigure) {
  // The held report keeps a playback running, and disposal leaves the card's battle values alone
  // for as long as it runs.
  holdReport("header ver=7 result=1\ncard pos=0 id=1101 hp=10 maxHp=10\nskill src=0 id=101\n");
  auto target = make(3, 1101, 200, 300);
  auto f = make(12);
  int called = 0;
  // A move, a flash and a fade are all under way when the figure is removed, so each has something
  // left to clean up.
  f->moveToRangeAttack(target.get(), [&] { ++called; });
  f->flashCard(true);
  f->setDeath(true);
  advance(100);
  // Target and figure make two children; anything above that is a copy. After the removal only the
  // target is left.
  ASSERT_GT(field->numChildren(), 2) << "copies on the field";
  auto card = f->getCardData()->card;
  card->setCard_Attack(99);
  f->removeFromParent(true);
  advance(2000);
  EXPECT_EQ(called, 0) << "the move's callback never reaches a disposed figure";
  EXPECT_TRUE(model().cardBackFinished) << "the playback never waits on it";
  EXPECT_EQ(field->numChildren(), 1) << "copies gone with it";
  EXPECT_EQ(card->Card_Attack(), 99) << "battle values kept while the playback runs";
  // Once the playback has ended, disposing gives back the computed values.
  playToEnd();
  auto g = make(12);
  auto gc = g->getCardData()->card;
  gc->setCard_Attack(99);
  gc->setCard_Server_Hp(500);
  g->removeFromParent(true);
  EXPECT_EQ(gc->Card_Server_Hp(), -1);
  // The computed attack depends on the card's data, so the check is only that the 99 set by hand
  // is gone.
  EXPECT_NE(gc->Card_Attack(), 99);
}

}  // namespace
}  // namespace figurestest
