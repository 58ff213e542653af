/*
 * Checks the item bag's lookups and the routing of entity updates to the player record or the card
 * hook. Bag tests call the model directly, while update tests send a message body through
 * GameController as if it had just arrived. Models and PlayerCtrl are reached through global
 * accessors, so a test works on shared objects rather than on its own copies.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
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
  EXPECT_EQ(&models().initItemPartModen(), &bag());
}

TEST_F(Models, ItemLookupsWalkTheBagFromTheFront) {
  // Before the first setItemList there is no list at all, which differs from an empty one:
  // itemList() tests false here and true after setItemList({}). The lookups give their empty
  // answers in both states.
  EXPECT_FALSE(bag().itemList());
  EXPECT_FALSE(bag().hasItemById(10001));
  EXPECT_EQ(bag().getItemNumById(10001), 0);
  EXPECT_EQ(bag().getItemById(10001), nullptr);

  auto& changes = listen(ItemPartModen::ITEM_LIST_CHANGE);
  bag().setItemList({});
  ASSERT_EQ(changes.size(), 1u);
  ASSERT_TRUE(bag().itemList());
  EXPECT_TRUE(bag().itemList()->empty());
  EXPECT_FALSE(bag().hasItemById(10001));

  bag().setItemList(
      {std::make_shared<Item>(10001, 0), std::make_shared<Item>(10002, 2), std::make_shared<Item>(10002, 5)});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(bag().hasItemById(10001));
  EXPECT_FALSE(bag().hasItemById(10001, 1));
  EXPECT_EQ(bag().getItemNumById(10001), 0);
  // The first matching stack answers, so the count is 2 and not 2 + 5 = 7. hasItemById checks
  // stacks one at a time: 5 is met by the second, while 6 fails although the sum would cover it.
  EXPECT_EQ(bag().getItemNumById(10002), 2);
  EXPECT_TRUE(bag().hasItemById(10002, 5));
  EXPECT_FALSE(bag().hasItemById(10002, 6));
  // No item table is loaded in this test, so an item that is in the bag still has an empty name
  // and no config.
  EXPECT_EQ(bag().getItemNameById(10002), "");
  EXPECT_EQ(bag().getItemConfigById(10002), nullptr);
}

TEST_F(Models, EntityUpdatesReachTheCardHookOrThePlayer) {
  std::vector<std::pair<Int64, size_t>> cardUpdates;  // uid, bytes left at the card's block
  SessionHooks::instance().updateCardByUid = [&](const Int64& uid, Order& body) {
    cardUpdates.emplace_back(uid, body.bytesAvailable());
  };
  auto update = [](uint32_t kind, uint32_t low, uint32_t high, const peer::Bytes& block) {
    return Body().u32(kind).u32(low).u32(high).raw(block).bytes();
  };
  const auto block = Block(33).i32(Attr::Card_Level, 7).bytes();
  dispatch(188, update(1, 5, 2, block));
  // Kind 3 has the same layout as kind 1 but does not reach the card hook, so one update is
  // recorded for the two messages.
  dispatch(188, update(3, 5, 1, block));
  ASSERT_EQ(cardUpdates.size(), 1u);
  EXPECT_EQ(cardUpdates[0].first, (Int64{5, 2}));
  // The hook receives the body with kind and uid, 12 bytes, already read, so it can parse the
  // block from the current position.
  EXPECT_EQ(cardUpdates[0].second, block.size());

  dispatch(188, update(2, 0, 0, Block(65).i32(9, 33).bytes()));
  EXPECT_EQ(PlayerCtrl::getInstance().playerData.Player_Level, 33);
  // Message 181 carries the bare block, without the kind and uid that 188 puts in front.
  dispatch(181, Block(65).i32(9, 34).bytes());
  EXPECT_EQ(PlayerCtrl::getInstance().playerData.Player_Level, 34);
  EXPECT_EQ(cardUpdates.size(), 1u);
}

}  // namespace
}  // namespace game
