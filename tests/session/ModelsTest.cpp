#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/models/pending/ArenaModel.h"
#include "session/models/pending/CardPartModen.h"
#include "session/models/pending/RankModel.h"
#include "session/net/GameController.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"

namespace game {
namespace {

using peer::Block;
using peer::Body;

class Models : public sessiontest::SessionFixture {
 protected:
  void dispatch(int32_t id, const peer::Bytes& payload) {
    Order o(payload);
    o.MsgId = id;
    GameController::getInstance().dispatchMessageData(o);
  }
  ModenManager& models() { return ModenManager::getInstance(); }
  ItemPartModen& bag() { return models().initItemPartModen(); }
};

TEST_F(Models, EveryGetterGivesOneObjectForTheRun) {
  models().initRankModel().openTime = 12;
  EXPECT_EQ(&models().initRankModel(), &models().initRankModel());
  EXPECT_EQ(models().initRankModel().openTime, 12);
  EXPECT_EQ(&models().initGoddessModel(), &models().initGoddessModel());
  EXPECT_EQ(&models().initItemPartModen(), &bag());
  models().initArenaModel();
  EXPECT_EQ(models().initArenaModel().initCalls(), 2) << "the arena model is asked to fill itself at every request";
}

TEST_F(Models, ItemLookupsWalkTheBagFromTheFront) {
  EXPECT_FALSE(bag().itemList());
  EXPECT_FALSE(bag().hasItemById(10001));
  EXPECT_EQ(bag().getItemNumById(10001), 0);
  EXPECT_EQ(bag().getItemById(10001), nullptr);

  auto& changes = listen(ItemPartModen::ITEM_LIST_CHANGE);
  dispatch(MsgKey::MsgId_Item_Update, Body().i32(0));
  ASSERT_EQ(changes.size(), 1u);
  ASSERT_TRUE(bag().itemList());
  EXPECT_TRUE(bag().itemList()->empty());
  EXPECT_FALSE(bag().hasItemById(10001));

  dispatch(MsgKey::MsgId_Item_Update, Body().i32(3).i32(10001).u32(0).i32(10002).u32(2).i32(10002).u32(5));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(bag().hasItemById(10001));
  EXPECT_FALSE(bag().hasItemById(10001, 1));
  EXPECT_EQ(bag().getItemNumById(10001), 0);
  EXPECT_EQ(bag().getItemNumById(10002), 2);
  EXPECT_TRUE(bag().hasItemById(10002, 5));
  EXPECT_FALSE(bag().hasItemById(10002, 6));
  EXPECT_EQ(bag().getItemNameById(10002), "");
  EXPECT_EQ(bag().getItemConfigById(10002), nullptr);
}

TEST_F(Models, ItemListLongerThanItsBodyIsDropped) {
  auto& changes = listen(ItemPartModen::ITEM_LIST_CHANGE);
  dispatch(MsgKey::MsgId_Item_Update, Body().i32(2).i32(10001).u32(3));
  dispatch(MsgKey::MsgId_Item_Update, Body().i32(-1));
  dispatch(MsgKey::MsgId_Item_Update, Body().i32(0x7FFFFFFF));
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(bag().itemList());
}

TEST_F(Models, EntityUpdatesReachTheCardOrThePlayer) {
  auto card = std::make_shared<Card>();
  Order first(Block(33).uid(5, 1).u32(Attr::Card_Lock, 1).i32(Attr::Card_Level, 1).bytes());
  card->RefreshCard(first);
  models().initCardPartModel().cardList.push_back(card);
  auto& lists = listen(CardPartModen::UPDATE_CARD_LIST);
  auto& singles = listen(CardPartModen::UPDATE_SINGLE_CARD);

  auto update = [](uint32_t kind, uint32_t low, uint32_t high, const peer::Bytes& block) {
    return Body().u32(kind).u32(low).u32(high).raw(block).bytes();
  };
  dispatch(188, update(1, 5, 2, Block(33).i32(Attr::Card_Level, 7).bytes()));  // high half differs
  dispatch(188, update(3, 5, 1, Block(33).i32(Attr::Card_Level, 7).bytes()));
  dispatch(188, update(0, 5, 1, Block(33).i32(Attr::Card_Level, 7).bytes()));
  EXPECT_EQ(card->Card_Level, 1);
  EXPECT_TRUE(singles.empty());

  dispatch(188, update(1, 5, 1, Block(33).i32(Attr::Card_Level, 7).u32(Attr::Card_Lock, 1).bytes()));
  EXPECT_EQ(card->Card_Level, 7);
  EXPECT_EQ(singles.size(), 1u);
  EXPECT_EQ(lists.size(), 1u);
  dispatch(188, update(1, 5, 1, Block(33).u32(Attr::Card_Lock, 0).bytes()));
  EXPECT_EQ(singles.size(), 2u);
  EXPECT_EQ(lists.size(), 1u) << "a protect change does not re-sort the list";

  dispatch(188, update(2, 0, 0, Block(65).i32(9, 33).bytes()));
  EXPECT_EQ(PlayerCtrl::getInstance().playerData.Player_Level, 33);
  dispatch(181, Block(65).i32(9, 34).bytes());
  EXPECT_EQ(PlayerCtrl::getInstance().playerData.Player_Level, 34);
}

}  // namespace
}  // namespace game
