#include <gtest/gtest.h>

#include "FiguresFixture.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardHp.h"
#include "battle/figures/ScenePlayerCard.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsFixture.h"
#include "cards/ProtocalCardInfo.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "platform/controls/Button.h"
#include "platform/tween/Juggler.h"
#include "session/records/PlayerCtrl.h"
#include "uikit/alert/Alert.h"
#include "uikit/widgets/MyLabel.h"

namespace figurestest {
namespace {

using game::ScenePlayerCard;
using peer::Body;
using peer::Bytes;
using platform::TouchPhase;

// A campaign wave the player has won: own cards at 0 (guid 11), 1 (guid 12, entering dead) and 3 (guid 13), the
// formation model holding them, the player formation on the field, the client on the scripted server.
class PlayerCards : public FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    ASSERT_TRUE(cardstest::connectTo(server));
    game::CardLayoutModel::TeamList list;
    for (auto [guid, pos, id] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{11, 0, 1101}, {12, 1, 1102}, {13, 3, 1104}}) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = pos;
      t->card = std::make_shared<game::Card>();
      t->card->Card_Guid = guid;
      t->card->Card_Id = static_cast<uint32_t>(id);
      t->card->pCsv = game::Card::getRecord(id);
      list.push_back(t);
    }
    layout().setCardTeamList(0, list);
    holdReport(
        "header ver=7 result=1 barrierId=10001\n"
        "card pos=0 id=1101 level=10 hp=100 maxHp=100\ncard pos=1 id=1102 level=10 hp=0 maxHp=100\n"
        "card pos=3 id=1104 level=10 hp=100 maxHp=100\ncard pos=9 id=5001 hp=100 maxHp=100\n"
        "skill src=0 id=101\ndamage src=9 hp=-100\ndeath src=9\n");
    model().nextBattleBarrier();
    game::PlayerCtrl::getInstance().playerData.Player_Gold = 123456;
    formation = std::make_shared<game::ScenePlayerFormation>(true, field);
    field->addChild(formation);
  }
  void TearDown() override {
    formation.reset();
    FiguresFixture::TearDown();
  }
  static game::CardLayoutModel& layout() { return game::ModenManager::getInstance().initCardLayoutModel(); }
  ScenePlayerCard& at(int32_t pos) { return *dynamic_cast<ScenePlayerCard*>(formation->figureAt(pos)); }
  // The pause between waves: the playback at its end, the figures unlocked.
  void pause() {
    playToEnd();
    formation->isLock(false);
  }
  platform::Point centre(int32_t pos) { return centreOf(at(pos)); }
  void drag(platform::Point from, platform::Point to) {
    touch(1, TouchPhase::Began, from.x, from.y);
    touch(1, TouchPhase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    touch(1, TouchPhase::Moved, to.x, to.y);
    touch(1, TouchPhase::Ended, to.x, to.y);
  }
  // The body of the next message of the id that reaches the server.
  Bytes sent(int32_t id) {
    const size_t n = ++taken[id];
    EXPECT_TRUE(peer::pumpUntil([&] { return server.count(id) >= n; })) << "message " << id;
    auto got = server.received(id);
    return got.size() >= n ? got[n - 1].body : Bytes{};
  }
  // Nothing more of the id has been sent, behind a lock request of our own.
  bool nothingSent(int32_t id) {
    game::ProtocalCardInfo::getInstance().changeLockState(0, 0);
    sent(202);
    return server.count(id) == taken[id];
  }
  static bool avatarHome(ScenePlayerCard& f) {
    return f.getChildIndex(f.cardPic().get()) == 0 && f.cardPic()->x() == 0 && f.cardPic()->y() == 0;
  }

  peer::GamePeer server;
  std::map<int32_t, size_t> taken;
  std::shared_ptr<game::ScenePlayerFormation> formation;
};

TEST_F(PlayerCards, LooksFollowTheWave) {
  // During the wave: the card that entered dead is grey with a pulsing angel, the others normal.
  EXPECT_EQ(at(1).effectState(), ScenePlayerCard::effect_state_angle);
  EXPECT_TRUE(at(1).preIsDeath());
  EXPECT_TRUE(at(1).angel()->visible());
  EXPECT_FALSE(at(1).reviveWord()->visible());
  EXPECT_TRUE(at(1).cardPic()->filter()) << "grey";
  EXPECT_EQ(at(0).effectState(), ScenePlayerCard::effect_state_normal);
  EXPECT_TRUE(at(0).hpBar()->visible());
  EXPECT_FALSE(at(0).selectedBg()->parent()) << "locked: no frame";
  // A death during the wave turns to a tomb.
  at(0).setDeath(true);
  advance(700);
  EXPECT_EQ(at(0).effectState(), ScenePlayerCard::effect_state_tomb);
  EXPECT_TRUE(at(0).tomb()->visible());
  EXPECT_FALSE(at(0).cardPic()->visible());
  // The pause: every dead card shows the revive look, living cards hide their HP bars, frames pulse on top.
  pause();
  for (int32_t pos : {0, 1}) {
    EXPECT_EQ(at(pos).effectState(), ScenePlayerCard::effect_state_revive) << pos;
    EXPECT_TRUE(at(pos).reviveWord()->visible()) << pos;
    EXPECT_FALSE(at(pos).tomb()->visible()) << pos;
  }
  EXPECT_FALSE(at(3).hpBar()->visible());
  EXPECT_EQ(at(3).getChildAt(-1), at(3).selectedBg());
  EXPECT_TRUE(platform::Juggler::main().containsTweens(at(3).selectedBg().get()));
  EXPECT_FALSE(at(2).getCardData()) << "an empty position has a figure too";
  EXPECT_EQ(at(2).getChildAt(-1), at(2).selectedBg());
}

TEST_F(PlayerCards, ALostWaveLocksItsAngelsIntoTombs) {
  holdReport(
      "header ver=7 result=0 barrierId=10001\ncard pos=0 id=1101 hp=100 maxHp=100\n"
      "card pos=1 id=1102 hp=0 maxHp=100\nskill src=0 id=101\n");
  model().nextBattleBarrier();
  formation->removeFromParent(true);
  formation = std::make_shared<game::ScenePlayerFormation>(true, field);
  field->addChild(formation);
  EXPECT_EQ(at(1).effectState(), ScenePlayerCard::effect_state_angle);
  playToEnd();
  formation->setDeath();
  formation->isLock(true);
  advance(700);
  EXPECT_EQ(at(1).effectState(), ScenePlayerCard::effect_state_tomb);
  EXPECT_TRUE(at(1).tomb()->visible());
}

TEST_F(PlayerCards, DraggingACardAsksTheServerToMoveIt) {
  pause();
  // Onto another card's position and onto an empty one: 302 with the target position and the dragged card.
  drag(centre(0), centre(3));
  EXPECT_EQ(sent(302), Body().i8(0).i8(3).i32(11).i32(0).i8(0).bytes());
  EXPECT_TRUE(avatarHome(at(0)));
  drag(centre(1), centre(2));
  EXPECT_EQ(sent(302), Body().i8(0).i8(2).i32(12).i32(0).i8(0).bytes()) << "a dead card can be dragged too";
  // Onto its own position and outside every figure: nothing sent, the avatar back in its figure.
  drag(centre(0), {centre(0).x + 20, centre(0).y + 10});
  drag(centre(3), {900, 600});
  EXPECT_TRUE(nothingSent(302));
  EXPECT_TRUE(avatarHome(at(0)));
  EXPECT_TRUE(avatarHome(at(3)));
  EXPECT_FALSE(game::Alert::isOpen()) << "a drag is no tap";
  // Locked figures do not drag.
  formation->isLock(true);
  drag(centre(0), centre(3));
  EXPECT_TRUE(nothingSent(302));
}

TEST_F(PlayerCards, ATapOnADeadCardOffersTheReviveAndTheServersAnswerBringsItBack) {
  // During the wave a tap does nothing.
  tapOn(at(1));
  EXPECT_FALSE(game::Alert::isOpen());
  pause();
  tapOn(at(3));
  EXPECT_FALSE(game::Alert::isOpen()) << "a living card offers nothing";
  tapOn(at(1));
  ASSERT_TRUE(game::Alert::isOpen());
  // Level 10 at 2 x level x level + 10 x level + 100.
  EXPECT_EQ(game::Alert::message()->text(), "当前拥有12.3万金币，你确定花费400金币复活卡牌吗？");
  advance(400);
  ASSERT_TRUE(game::Alert::okButton());
  tapOn(*game::Alert::okButton());
  EXPECT_EQ(sent(303), Body().i8(0).i32(1102).i8(1).bytes());
  // 307 for position 1: full HP, no HP bar in the pause, the frame still pulsing.
  server.send(peer::message(307, Body().i8(1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return !at(1).getDeath(); }));
  EXPECT_EQ(at(1).getCardData()->card->Card_CurHP, 100);
  EXPECT_EQ(at(1).effectState(), ScenePlayerCard::effect_state_normal);
  EXPECT_FALSE(at(1).hpBar()->visible());
  EXPECT_EQ(at(1).getChildAt(-1), at(1).selectedBg());
  EXPECT_FALSE(at(1).cardPic()->filter());
}

}  // namespace
}  // namespace figurestest
